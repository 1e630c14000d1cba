#pragma once

#include <cstdint>

#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// The whole document of a script: the root function's header followed by its body.
void writeSource(TextOutput& out, const FunctionPrototype& root);

// The comment block that introduces a function.
void writeHeader(TextOutput& out, const FunctionPrototype& function, std::uint32_t level);

// One entry per instruction, with a label line in front of every jump target; a closure's
// entry holds the nested function's text.
void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level);

}  // namespace cnut
