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

// Bytes of the UTF-8 text of `codeUnits`, an even number of bytes.
inline std::size_t utf8SizeOfUtf16(std::string_view codeUnits, ByteOrder order) {
  std::size_t size = 0;
  const std::size_t count = codeUnits.size() / 2;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint32_t unit = decode16(codeUnits.data() + 2 * k, order);
    if (unit < 0x80) {
      size += 1;
    } else if (unit < 0x800) {
      size += 2;
    } else if (isHighSurrogate(unit) && k + 1 < count &&
               isLowSurrogate(decode16(codeUnits.data() + 2 * k + 2, order))) {
      size += 4;
      ++k;
    } else {
      size += 3;
    }
  }
  return size;
}

// Writes the UTF-8 text of `codeUnits` to `out`, which has room for utf8SizeOfUtf16 bytes.
inline void writeUtf8OfUtf16(std::string_view codeUnits, ByteOrder order, char* out) {
  auto put = [&out](std::uint32_t byte) { *out++ = static_cast<char>(byte); };
  const std::size_t count = codeUnits.size() / 2;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint32_t unit = decode16(codeUnits.data() + 2 * k, order);
    if (unit < 0x80) {
      put(unit);
    } else if (unit < 0x800) {
      put(0xC0 | unit >> 6);
      put(0x80 | (unit & 0x3F));
    } else if (isHighSurrogate(unit) && k + 1 < count &&
               isLowSurrogate(decode16(codeUnits.data() + 2 * k + 2, order))) {
      const std::uint32_t low = decode16(codeUnits.data() + 2 * k + 2, order);
      const std::uint32_t point = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      put(0xF0 | point >> 18);
      put(0x80 | (point >> 12 & 0x3F));
      put(0x80 | (point >> 6 & 0x3F));
      put(0x80 | (point & 0x3F));
      ++k;
    } else {
      put(0xE0 | unit >> 12);
      put(0x80 | (unit >> 6 & 0x3F));
      put(0x80 | (unit & 0x3F));
    }
  }
}

}  // namespace cnut
