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

// The whole document of a script: the root function's header followed by its body.
std::string sourceText(const FunctionPrototype& root);
void writeSource(TextOutput& out, const FunctionPrototype& root);

}  // namespace cnut
