#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/byte_stream.h"
#include "reader/function_prototype.h"
#include "support/prototype_description.h"

namespace cnut::testing {

// Single objects read at the widths and in the byte order the stream was given, choosing the
// reader's template on every read, for tests that check one object at a time.

namespace detail {
// Calls `read` with the stream's integer width, character size and byte order as types.
template <typename Read>
auto withFormat(ByteStream& in, Read read) {
  constexpr auto kBig = ByteOrder::kBig;
  constexpr auto kLittle = ByteOrder::kLittle;
  using std::integral_constant;
  auto withOrder = [&](auto w, auto c) {
    return in.byteOrder() == kBig ? read(w, c, integral_constant<ByteOrder, kBig>())
                                  : read(w, c, integral_constant<ByteOrder, kLittle>());
  };
  auto withChar = [&](auto w) {
    return in.charSize() == 2 ? withOrder(w, integral_constant<std::size_t, 2>())
                              : withOrder(w, integral_constant<std::size_t, 1>());
  };
  return in.integerSize() == 8 ? withChar(integral_constant<std::size_t, 8>())
                               : withChar(integral_constant<std::size_t, 4>());
}
}  // namespace detail

inline std::string_view readString(ByteStream& in) {
  return detail::withFormat(in,
                            [&in](auto w, auto c, auto o) { return in.stringOf<w(), c(), o()>(); });
}

inline std::string_view readStringOrNull(ByteStream& in) {
  return detail::withFormat(
      in, [&in](auto w, auto c, auto o) { return in.stringOrNullOf<w(), c(), o()>(); });
}

inline std::uint64_t readIntegerObject(ByteStream& in) {
  return detail::withFormat(in,
                            [&in](auto w, auto, auto o) { return in.integerObjectOf<w(), o()>(); });
}

inline Literal readLiteral(ByteStream& in) {
  return detail::withFormat(
      in, [&in](auto w, auto c, auto o) { return in.literalOf<w(), c(), o()>(); });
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
