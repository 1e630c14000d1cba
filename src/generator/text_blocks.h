#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// Two spaces per nesting level.
std::string indentText(std::uint32_t level);

// Backslash, double quote, backspace, form feed, line feed, carriage return and tab become
// their backslash escapes; every other byte stays as it is.
std::string escapeStringLiteral(std::string_view text);
void appendEscaped(TextOutput& out, std::string_view text);

// The quoted, escaped form of string literal `index`, the decimal of an integer one, or a
// marker naming the bad index.
std::string literalText(const FunctionPrototype& function, std::uint32_t index);
void appendLiteral(TextOutput& out, const FunctionPrototype& function, std::uint32_t index);

// The name of outer value `index` in double quotes, exactly as stored, or a marker naming
// the bad index (unquoted, so it cannot pass for a variable of that name).
std::string outerNameText(const FunctionPrototype& function, std::uint32_t index);
void appendOuterName(TextOutput& out, const FunctionPrototype& function, std::uint32_t index);

// Text standing in for a table entry that does not exist.
std::string badIndexText(std::string_view table, std::uint32_t index);

// The float whose IEEE-754 single-precision bits are `bits`.
float floatFromBits(std::uint32_t bits);

inline std::string_view truthText(bool value) {
  return value ? "true" : "false";
}

// Operator of a comparison code, shared by the comparison and the conditional jump.
std::optional<std::string_view> comparisonOperator(std::uint8_t code);

}  // namespace cnut
