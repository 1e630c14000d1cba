#pragma once

#include <cstdint>

namespace cnut {

// The order of a stream's multi-byte values: that of the machine that compiled it, which its
// header tells. Decoding never depends on the order of the machine that reads.
enum class ByteOrder : std::uint8_t { kLittle, kBig };

inline std::uint32_t decodeLittleEndian32(const char* bytes) {
  auto b = [bytes](int k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
  };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

inline std::uint64_t decodeLittleEndian64(const char* bytes) {
  return decodeLittleEndian32(bytes) | std::uint64_t{decodeLittleEndian32(bytes + 4)} << 32;
}

inline std::uint32_t decodeBigEndian32(const char* bytes) {
  auto b = [bytes](int k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
  };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

inline std::uint64_t decodeBigEndian64(const char* bytes) {
  return std::uint64_t{decodeBigEndian32(bytes)} << 32 | decodeBigEndian32(bytes + 4);
}

template <ByteOrder O>
std::uint32_t decode32(const char* bytes) {
  if constexpr (O == ByteOrder::kBig) {
    return decodeBigEndian32(bytes);
  } else {
    return decodeLittleEndian32(bytes);
  }
}

template <ByteOrder O>
std::uint64_t decode64(const char* bytes) {
  if constexpr (O == ByteOrder::kBig) {
    return decodeBigEndian64(bytes);
  } else {
    return decodeLittleEndian64(bytes);
  }
}

// A 2-byte value, as the code units of a 2-byte string.
template <ByteOrder O>
std::uint32_t decode16(const char* bytes) {
  const auto first = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[0]));
  const auto second = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[1]));
  return O == ByteOrder::kBig ? first << 8 | second : first | second << 8;
}

}  // namespace cnut
