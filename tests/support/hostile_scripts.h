#pragma once

// Scripts built to be refused or to strain the program: nested past any real depth, counts
// past what the bytes hold, closures whose text would grow without end. Shared by the
// hostile-input tests and the inputs the cross-machine check converts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/closure_encoder.h"
#include "support/prototype_description.h"

namespace cnut::testing {

// `levels` functions, one inside the other, each creating `closures` closures of the one
// below it; the innermost holds `leaf`. The document repeats the innermost function
// closures^levels times.
inline PrototypeDescription repeatedClosures(int levels, int closures, PrototypeDescription leaf) {
  PrototypeDescription p = std::move(leaf);
  for (int level = 0; level < levels; ++level) {
    PrototypeDescription outer;
    outer.parameterList = {"this", "value"};
    outer.stackSize = 4;
    for (int k = 0; k < closures; ++k) outer.instructions.push_back(op(48, 2, 0));
    outer.instructions.push_back(op(23, 255));
    outer.functions = {std::move(p)};
    p = std::move(outer);
  }
  return p;
}

// A chain of `levels` functions below the root, written without recursion so that the depth
// is limited by nothing in the test. With `withClosures` each function creates a closure of
// the one inside it, so the generator descends as deep as the reader did.
inline std::string nestedChain(std::size_t levels, bool withClosures, Widths widths = {}) {
  ByteWriter w(widths);
  w.header();
  const Instruction closure = op(48, 0, 0);
  for (std::size_t level = 0; level <= levels; ++level) {
    const bool hasNested = level < levels;
    const std::uint32_t instructions = hasNested && withClosures ? 1 : 0;
    w.part().nullObject().nullObject().part();
    for (int k = 0; k < 6; ++k) w.u32(0);
    w.u32(instructions).u32(hasNested ? 1 : 0);
    for (int k = 0; k < 7; ++k) w.part();
    if (instructions) w.instruction(closure);
    w.part();
  }
  for (std::size_t level = 0; level <= levels; ++level) w.u32(1).byte(0).u32(0);
  return w.tail().take();
}

// The eight table counts of an otherwise empty root function, in stream order.
inline std::string rootWithCounts(const std::uint32_t (&counts)[8], Widths widths = {}) {
  ByteWriter w(widths);
  w.header().part().nullObject().nullObject().part();
  for (const std::uint32_t count : counts) w.u32(count);
  for (int k = 0; k < 8; ++k) w.part();
  return w.u32(0).byte(0).u32(0).tail().take();
}

// A function with a header of 3000 parameters, created by 3000 closures: each closure
// prints the whole header again, so the text is quadratic in the input.
inline PrototypeDescription largeHeaderRepeated() {
  PrototypeDescription nested;
  for (int k = 0; k < 3000; ++k) nested.parameterList.push_back("p" + std::to_string(k));
  PrototypeDescription root;
  for (int k = 0; k < 3000; ++k) root.instructions.push_back(op(48, 0, 0));
  root.functions = {nested};
  return root;
}

// A root of `closures` closure instructions that all name `nested`: each prints it in full.
inline PrototypeDescription closuresNaming(int closures, PrototypeDescription nested) {
  PrototypeDescription root;
  root.instructions.assign(static_cast<std::size_t>(closures), op(48, 0, 0));
  root.functions = {std::move(nested)};
  return root;
}

// A root whose `n` closures all name one function of `n` instructions that write nothing
// (op 22 with an operator code outside its table): the text grows with n, the entries made
// with n * n.
inline PrototypeDescription emptyEntriesRepeated(int n) {
  PrototypeDescription nested;
  nested.instructions.assign(static_cast<std::size_t>(n), op(22, 0, 0, 0, 1));
  return closuresNaming(n, std::move(nested));
}

// Kinds of damage the reader must refuse as a whole file, each made of `good`, a whole
// 32-bit little-endian script, and named.
inline std::vector<std::pair<std::string, std::string>> brokenVersionsOf(const std::string& good) {
  std::string badTail = good;
  badTail.replace(badTail.size() - 4, 4, "TAIL");
  std::string badMagic = good;
  badMagic[0] = 'F';
  std::string badSize = good;
  badSize[10] = 8;
  return {{"truncated", good.substr(0, good.size() - 1)},
          {"header only", good.substr(0, 18)},
          {"wrong tail", badTail},
          {"wrong magic", badMagic},
          {"wrong word size", badSize},
          {"single byte", "\xFA"}};
}

}  // namespace cnut::testing
