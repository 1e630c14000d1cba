#pragma once

#include <cstdint>
#include <vector>

#include "generator/document.h"
#include "generator/opcodes.h"
#include "generator/text_blocks.h"
#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// What one opcode translation sees, and how it writes the lines of its entry: each line
// whole, indented to the function's level, so that its room is checked once.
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
    out.lineAt(level, format, args...);
  }
  // A line inside a conditional block, one level deeper.
  template <typename Format, typename... Args>
  void innerLine(const Format& format, const Args&... args) const {
    out.lineAt(level + 1, format, args...);
  }
  void textLine(std::string_view text) const { line(FMT_COMPILE("{}"), text); }
  // An entry without lines still holds the indentation it would have started with.
  void emptyEntry() const { out.indent(level); }

  LiteralField literal(std::uint32_t literalIndex) const {
    return LiteralField(function, literalIndex);
  }
  OuterNameField outerName(std::uint32_t outerIndex) const {
    return OuterNameField(out, function, outerIndex);
  }
};

// The body of a function nested in the one being written.
void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
               LabelMarks& labelMarks);

// Writes the entry of `t.instruction`. One that cannot render its instruction (an operator
// code outside its table, say) gives up before it writes anything: the entry stays empty.
void translate(const Translation& t);

// The closure opcode's entry: the nested function in full.
void translateClosure(const Translation& t);

}  // namespace cnut
