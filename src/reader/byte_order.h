#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cnut {

// The order of a stream's multi-byte values: that of the machine that compiled it, which its
// header tells. Every multi-byte value of a stream, in the stream or in the views of its
// tables, is decoded by the functions below, and never depends on the order of the machine
// that reads.
enum class ByteOrder : std::uint8_t { kLittle, kBig };

// The machine's own order, for which a value is its bytes as they are. Compilers that do not
// say are those of little-endian machines only (MSVC).
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
inline constexpr ByteOrder kMachineOrder = ByteOrder::kBig;
#else
inline constexpr ByteOrder kMachineOrder = ByteOrder::kLittle;
#endif

namespace detail {
// Compilers turn these shifts into one byte-swap instruction.
inline std::uint16_t swapBytes(std::uint16_t v) {
  return static_cast<std::uint16_t>(v >> 8 | v << 8);
}
inline std::uint32_t swapBytes(std::uint32_t v) {
  return v >> 24 | (v >> 8 & 0xFF00) | (v << 8 & 0xFF0000) | v << 24;
}
inline std::uint64_t swapBytes(std::uint64_t v) {
  return std::uint64_t{swapBytes(static_cast<std::uint32_t>(v))} << 32 |
         swapBytes(static_cast<std::uint32_t>(v >> 32));
}

template <typename T>
T decode(const char* bytes, ByteOrder order) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  if (order != kMachineOrder) value = swapBytes(value);
  return value;
}
}  // namespace detail

// The 2 bytes at `bytes`, as the code units of a 2-byte string.
inline std::uint32_t decode16(const char* bytes, ByteOrder order) {
  return detail::decode<std::uint16_t>(bytes, order);
}

inline std::uint32_t decode32(const char* bytes, ByteOrder order) {
  return detail::decode<std::uint32_t>(bytes, order);
}

inline std::uint64_t decode64(const char* bytes, ByteOrder order) {
  return detail::decode<std::uint64_t>(bytes, order);
}

// An integer of a stream whose integers are `width` bytes, 4 or 8; zero-extended. Most
// streams are in the machine's order: for them this is one load.
inline std::uint64_t decodeInteger(const char* bytes, std::size_t width, ByteOrder order) {
  if (order == kMachineOrder) {
    if (width == 8) return detail::decode<std::uint64_t>(bytes, kMachineOrder);
    return detail::decode<std::uint32_t>(bytes, kMachineOrder);
  }
  return width == 8 ? decode64(bytes, order) : decode32(bytes, order);
}

// `count` integers of `width` bytes at `bytes`, one after the other, into `values`. The
// format of most streams is tested once for all of them rather than once for each.
inline void decodeIntegers(const char* bytes, std::size_t count, std::size_t width, ByteOrder order,
                           std::uint64_t* values) {
  if (order == kMachineOrder && width == 4) {
    for (std::size_t k = 0; k < count; ++k) {
      values[k] = detail::decode<std::uint32_t>(bytes + 4 * k, kMachineOrder);
    }
  } else {
    for (std::size_t k = 0; k < count; ++k)
      values[k] = decodeInteger(bytes + k * width, width, order);
  }
}

}  // namespace cnut
