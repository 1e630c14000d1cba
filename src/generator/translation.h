#pragma once

#include <cstdint>
#include <vector>

#include "generator/opcodes.h"
#include "generator/text_blocks.h"
#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// Marks of the instructions that get a label line, for every function being written: a
// nested function's after those of the function that holds it.
using LabelMarks = std::vector<char>;

// What one opcode translation sees. The loop has already written the indentation of the
// instruction's first line.
struct Translation {
  const FunctionPrototype& function;
  std::uint32_t level;  // nesting level of the function
  TextOutput& out;
  LabelMarks& labelMarks;
  // Set by the loop for each instruction in turn.
  Instruction instruction;
  std::uint32_t index = 0;  // position of the instruction in its function

  // Further lines of the same instruction start at `level + extra`.
  void indent(std::uint32_t extra = 0) const { out.indent(level + extra); }
  void append(std::string_view piece) const { out.append(piece); }
  void endLine() const { out.endLine(); }
  void textLine(std::string_view piece) const { out.textLine(piece); }
  template <typename Format, typename... Args>
  void put(const Format& format, const Args&... args) const {
    out.put(format, args...);
  }
  template <typename Format, typename... Args>
  void line(const Format& format, const Args&... args) const {
    out.line(format, args...);
  }
};

// The body of a function nested in the one being written.
void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
               LabelMarks& labelMarks);

enum class Outcome { Completed, Abandoned };

using Translator = Outcome (*)(const Translation&);

// One translator per group of opcodes; each switches on the opcode itself.
Outcome translateLoadsAndOuters(const Translation& t);
Outcome translateSlotsAndOperators(const Translation& t);
Outcome translateIncrements(const Translation& t);
Outcome translateJumps(const Translation& t);
Outcome translateCalls(const Translation& t);
Outcome translateClosure(const Translation& t);
Outcome translateObjects(const Translation& t);
Outcome translateIterationAndExceptions(const Translation& t);

}  // namespace cnut
