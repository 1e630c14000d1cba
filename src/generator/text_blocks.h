#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// Two spaces per nesting level.
std::string indentText(std::uint32_t level);

// Backslash, double quote, backspace, form feed, line feed, carriage return and tab become
// their backslash escapes; every other byte stays as it is.
std::string escapeStringLiteral(std::string_view text);

// Arguments of a format that render a piece of the prototype. Each stays valid as long as
// the prototype it names.

// Text standing in for a table entry that does not exist.
struct BadIndex {
  std::string_view table;
  std::uint32_t index;
};

// The quoted, escaped form of string literal `index`, the decimal of a number, or a
// marker naming the bad index.
struct LiteralRef {
  const FunctionPrototype& function;
  std::uint32_t index;
};

// The name of outer value `index` in double quotes, exactly as stored (raw line feeds get
// the document's line end), or a marker naming the bad index, unquoted, so that it cannot
// pass for a variable of that name.
struct OuterNameRef {
  const FunctionPrototype& function;
  std::uint32_t index;
  bool widenLineFeeds;
};

// The renderings, for the formatters below.
fmt::appender writeBadIndex(fmt::appender out, const BadIndex& bad);
fmt::appender writeLiteral(fmt::appender out, const LiteralRef& literal);
fmt::appender writeOuterName(fmt::appender out, const OuterNameRef& outer);

std::string literalText(const FunctionPrototype& function, std::uint32_t index);
std::string outerNameText(const FunctionPrototype& function, std::uint32_t index);
std::string badIndexText(std::string_view table, std::uint32_t index);

// The float whose IEEE-754 single-precision bits are `bits`.
float floatFromBits(std::uint32_t bits);

inline std::string_view truthText(bool value) {
  return value ? "true" : "false";
}

// Operator of a comparison code, shared by the comparison and the conditional jump.
std::optional<std::string_view> comparisonOperator(std::uint8_t code);

}  // namespace cnut

// Each takes a plain "{}" field.
template <typename Piece, fmt::appender (*Write)(fmt::appender, const Piece&)>
struct CnutPieceFormatter {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  auto format(const Piece& piece, fmt::format_context& ctx) const {
    return Write(ctx.out(), piece);
  }
};
template <>
struct fmt::formatter<cnut::BadIndex> : CnutPieceFormatter<cnut::BadIndex, cnut::writeBadIndex> {};
template <>
struct fmt::formatter<cnut::LiteralRef> : CnutPieceFormatter<cnut::LiteralRef, cnut::writeLiteral> {
};
template <>
struct fmt::formatter<cnut::OuterNameRef>
    : CnutPieceFormatter<cnut::OuterNameRef, cnut::writeOuterName> {};
