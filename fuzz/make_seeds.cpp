// Writes small crafted inputs into a folder, to seed the fuzzer beside the real scripts with
// shapes the compiler rarely makes: every opcode, bad indices, closures and nulls that
// expand, closures that repeat empty entries, the smallest accepted file, and the shapes
// that once made memory grow faster than the input: announced tables, a deep header of
// many parameters, a long literal loaded many times, console lines repeated by closures.
// Each stays below the fuzzer's largest input (32 KiB).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "support/closure_encoder.h"
#include "support/hostile_scripts.h"
#include "support/prototype_description.h"

namespace {

using cnut::testing::ByteWriter;
using cnut::testing::encodeClosureFile;
using cnut::testing::LiteralValue;
using cnut::testing::op;
using cnut::testing::PrototypeDescription;

PrototypeDescription everyOpcode() {
  PrototypeDescription p;
  p.sourceName = "seed.nut";
  p.name = "main";
  p.literals = {"print", "a\"b\\c\n", ""};
  p.parameterList = {"this", "x", "y"};
  p.outerValues = {{0, 1, "up"}, {1, 0, "q\"uote"}};
  p.localVarInfoList = {{"x", 1, 0, 5}, {"y", 2, 1, 9}};
  p.lineInfos = {{1, 0}, {2, 3}};
  p.defaultParams = {4};
  p.stackSize = 8;
  for (int code = 0; code <= 61; ++code) {
    p.instructions.push_back(op(static_cast<std::uint8_t>(code), 1, 1, 2, 3));
    p.instructions.push_back(op(static_cast<std::uint8_t>(code), 255, 0xFFFFFFFEu, 0, 255));
  }
  p.instructions.push_back(op(255, 1, 0xFFFFFFFFu, 2, 3));
  PrototypeDescription nested;
  nested.parameterList = {"this", "a", "b"};
  nested.defaultParams = {3, 4};
  nested.instructions = {op(28, 0, 0xFFFFFFFFu), op(2, 1, 7), op(23, 255)};
  p.functions = {nested};
  return p;
}

// Each level names its one nested function several times.
PrototypeDescription expandingClosures(int levels, int closures) {
  PrototypeDescription p;
  p.instructions = {op(24, 0, 2)};
  p.stackSize = 2;
  for (int level = 0; level < levels; ++level) {
    PrototypeDescription outer;
    outer.parameterList = {"this", "v"};
    for (int k = 0; k < closures; ++k) outer.instructions.push_back(op(48, 1, 0));
    outer.functions = {p};
    p = outer;
  }
  return p;
}

PrototypeDescription manyNulls() {
  PrototypeDescription p;
  p.stackSize = 0xFFFFFFFFu;
  p.instructions = {op(24, 250, 12), op(24, 0, 0), op(24, 1, 0x10000)};
  return p;
}

// Values only 8-byte streams hold: literals past 32 bits, float literals, wide slots.
PrototypeDescription wideValues() {
  PrototypeDescription p;
  p.literals = {std::uint64_t{0xFFFFFFFF80000000u}, LiteralValue::floating(123456789.0),
                LiteralValue::floating(-1e300), "s"};
  p.parameterList = {"this", "a"};
  p.outerValues = {{1, 0x100000000u, "up"}};
  p.localVarInfoList = {{"a", 0x100000001u, 0, 0xFFFFFFFFFFFFFFFFu}};
  p.defaultParams = {0x100000002u};
  p.stackSize = 0x100000000u;
  p.varParamCount = 0xFFFFFFFFFFFFFFFFu;
  p.instructions = {op(1, 1, 0),       op(1, 2, 1),  op(1, 3, 2),
                    op(4, 1, 3, 2, 0), op(48, 4, 0), op(23, 255)};
  PrototypeDescription nested;
  nested.parameterList = {"this", "x"};
  nested.defaultParams = {0xFFFFFFFFFFFFFFFFu};
  p.functions = {nested};
  return p;
}

// Strings of a Unicode build: pairs, lone surrogates, a zero unit, escapes, non-ASCII names.
PrototypeDescription unicodeStrings() {
  PrototypeDescription p = everyOpcode();
  p.sourceName = "\xE3\x82\xBD\xE3\x83\xBC\xE3\x82\xB9.nut";
  p.literals = {"\xF0\x9F\x98\x80 \xED\xA0\x80", std::string("a\0\\\"\n\xC3\xA9", 7),
                "\xED\xB0\x80\xED\xA0\x80", std::uint64_t{0x80000000u}};
  p.outerValues = {{0, 1, "\xD0\xBA\xD0\xBB"}, {1, 0, "q\"uote"}};
  p.localVarInfoList = {{"\xC3\xBC", 1, 0, 5}, {"y", 2, 1, 9}};
  return p;
}

// A chain of `levels` functions, each announcing as many nested functions as the rest of
// the file could hold (89 bytes each) but holding only the next; after the innermost come
// `padding` zero bytes, where the second function of every table would start.
std::string announcedTables(std::size_t levels, std::size_t padding) {
  ByteWriter w;
  w.header();
  std::vector<std::size_t> countAt;  // where each function count is
  std::vector<std::size_t> tableAt;  // where each table of functions starts
  for (std::size_t level = 0; level < levels; ++level) {
    w.part().nullObject().nullObject().part();
    for (int k = 0; k < 7; ++k) w.u32(0);
    countAt.push_back(w.bytes().size());
    w.u32(0);
    for (int k = 0; k < 8; ++k) w.part();
    tableAt.push_back(w.bytes().size());
  }
  std::string bytes = w.take() + std::string(padding, '\0');
  for (std::size_t level = 0; level < levels; ++level) {
    const auto count = static_cast<std::uint32_t>((bytes.size() - tableAt[level]) / 89);
    for (int b = 0; b < 4; ++b) bytes[countAt[level] + b] = static_cast<char>(count >> (8 * b));
  }
  return bytes;
}

// The root creates `repeats` closures of a chain `depth` functions deep, each creating a
// closure of the one inside it; the innermost has `parameters` parameters of empty names.
// Its header is one long run of lines at a deep indentation, with no checkpoint inside.
PrototypeDescription deepHeader(int depth, int parameters, int repeats) {
  PrototypeDescription p;
  p.parameterList.assign(static_cast<std::size_t>(parameters), "");
  for (int level = 0; level < depth; ++level) {
    PrototypeDescription outer;
    outer.instructions = {op(48, 0, 0)};
    outer.functions = {std::move(p)};
    p = std::move(outer);
  }
  p.instructions.assign(static_cast<std::size_t>(repeats), op(48, 0, 0));
  return p;
}

// One literal of `size` double quotes, each escaped to two characters, loaded into two
// slots by each of `loads` instructions: lines far longer than the input's other parts.
PrototypeDescription longLiteralLoads(std::size_t size, int loads) {
  PrototypeDescription p;
  p.literals = {std::string(size, '"')};
  p.instructions.assign(static_cast<std::size_t>(loads), op(4, 0, 0, 1, 0));
  return p;
}

// A root of `closures` closures all naming one function of `opcodes` instructions past the
// last opcode: each writes a console line besides its text.
PrototypeDescription consoleRepeated(int closures, int opcodes) {
  PrototypeDescription unknown;
  unknown.instructions.assign(static_cast<std::size_t>(opcodes), op(61, 1, 2, 3, 4));
  return cnut::testing::closuresNaming(closures, std::move(unknown));
}

}  // namespace

int main(int argc, char** argv) {
  constexpr auto kBig = cnut::ByteOrder::kBig;
  if (argc != 2) {
    fmt::print(stderr, "usage: make_seeds folder\n");
    return 1;
  }
  const std::string folder = argv[1];
  const std::vector<std::pair<std::string, std::string>> seeds = {
      {"crafted_empty.cnut", encodeClosureFile(PrototypeDescription{})},
      {"crafted_every_opcode.cnut", encodeClosureFile(everyOpcode())},
      {"crafted_expanding.cnut", encodeClosureFile(expandingClosures(3, 4))},
      {"crafted_nulls.cnut", encodeClosureFile(manyNulls())},
      // Closures repeating a function of entries that write nothing.
      {"crafted_empty_entries.cnut", encodeClosureFile(cnut::testing::emptyEntriesRepeated(60))},
      // Memory: tables announced and never filled, a header with no checkpoint for 600 KiB,
      // entries of two 60 KiB lines, more console lines than the limit holds.
      {"crafted_announced_tables.cnut", announcedTables(40, 28000)},
      {"crafted_deep_header.cnut", encodeClosureFile(deepHeader(140, 2200, 2))},
      {"crafted_long_literal.cnut", encodeClosureFile(longLiteralLoads(30000, 100))},
      {"crafted_console_lines.cnut", encodeClosureFile(consoleRepeated(1900, 1900))},
      {"crafted_every_opcode_int8.cnut", encodeClosureFile(everyOpcode(), {8, 4})},
      {"crafted_every_opcode_int8_float8.cnut", encodeClosureFile(everyOpcode(), {8, 8})},
      {"crafted_wide_values.cnut", encodeClosureFile(wideValues(), {8, 8})},
      {"crafted_unicode_int4.cnut", encodeClosureFile(unicodeStrings(), {4, 4, 2})},
      {"crafted_unicode_int8.cnut", encodeClosureFile(unicodeStrings(), {8, 4, 2})},
      {"crafted_unicode_wide_values.cnut", encodeClosureFile(wideValues(), {8, 8, 2})},
      // As big-endian machines write them.
      {"crafted_every_opcode_big_endian.cnut", encodeClosureFile(everyOpcode(), {4, 4, 1, kBig})},
      {"crafted_wide_values_big_endian.cnut", encodeClosureFile(wideValues(), {8, 8, 1, kBig})},
      {"crafted_unicode_big_endian.cnut", encodeClosureFile(unicodeStrings(), {4, 4, 2, kBig})},
      {"crafted_unicode_wide_values_big_endian.cnut",
       encodeClosureFile(wideValues(), {8, 8, 2, kBig})},
  };
  for (const auto& [name, bytes] : seeds) {
    std::ofstream file(folder + "/" + name, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      fmt::print(stderr, "cannot write {}\n", name);
      return 1;
    }
  }
  return 0;
}
