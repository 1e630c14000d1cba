#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "generator/compiled_pattern.h"
#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// Two spaces per nesting level.
std::string indentText(std::uint32_t level);

// Text standing in for a table entry that does not exist, as a piece of a formatted line.
struct BadIndex {
  std::string_view table;
  std::uint32_t index;

  std::size_t bound() const { return pattern::bound(kFormat, table, index); }
  char* write(char* out) const { return pattern::write(out, kFormat, table, index); }

 private:
  static constexpr auto kFormat = FMT_COMPILE("<{} {} out of range>");
};

// Backslash, double quote, backspace, form feed, line feed, carriage return and tab become
// their backslash escapes; every other byte stays as it is.
std::string escapeStringLiteral(std::string_view text);
void appendEscaped(TextOutput& out, std::string_view text);

// The quoted, escaped form of string literal `index`, the decimal of an integer one, the fixed
// notation of a float one, or a marker naming the bad index.
std::string literalText(const FunctionPrototype& function, std::uint32_t index);
// The same as a piece of a formatted line.
class LiteralField {
 public:
  LiteralField(const FunctionPrototype& function, std::uint32_t index)
      : literal_(index < function.literals.size() ? &function.literals[index] : nullptr),
        index_(index) {}

  // Both beside each other in text_blocks.cpp, the one place that renders a literal.
  std::size_t bound() const;
  char* write(char* out) const;

 private:
  static constexpr std::string_view kTable = "literal";
  const Literal* literal_;
  std::uint32_t index_;
};

// The name of outer value `index` in double quotes, exactly as stored, or a marker naming
// the bad index (unquoted, so it cannot pass for a variable of that name).
std::string outerNameText(const FunctionPrototype& function, std::uint32_t index);
// The same as a piece of a formatted line in `out`, whose line end raw line feeds get.
class OuterNameField {
 public:
  OuterNameField(const TextOutput& out, const FunctionPrototype& function, std::uint32_t index)
      : valid_(index < function.outerValues.size()), name_(out.inputText({})), index_(index) {
    if (valid_) name_ = out.inputText(function.outerValues[index].name);
  }

  std::size_t bound() const {
    return valid_ ? name_.bound() + 2 : BadIndex{kTable, index_}.bound();
  }
  char* write(char* out) const;

 private:
  static constexpr std::string_view kTable = "outer";
  bool valid_;
  InputText name_;
  std::uint32_t index_;
};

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
