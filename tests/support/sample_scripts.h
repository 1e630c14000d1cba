#pragma once

// Small scripts that several test programs build, as descriptions.

#include <cstdint>
#include <string>
#include <string_view>

#include "reader/function_prototype.h"
#include "support/closure_encoder.h"
#include "support/prototype_description.h"

namespace cnut::testing {

// Opcodes past 60 mixed with ordinary ones, so that their console lines show up.
inline PrototypeDescription unknownOpcodeScript() {
  PrototypeDescription root;
  root.sourceName = "odd.nut";
  root.name = "main";
  root.parameterList = {"this"};
  root.instructions = {op(2, 1, 5), op(61, 1, 2, 3, 4), op(2, 1, 6), op(255), op(23, 255)};
  root.stackSize = 2;
  return root;
}

// A module body that defines `count` functions, each from a name, a closure and a store,
// so that its text can be made in many ranges: the functions have labels and unknown
// opcodes, every tenth prints a function of its own, one is printed twice, one closure
// names no function, and the root's first instruction jumps to near its last.
inline PrototypeDescription manyFunctionsScript(std::uint32_t count) {
  PrototypeDescription inner;
  inner.name = "inner";
  inner.parameterList = {"this", "x"};
  inner.instructions = {op(2, 1, 7), op(28, 0, 1), op(70, 1, 2, 3, 4), op(23, 1)};
  inner.stackSize = 2;

  PrototypeDescription root;
  root.sourceName = "many.nut";
  root.name = "main";
  root.parameterList = {"this"};
  root.literals = {"f"};
  root.stackSize = 4;
  root.instructions.push_back(op(28, 0, 3 * count + 1));
  for (std::uint32_t k = 0; k < count; ++k) {
    PrototypeDescription f;
    f.name = "f" + std::to_string(k);
    f.parameterList = {"this", "a"};
    for (std::uint32_t i = 0; i < 40; ++i) {
      f.instructions.push_back(i % 4 == 1 ? op(28, 0, 2) : op(2, 1, k * 40 + i));
    }
    if (k % 7 == 3) f.instructions.push_back(op(static_cast<std::uint8_t>(61 + k % 50), 1, k));
    if (k % 10 == 0) {
      f.functions = {inner};
      f.instructions.push_back(op(48, 2, 0));
    }
    f.instructions.push_back(op(23, 255));
    f.stackSize = 3;
    root.functions.push_back(f);
    root.instructions.push_back(op(1, 2, 0));
    root.instructions.push_back(op(48, 3, k));
    root.instructions.push_back(op(11, 255, 1, 2, 3));
  }
  root.instructions.push_back(op(48, 3, count + 5));
  root.instructions.push_back(op(48, 3, count / 2));
  root.instructions.push_back(op(23, 255));
  return root;
}

// About 26 bytes of text per instruction (several megabytes by default), so that it reaches
// the file in many pieces and takes a while to write.
inline PrototypeDescription largeScript(std::uint32_t instructions = 200000) {
  PrototypeDescription script;
  script.sourceName = "large.nut";
  script.name = "main";
  script.parameterList = {"this"};
  for (std::uint32_t k = 0; k < instructions; ++k) {
    script.instructions.push_back(k % 7 == 0 ? op(28, 0, 3) : op(2, k % 200, k * 2654435761u));
  }
  script.instructions.push_back(op(23, 255));
  script.stackSize = 200;
  return script;
}

}  // namespace cnut::testing
