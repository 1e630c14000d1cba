#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/byte_stream.h"
#include "reader/function_prototype.h"
#include "support/prototype_description.h"

namespace cnut::testing {

// Single objects, read at the widths and in the byte order the stream was given.

inline std::string_view readString(ByteStream& in) {
  return in.stringObject();
}

inline std::string_view readStringOrNull(ByteStream& in) {
  return in.stringOrNullObject();
}

inline std::uint64_t readIntegerObject(ByteStream& in) {
  return in.integerObject();
}

inline Literal readLiteral(ByteStream& in) {
  return in.literal();
}

// A literal the reader made, as a value to compare.
inline LiteralValue describe(const Literal& literal) {
  switch (literal.kind()) {
    case Literal::Kind::kText: return LiteralValue(literal.text());
    case Literal::Kind::kInteger: return LiteralValue(literal.integer());
    case Literal::Kind::kFloat: break;
  }
  return LiteralValue::floating(literal.floating());
}

// How many bytes are left, counted on a copy of the stream one byte at a time.
inline std::size_t remainingBytes(ByteStream in) {
  std::size_t count = 0;
  while (true) {
    in.byte();
    if (in.failed()) return count;
    ++count;
  }
}

}  // namespace cnut::testing
