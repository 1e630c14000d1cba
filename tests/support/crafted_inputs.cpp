// Writes the damaged, hostile and unusual inputs that scripts/test-cross gives the native
// program and the cross-built ones, so that their exit statuses, console lines and outputs
// can be compared: the damage the command-line tests refuse, every row of the hostile-input
// tests' table, and good scripts of every build whose fields take all their bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/closure_encoder.h"
#include "support/hostile_scripts.h"
#include "support/prototype_description.h"
#include "support/sample_scripts.h"

namespace {

using cnut::testing::encodeClosureFile;
using cnut::testing::LiteralValue;
using cnut::testing::op;
using cnut::testing::PrototypeDescription;
using cnut::testing::Widths;

Widths widths(std::uint32_t integer, std::uint32_t floating, std::uint32_t character) {
  Widths w;
  w.integer = integer;
  w.floating = floating;
  w.character = character;
  return w;
}

Widths bigEndian(Widths w) {
  w.order = cnut::ByteOrder::kBig;
  return w;
}

// Every table filled, values that need all their bytes, a nested function and jumps; a
// float literal where the build keeps floats as literals.
PrototypeDescription fullScript(const Widths& w) {
  PrototypeDescription nested;
  nested.sourceName = "full.nut";
  nested.name = "inner";
  nested.parameterList = {"this", "x"};
  nested.instructions = {op(2, 2, 0x89ABCDEF), op(30, 2, 0), op(23, 1, 0, 2)};
  nested.stackSize = 3;

  PrototypeDescription root;
  root.sourceName = "full.nut";
  root.name = "main";
  // -2147483648, as each integer width keeps it.
  const LiteralValue big{w.integer == 8 ? std::uint64_t{0xFFFFFFFF80000000} : 0x80000000u};
  const LiteralValue text{"\xED\xA0\x80 \xF0\x9F\x98\x80"};
  if (w.floating == 8) {
    root.literals = {"text", big, text, LiteralValue::floating(1234.5)};
  } else {
    root.literals = {"text", big, text, 0x01020304u};
  }
  root.parameterList = {"this", "a", "b"};
  root.outerValues = {{1, 0x01020304, "up"}};
  root.localVarInfoList = {{"a", 1, 0x01020304, 0xA0B0C0D0}, {"b", 2, 3, 4}};
  root.lineInfos = {{0x7F000001, 0}, {2, 3}};
  root.defaultParams = {0x01020304};
  root.instructions = {op(1, 3, 0),  op(1, 3, 1),  op(1, 3, 2), op(1, 3, 3), op(3, 4, 0x3F9DF3B6),
                       op(28, 0, 2), op(48, 5, 0), op(1, 3, 7), op(23, 255)};
  root.functions = {nested};
  root.stackSize = 0x01020304;
  root.varParamCount = 0x05060708;
  return root;
}

std::vector<std::pair<std::string, std::string>> inputs() {
  std::vector<std::pair<std::string, std::string>> files;
  auto add = [&files](std::string name, std::string bytes) {
    files.emplace_back(std::move(name) + ".cnut", std::move(bytes));
  };

  // Good scripts of every build: 32-bit, 64-bit, 64-bit with double floats, 2-byte characters,
  // and some written on a big-endian machine.
  const std::pair<const char*, Widths> builds[] = {{"32", widths(4, 4, 1)},
                                                   {"64", widths(8, 4, 1)},
                                                   {"64d", widths(8, 8, 1)},
                                                   {"64u", widths(8, 4, 2)},
                                                   {"32u", widths(4, 4, 2)},
                                                   {"be32", bigEndian(widths(4, 4, 1))},
                                                   {"be64", bigEndian(widths(8, 4, 1))},
                                                   {"be64u", bigEndian(widths(8, 4, 2))}};
  for (const auto& [build, w] : builds) {
    add(std::string("full_") + build, encodeClosureFile(fullScript(w), w));
  }
  add("odd", encodeClosureFile(cnut::testing::unknownOpcodeScript()));

  // Damage of the kinds the command-line tests refuse.
  for (auto& [kind, bytes] :
       cnut::testing::brokenVersionsOf(encodeClosureFile(fullScript(widths(4, 4, 1))))) {
    std::replace(kind.begin(), kind.end(), ' ', '_');
    // The names scripts/test-cross gives on its command lines.
    if (kind.rfind("wrong_", 0) == 0) kind.erase(0, 6);
    add("broken_" + kind, std::move(bytes));
  }
  add("broken_empty", "");

  // Every cut inside the header, then a spread of the rest.
  for (const auto& [build, w] : {builds[0], builds[2], builds[3]}) {
    const std::string bytes = encodeClosureFile(fullScript(w), w);
    for (std::size_t cut = 0; cut < bytes.size(); cut += cut < 24 ? 1 : 7) {
      add("cut_" + std::string(build) + "_" + std::to_string(cut), bytes.substr(0, cut));
    }
  }

  // Every hostile case of the tests' table.
  for (auto& c : cnut::testing::hostileCases()) add(std::move(c.name), std::move(c.bytes));
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argc > 0 ? argv[0] : "crafted_inputs");
    return 2;
  }
  for (const auto& [name, bytes] : inputs()) {
    std::ofstream file(std::string(argv[1]) + "/" + name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
