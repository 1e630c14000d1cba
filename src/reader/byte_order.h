#pragma once

#include <cstdint>

namespace cnut {

// Stream integers are little-endian whatever the machine; shared by the stream and by the
// tables that keep records as their stream bytes.
inline std::uint32_t decodeLittleEndian32(const char* bytes) {
  auto b = [bytes](int k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
  };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

inline std::uint64_t decodeLittleEndian64(const char* bytes) {
  return decodeLittleEndian32(bytes) | std::uint64_t{decodeLittleEndian32(bytes + 4)} << 32;
}

}  // namespace cnut
