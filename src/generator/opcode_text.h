#pragma once

#include <array>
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

// Operator of a comparison code, shared by the comparison and the compare-and-jump.
constexpr std::optional<std::string_view> comparisonOperator(std::uint8_t code) {
  switch (code) {
    case 0: return ">";
    case 2: return ">=";
    case 3: return "<";
    case 4: return "<=";
    case 5: return "<=>";
    default: return std::nullopt;
  }
}

// The instructions that one jumps to, in the order its text names them.
struct JumpTargets {
  std::uint32_t count = 0;
  std::array<std::uint32_t, 2> at{};
};

// Every jump, described once for the label pass and the goto texts: how an opcode jumps,
// then where. A distance counts from the next instruction, in wrapping 32-bit arithmetic. A
// compare-and-jump whose code names no comparison is abandoned, so it writes nothing and its
// target gets no label. A foreach goes on to its loop body, the instruction after the one
// that follows it, or leaves.
enum class JumpKind : std::uint8_t { kNone, kDistant, kCompared, kForeach };

constexpr JumpKind jumpKind(std::uint8_t op) {
  switch (op) {
    case OP_JMP:
    case OP_JZ:
    case OP_AND:
    case OP_OR:
    case OP_PUSHTRAP: return JumpKind::kDistant;
    case OP_JCMP: return JumpKind::kCompared;
    case OP_FOREACH: return JumpKind::kForeach;
    default: return JumpKind::kNone;
  }
}

constexpr JumpTargets jumpTargets(const Instruction& ins, std::uint32_t index) {
  const std::uint32_t distant = index + 1 + ins.arg1;
  switch (jumpKind(ins.op)) {
    case JumpKind::kDistant: return {1, {distant, 0}};
    case JumpKind::kCompared:
      return comparisonOperator(ins.arg3) ? JumpTargets{1, {distant, 0}} : JumpTargets{};
    case JumpKind::kForeach: return {2, {index + 2, distant}};
    case JumpKind::kNone: break;
  }
  return {};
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

// Pieces of a formatted line (see compiled_pattern.h): each makes room for what it writes
// as it writes it.

// Text standing in for a table entry that does not exist.
struct BadIndex {
  std::string_view table;
  std::uint32_t index;

  char* write(TextOutput& out, char* at) const {
    return pattern::write(out, at, FMT_COMPILE("<{} {} out of range>"), table, index);
  }
};

// Literal `index` of a function: a string quoted, with backslash, double quote, backspace,
// form feed, line feed, carriage return and tab as their backslash escapes; an integer in
// unsigned decimal; a float in fixed notation; or a marker naming the bad index.
struct LiteralField {
  const FunctionPrototype& function;
  std::uint32_t index;

  char* write(TextOutput& out, char* at) const;
};

// The name of outer value `index` in double quotes, exactly as stored, or a marker naming
// the bad index (unquoted, so it cannot pass for a variable of that name). Raw line feeds
// become CR LF, as every line end of the file.
struct OuterNameField {
  const FunctionPrototype& function;
  std::uint32_t index;

  char* write(TextOutput& out, char* at) const {
    if (index >= function.outerValues.size()) return BadIndex{"outer", index}.write(out, at);
    return pattern::write(out, at, FMT_COMPILE("\"{}\""),
                          TextWithCrLf{function.outerValues[index].name});
  }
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

// Writers of the entry of `t.instruction`, by its opcode. One that cannot render its
// instruction (an operator code outside its table, say) gives up before it writes anything:
// the entry stays empty.
using Translator = void (*)(const Translation& t);
extern const std::array<Translator, 256> kTranslators;

// The closure opcode's entry: the nested function in full (function_text.cpp).
void translateClosure(const Translation& t);

}  // namespace cnut
