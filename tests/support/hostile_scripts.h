#pragma once

// Scripts built to be refused or to strain the program: nested past any real depth, counts
// past what the bytes hold, closures whose text would grow without end. `hostileCases` is
// the one table of them: the hostile-input tests check every row, and the cross-machine
// check converts every row on every machine, so a new case is one row there.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/byte_stream.h"
#include "reader/prototype_reader.h"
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

// How the program must end on a hostile input.
enum class Ending {
  kReaderRefuses,  // the reader refuses the bytes, for the row's cause
  kPastTheLimit,   // the reader takes them, and the text passes the output's limit
  kConverts,       // at a limit, not past it: the file converts
};

struct HostileCase {
  std::string name;  // the file's, without its extension: letters, digits and '_'
  std::string bytes;
  Ending ending;
  FailureCause cause = FailureCause::kNone;  // of a refusal by the reader
  // A refusal by the reader checked through the program too, not only in-process; inputs of
  // the other endings always go through the program, whose memory and time they test.
  bool throughProgram = false;
};

namespace detail {

inline std::string hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
  return text;
}

// Encodes `root`, then gives the string object holding `marker`, which must stand in the
// bytes once, the stored length `length`.
inline std::string withStringLength(const PrototypeDescription& root, std::string_view marker,
                                    std::uint32_t length, Widths widths) {
  std::string bytes = encodeClosureFile(root, widths);
  const std::size_t at = bytes.find(marker);
  if (at == std::string::npos || at < 4) return bytes;
  bytes.replace(at - 4, 4, ByteWriter(widths).u32(length).take());
  return bytes;
}

}  // namespace detail

// Every hostile input, each with a name of its own.
inline std::vector<HostileCase> hostileCases() {
  std::vector<HostileCase> cases;
  auto refused = [&cases](std::string name, std::string bytes, FailureCause cause,
                          bool throughProgram = false) {
    cases.push_back(
        {std::move(name), std::move(bytes), Ending::kReaderRefuses, cause, throughProgram});
  };
  auto pastTheLimit = [&cases](std::string name, std::string bytes) {
    cases.push_back({std::move(name), std::move(bytes), Ending::kPastTheLimit});
  };
  // Cases the reader refuses are written in both byte orders, as a little-endian machine's
  // compiler writes them and as a big-endian one's does.
  const std::pair<Widths, const char*> orders[] = {{Widths{4, 4, 1, ByteOrder::kLittle}, ""},
                                                   {Widths{4, 4, 1, ByteOrder::kBig}, "_be"}};

  // Closures naming one function at every level: a few kilobytes that would expand to
  // gigabytes; and the same at the end of a large script, after many pieces of its text went
  // to the writer.
  PrototypeDescription leaf;
  leaf.parameterList = {"this", "a", "b"};
  leaf.localVarInfoList = {{"a", 1, 0, 3}, {"b", 2, 0, 3}};
  leaf.stackSize = 4;
  leaf.instructions = {op(2, 3, 42), op(17, 3, 1, 2), op(23, 0, 3)};
  pastTheLimit("expanding", encodeClosureFile(repeatedClosures(5, 40, leaf)));
  PrototypeDescription shortLeaf;
  shortLeaf.instructions = {op(2, 3, 42), op(23, 0, 3)};
  PrototypeDescription large = repeatedClosures(5, 40, shortLeaf);
  large.instructions.insert(large.instructions.begin(), 200000, op(2, 1, 7));
  large.literals = {std::string(std::size_t{1} << 20, 'x')};
  pastTheLimit("expanding_large", encodeClosureFile(large));
  // Each closure prints the whole header and parameter list again: quadratic in the input.
  pastTheLimit("wide_header", encodeClosureFile(largeHeaderRepeated()));
  // Entries that write nothing, past the limit of about 22 million that 80 KB of input has.
  pastTheLimit("empty_entries", encodeClosureFile(emptyEntriesRepeated(5000)));
  // A console line for each instruction of a function that many closures repeat.
  PrototypeDescription unknown;
  unknown.instructions.assign(2000, op(61, 0, 0));
  pastTheLimit("console_heavy", encodeClosureFile(closuresNaming(2000, std::move(unknown))));
  // Nulls loaded by the billion, in the root and in a function that closures repeat.
  for (const std::uint32_t count : {0xFFFFFFFFu, 0x80000000u, 0x10000000u}) {
    PrototypeDescription root;
    root.stackSize = 0xFFFFFFFFu;
    root.instructions = {op(24, 0, count)};
    pastTheLimit("nulls_" + detail::hex(count), encodeClosureFile(root));
    PrototypeDescription nulls;
    nulls.stackSize = 0xFFFFFFFFu;
    nulls.instructions = {op(24, 7, count)};
    pastTheLimit("nested_nulls_" + detail::hex(count),
                 encodeClosureFile(repeatedClosures(2, 3, nulls)));
  }

  // Nesting: far past the limit, with closures and without; at the limit; one past it.
  for (const auto& [widths, suffix] : orders) {
    refused(std::string("deep") + suffix, nestedChain(100000, false, widths),
            FailureCause::kNestingTooDeep, true);
    refused(std::string("deep_closures") + suffix, nestedChain(100000, true, widths),
            FailureCause::kNestingTooDeep, true);
    refused(std::string("too_deep") + suffix, nestedChain(kMaxNestingDepth + 1, true, widths),
            FailureCause::kNestingTooDeep, true);
  }
  cases.push_back({"deepest", nestedChain(kMaxNestingDepth, true), Ending::kConverts});

  // Counts with the top bit set, in every table of the root (the first and last through the
  // program), and near 2^32 in every table of a nested function.
  for (const auto& [widths, suffix] : orders) {
    for (int table = 0; table < 8; ++table) {
      for (const std::uint32_t count : {0x80000000u, 0xFFFFFFFFu, 0x80000001u}) {
        std::uint32_t counts[8] = {};
        counts[table] = count;
        refused("count_" + std::to_string(table) + "_" + detail::hex(count) + suffix,
                rootWithCounts(counts, widths), FailureCause::kCountTooLarge,
                (table == 0 || table == 7) && count == 0xFFFFFFFFu);
      }
    }
    for (int table = 0; table < 8; ++table) {
      std::uint32_t counts[8] = {};
      counts[table] = 0xFFFFFFF0u;
      // The root announces one nested function, whose bytes are the damaged one's prototype.
      std::string nested = rootWithCounts(counts, widths);
      nested = nested.substr(kHeaderSize, nested.size() - kHeaderSize - 4);
      ByteWriter w(widths);
      w.header().part().nullObject().nullObject().part();
      for (int k = 0; k < 7; ++k) w.u32(0);
      w.u32(1);
      for (int k = 0; k < 8; ++k) w.part();
      w.raw(nested).u32(0).byte(0).u32(0).tail();
      refused("nested_count_" + std::to_string(table) + suffix, w.take(),
              FailureCause::kCountTooLarge, true);
    }
  }

  // String lengths near 2^32 wherever a prototype holds a string (a literal's through the
  // program too): the bytes are cut short of any of them.
  constexpr std::string_view kMarker = "<marked string>";
  const std::string marker(kMarker);
  struct Place {
    const char* name;
    void (*put)(PrototypeDescription&, const std::string&);
  };
  const Place places[] = {
      {"source_name", [](PrototypeDescription& p, const std::string& s) { p.sourceName = s; }},
      {"name", [](PrototypeDescription& p, const std::string& s) { p.name = s; }},
      {"string",
       [](PrototypeDescription& p, const std::string& s) {
         p.literals = {"x", s};
       }},
      {"parameter", [](PrototypeDescription& p, const std::string& s) { p.parameterList = {s}; }},
      {"outer",
       [](PrototypeDescription& p, const std::string& s) {
         p.outerValues = {{0, 1, s}};
       }},
      {"local",
       [](PrototypeDescription& p, const std::string& s) {
         p.localVarInfoList = {{s, 1, 0, 2}};
       }},
      {"nested_literal",
       [](PrototypeDescription& p, const std::string& s) {
         PrototypeDescription nested;
         nested.literals = {s};
         p.functions = {nested};
       }},
  };
  for (const auto& [widths, suffix] : orders) {
    for (const Place& place : places) {
      for (const std::uint32_t length : {0xFFFFFFFFu, 0xFFFFFFF0u, 0x80000000u, 0x7FFFFFFFu}) {
        PrototypeDescription root;
        root.instructions = {op(1, 0, 1), op(23, 0, 0)};
        place.put(root, marker);
        refused(std::string(place.name) + "_length_" + detail::hex(length) + suffix,
                detail::withStringLength(root, kMarker, length, widths), FailureCause::kCutShort,
                std::string_view(place.name) == "string" && length == 0xFFFFFFFFu);
      }
    }
  }
  return cases;
}

}  // namespace cnut::testing
