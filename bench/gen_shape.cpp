// Writes the hostile shapes of bench/work-shape and bench/memory-shapes, each a compiled
// script of 4-byte integers and floats, 1-byte characters, little-endian, whose functions
// have no names and a stack of 2. The bytes come from the test-side encoder
// (tests/support/closure_encoder.h): build with -I src -I tests.
//
//   gen_shape closures N OUTPUT   N closures all naming one function of N instructions that
//                                 write nothing (op 22 with an operator code outside its table)
//   gen_shape tables N OUTPUT     a chain of N prototypes, each announcing as many nested
//                                 functions as the rest of the file could hold and holding
//                                 one, then (N / 1000)^2 MiB of zero bytes where the second
//                                 function of every table would start
//   gen_shape header OUTPUT       a function at nesting depth 1000 with 1,024,000 parameters
//                                 of empty names
//   gen_shape literal OUTPUT      one literal of 16 MiB of double quotes, loaded into two slots
//                                 by each of eight instructions
//   gen_shape console N OUTPUT    N closures all naming one function of N instructions past
//                                 the last opcode
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/closure_encoder.h"

namespace {

using cnut::testing::ByteWriter;
using cnut::testing::op;
using cnut::testing::PrototypeDescription;

PrototypeDescription function() {
  PrototypeDescription p;
  p.stackSize = 2;
  return p;
}

// A function of `n` instructions `ins`.
PrototypeDescription repeating(cnut::Instruction ins, std::uint64_t n) {
  PrototypeDescription p = function();
  p.instructions.assign(n, ins);
  return p;
}

// A root of `n` closures all naming function 0, which repeats `ins` `n` times.
std::string closures(cnut::Instruction ins, std::uint64_t n) {
  PrototypeDescription root = repeating(op(48), n);
  root.functions.push_back(repeating(ins, n));
  return ByteWriter().header().prototype(root).tail().take();
}

std::string tables(std::uint64_t levels) {
  const PrototypeDescription empty = function();
  const std::uint64_t head = ByteWriter().prototypeUpToNested(empty, 0).bytes().size();
  const std::uint64_t trailing = ByteWriter().prototypeEnd(empty).bytes().size();
  const std::uint64_t emptyPrototype = head + trailing;  // the fewest bytes a prototype takes
  const std::uint64_t padding = levels * levels * (1 << 20) / 1000000;
  ByteWriter out;
  out.header();
  const std::uint64_t size =
      out.bytes().size() + levels * emptyPrototype + padding + ByteWriter().tail().bytes().size();
  // Each level holds the next as its first function; the innermost holds none. The zeros
  // stand where the second function of the innermost level's parent would start; the
  // trailing values of the outer levels and the tail follow, as if each held one.
  for (std::uint64_t level = 0; level < levels; ++level) {
    const std::uint64_t at = out.bytes().size() + head;
    out.prototypeUpToNested(empty, level + 1 < levels ? (size - at) / emptyPrototype : 0);
  }
  out.prototypeEnd(empty).raw(std::string(padding, '\0'));
  for (std::uint64_t level = 1; level < levels; ++level) out.prototypeEnd(empty);
  return out.tail().take();
}

std::string header() {
  constexpr int kDepth = 1000;
  PrototypeDescription outer = repeating(op(48), 1);
  PrototypeDescription inner = function();
  inner.parameterList.assign(1024000, std::string());
  ByteWriter out;
  out.header();
  for (int level = 0; level < kDepth; ++level) out.prototypeUpToNested(outer, 1);
  out.prototype(inner);
  for (int level = 0; level < kDepth; ++level) out.prototypeEnd(outer);
  return out.tail().take();
}

std::string literal() {
  PrototypeDescription p = repeating(op(4, 0, 0, 1), 8);  // slots 0 and 1 take literal 0
  p.literals.emplace_back(std::string(16 << 20, '"'));
  return ByteWriter().header().prototype(p).tail().take();
}

bool writeFile(const char* path, const std::string& bytes) {
  std::FILE* out = std::fopen(path, "wb");
  bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (out && std::fclose(out) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path);
  return ok;
}

int usage(const char* self) {
  std::fprintf(stderr, "usage: %s closures|tables|console N OUTPUT\n", self);
  std::fprintf(stderr, "       %s header|literal OUTPUT\n", self);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage(argv[0]);
  const std::string shape = argv[1];
  const bool sized = shape == "closures" || shape == "tables" || shape == "console";
  if (argc != (sized ? 4 : 3)) return usage(argv[0]);
  std::uint64_t n = 0;
  if (sized) {
    char* end = nullptr;
    n = std::strtoull(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0' || n < 1 || n > 0xFFFFFFFFu) {
      std::fprintf(stderr, "%s: N must be between 1 and 4294967295\n", argv[0]);
      return 2;
    }
  }
  std::string bytes;
  if (shape == "closures") {
    bytes = closures(op(22, 0, 0, 0, 1), n);  // operator code 1: no bitwise operator
  } else if (shape == "tables") {
    bytes = tables(n);
  } else if (shape == "console") {
    bytes = closures(op(255), n);
  } else if (shape == "header") {
    bytes = header();
  } else if (shape == "literal") {
    bytes = literal();
  } else {
    return usage(argv[0]);
  }
  return writeFile(argv[argc - 1], bytes) ? 0 : 1;
}
