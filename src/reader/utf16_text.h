#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/byte_order.h"

namespace cnut {

// UTF-8 of UTF-16 code units in the stream's byte order. A high surrogate followed by a low
// one is one character of 4 bytes; any other surrogate is encoded on its own, by UTF-8's
// scheme for its value (ED A0 80 for D800), so that a lone one written as an escape is kept
// and the text stays readable. A code unit 0 is a zero byte.

inline bool isHighSurrogate(std::uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(std::uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Hands the UTF-8 bytes of each character of `codeUnits`, an even number of bytes, to
// `put(bytes, size)`, 1 to 4 of them, until it returns false. Whether it reached the end.
template <typename Put>
bool forEachUtf8Character(std::string_view codeUnits, ByteOrder order, Put put) {
  const std::size_t count = codeUnits.size() / 2;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint32_t unit = decode16(codeUnits.data() + 2 * k, order);
    std::uint32_t low = 0;
    if (isHighSurrogate(unit) && k + 1 < count) low = decode16(codeUnits.data() + 2 * k + 2, order);
    char bytes[4];
    std::size_t size;
    if (unit < 0x80) {
      bytes[0] = static_cast<char>(unit);
      size = 1;
    } else if (unit < 0x800) {
      bytes[0] = static_cast<char>(0xC0 | unit >> 6);
      bytes[1] = static_cast<char>(0x80 | (unit & 0x3F));
      size = 2;
    } else if (isLowSurrogate(low)) {
      const std::uint32_t point = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      bytes[0] = static_cast<char>(0xF0 | point >> 18);
      bytes[1] = static_cast<char>(0x80 | (point >> 12 & 0x3F));
      bytes[2] = static_cast<char>(0x80 | (point >> 6 & 0x3F));
      bytes[3] = static_cast<char>(0x80 | (point & 0x3F));
      size = 4;
      ++k;
    } else {
      bytes[0] = static_cast<char>(0xE0 | unit >> 12);
      bytes[1] = static_cast<char>(0x80 | (unit >> 6 & 0x3F));
      bytes[2] = static_cast<char>(0x80 | (unit & 0x3F));
      size = 3;
    }
    if (!put(bytes, size)) return false;
  }
  return true;
}

}  // namespace cnut
