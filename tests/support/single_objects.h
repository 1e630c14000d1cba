#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/byte_stream.h"
#include "reader/function_prototype.h"
#include "support/prototype_description.h"

namespace cnut::testing {

// Single objects read at the widths the stream was given, choosing the reader's template
// on every read, for tests that check one object at a time.

inline std::string_view readString(ByteStream& in) {
  if (in.charSize() == 2) {
    return in.integerSize() == 8 ? in.stringOf<8, 2>() : in.stringOf<4, 2>();
  }
  return in.integerSize() == 8 ? in.stringOf<8>() : in.stringOf<4>();
}

inline std::string_view readStringOrNull(ByteStream& in) {
  if (in.charSize() == 2) {
    return in.integerSize() == 8 ? in.stringOrNullOf<8, 2>() : in.stringOrNullOf<4, 2>();
  }
  return in.integerSize() == 8 ? in.stringOrNullOf<8>() : in.stringOrNullOf<4>();
}

inline std::uint64_t readIntegerObject(ByteStream& in) {
  return in.integerSize() == 8 ? in.integerObjectOf<8>() : in.integerObjectOf<4>();
}

inline Literal readLiteral(ByteStream& in) {
  if (in.charSize() == 2) {
    return in.integerSize() == 8 ? in.literalOf<8, 2>() : in.literalOf<4, 2>();
  }
  return in.integerSize() == 8 ? in.literalOf<8>() : in.literalOf<4>();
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
