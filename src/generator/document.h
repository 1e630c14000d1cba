#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// The comment block that introduces a function.
std::string headerText(const FunctionPrototype& function, std::uint32_t level);
void writeHeader(TextOutput& out, const FunctionPrototype& function, std::uint32_t level);

// One entry per instruction, with a label line in front of every jump target.
// The string forms print diagnostics about unknown opcodes to standard output.
std::string bodyText(const FunctionPrototype& function, std::uint32_t level);
void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level);

// Marks of the instructions that get a label line, for every function being written: a
// nested function's after those of the function that holds it.
using LabelMarks = std::vector<char>;

// Instructions [first, last) of a function.
struct BodyRange {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
};

// The root's body cut into ranges whose texts, one after another, make the body's text, so
// that they can be made apart. A range ends once it holds `weight` instructions, counting
// those of the functions its closures print.
struct SplitBody {
  std::vector<BodyRange> ranges;
  LabelMarks marks;  // of the root's instructions
};
SplitBody splitBody(const FunctionPrototype& root, std::uint64_t weight);
// The text of range `range`; the marks of nested functions go into `nestedMarks`, which
// is left as it was.
void writeBodyRange(TextOutput& out, const FunctionPrototype& root, const SplitBody& body,
                    std::size_t range, LabelMarks& nestedMarks);

// The whole document of a script: the root function's header followed by its body.
std::string sourceText(const FunctionPrototype& root);
void writeSource(TextOutput& out, const FunctionPrototype& root);

}  // namespace cnut
