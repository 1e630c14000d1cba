#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "generator/compiled_pattern.h"
#include "generator/opcodes.h"
#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// Instruction distances count from the next instruction, in wrapping 32-bit arithmetic.
inline std::uint32_t jumpTarget(std::uint32_t index, std::uint32_t distance) {
  return index + 1 + distance;
}

// A foreach names the instruction after the one that follows it as its loop body.
inline std::uint32_t foreachBodyTarget(std::uint32_t index) {
  return index + 2;
}

// Operator of a comparison code, shared by the comparison and the compare-and-jump.
inline std::optional<std::string_view> comparisonOperator(std::uint8_t code) {
  switch (code) {
    case 0: return ">";
    case 2: return ">=";
    case 3: return "<";
    case 4: return "<=";
    case 5: return "<=>";
    default: return std::nullopt;
  }
}

// A compare-and-jump whose code names no comparison is abandoned: it writes nothing, so its
// target gets no label either. The label pass and the text both ask here.
inline std::optional<std::string_view> compareJumpOperator(const Instruction& ins) {
  return comparisonOperator(ins.arg3);
}

inline std::string_view truthText(bool value) {
  return value ? "true" : "false";
}

// The float whose IEEE-754 single-precision bits are `bits`.
inline float floatFromBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Pieces of a formatted line (see compiled_pattern.h): each tells the most it can write and
// writes itself.

// Text standing in for a table entry that does not exist.
struct BadIndex {
  std::string_view table;
  std::uint32_t index;

  std::size_t bound() const { return pattern::bound(kFormat, table, index); }
  char* write(char* out) const { return pattern::write(out, kFormat, table, index); }

 private:
  static constexpr auto kFormat = FMT_COMPILE("<{} {} out of range>");
};

// Literal `index` of a function: a string quoted, with backslash, double quote, backspace,
// form feed, line feed, carriage return and tab as their backslash escapes; an integer in
// unsigned decimal; a float in fixed notation; or a marker naming the bad index.
class LiteralField {
 public:
  LiteralField(const FunctionPrototype& function, std::uint32_t index)
      : literal_(index < function.literals.size() ? &function.literals[index] : nullptr),
        index_(index) {}

  std::size_t bound() const;
  char* write(char* out) const;

 private:
  static constexpr std::string_view kTable = "literal";
  const Literal* literal_;
  std::uint32_t index_;
};

// The name of outer value `index` in double quotes, exactly as stored, or a marker naming
// the bad index (unquoted, so it cannot pass for a variable of that name). Raw line feeds
// become CR LF, as every line end of the file.
class OuterNameField {
 public:
  OuterNameField(const FunctionPrototype& function, std::uint32_t index)
      : valid_(index < function.outerValues.size()), index_(index) {
    if (valid_) name_.text = function.outerValues[index].name;
  }

  std::size_t bound() const {
    return valid_ ? name_.bound() + 2 : BadIndex{kTable, index_}.bound();
  }
  char* write(char* out) const {
    if (!valid_) return BadIndex{kTable, index_}.write(out);
    *out++ = '"';
    out = name_.write(out);
    *out++ = '"';
    return out;
  }

 private:
  static constexpr std::string_view kTable = "outer";
  bool valid_;
  InputText name_;
  std::uint32_t index_;
};

// Marks of the instructions that get a label line, for every function being written: a
// nested function's after those of the function that holds it.
using LabelMarks = std::vector<char>;

// What the text of one instruction sees, and how it writes the lines of its entry: each
// line whole, indented to the function's level, so that its room is checked once.
struct Translation {
  const FunctionPrototype& function;
  std::uint32_t level;  // nesting level of the function
  TextOutput& out;
  LabelMarks& labelMarks;
  // Set by the loop for each instruction in turn.
  Instruction instruction;
  std::uint32_t index = 0;  // position of the instruction in its function

  template <typename Format, typename... Args>
  void line(const Format& format, const Args&... args) const {
    out.line(level, format, args...);
  }
  // A line inside a conditional block, one level deeper.
  template <typename Format, typename... Args>
  void innerLine(const Format& format, const Args&... args) const {
    out.line(level + 1, format, args...);
  }
  // An entry without lines still holds the indentation it would have started with.
  void emptyEntry() const { out.indent(level); }
};

// Writes the entry of `t.instruction`. One that cannot render its instruction (an operator
// code outside its table, say) gives up before it writes anything: the entry stays empty.
void translate(const Translation& t);

// The closure opcode's entry: the nested function in full (function_text.cpp).
void translateClosure(const Translation& t);

}  // namespace cnut
