#pragma once

// Small scripts that several test programs build.

#include "reader/function_prototype.h"
#include "support/closure_encoder.h"

namespace cnut::testing {

// Opcodes past 60 mixed with ordinary ones, so that their console lines show up.
inline FunctionPrototype unknownOpcodeScript() {
  FunctionPrototype root;
  root.sourceName = "odd.nut";
  root.name = "main";
  root.parameterList = {"this"};
  root.instructions = {op(2, 1, 5), op(61, 1, 2, 3, 4), op(2, 1, 6), op(255), op(23, 255)};
  root.stackSize = 2;
  return root;
}

}  // namespace cnut::testing
