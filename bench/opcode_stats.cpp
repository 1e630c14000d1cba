// Shape of real compiled scripts, read with the converter's own reader: opcode mix, operand
// habits and table sizes. Its output is what the tables in gen_cnut.cpp were calibrated on.
//
//   opcode_stats FILE.cnut...
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "reader/prototype_reader.h"
#include "reader/tree_storage.h"

namespace {

// One object collects over all files of a run; main turns the sums into averages at the end.
struct Stats {
  std::uint64_t functions = 0;
  std::uint64_t instructions = 0;
  std::uint64_t literals = 0;
  std::uint64_t parameters = 0;
  std::uint64_t defaults = 0;
  std::uint64_t locals = 0;
  std::uint64_t lineInfos = 0;
  std::uint64_t outers = 0;
  std::uint64_t maxDepth = 0;
  std::uint64_t generators = 0;
  std::uint64_t strayTargets = 0;  // jump targets outside their function
  std::uint64_t count[256] = {};
  std::map<int, std::map<unsigned, std::uint64_t>> arg3;  // per opcode, arg3 values
  // walk adds the counts of op 5 to the same map.
  std::map<unsigned, std::uint64_t> callArgs;             // op 6: argument count
  std::map<long, std::uint64_t> jumpDistance;             // ops 28-30, 43, 44 (bucketed)
  std::vector<std::uint64_t> sizes;                       // instructions per function
};

// Distances from -64 to 64 stay exact, and all beyond share one bucket on each side: 200 becomes
// 65 and -64 stays -64.
long bucket(std::int32_t d) {
  if (d < -64) return -65;
  if (d > 64) return 65;
  return d;
}

// Counts a function, then its nested ones with depth + 1, so the root of a file is at depth 0.
void walk(const cnut::FunctionPrototype& f, std::uint64_t depth, Stats& s) {
  ++s.functions;
  s.maxDepth = std::max(s.maxDepth, depth);
  s.instructions += f.instructions.size();
  s.literals += f.literals.size();
  s.parameters += f.parameterList.size();
  s.defaults += f.defaultParams.size();
  s.locals += f.localVarInfoList.size();
  s.lineInfos += f.lineInfos.size();
  s.outers += f.outerValues.size();
  s.generators += f.generator;
  s.sizes.push_back(f.instructions.size());
  for (const auto& ins : f.instructions) {
    ++s.count[ins.op];
    switch (ins.op) {
      case 22:
      case 29:
      case 35:
      case 36:
      case 37:
      case 38:
      case 39:
      case 40:
      case 33: ++s.arg3[ins.op][ins.arg3]; break;
      case 6:
      case 5: ++s.callArgs[ins.arg3]; break;
      default: break;
    }
    // Ops 51 and 55 also jump, but stay out of this histogram; only the range check below includes
    // them.
    if (ins.op == 28 || ins.op == 29 || ins.op == 30 || ins.op == 43 || ins.op == 44) {
      // Read as signed, so that a backward jump stored as 0xFFFFFFFA counts as -6.
      ++s.jumpDistance[bucket(static_cast<std::int32_t>(ins.arg1))];
    }
  }
  const std::uint32_t n = static_cast<std::uint32_t>(f.instructions.size());
  for (std::uint32_t i = 0; i < n; ++i) {
    const auto& ins = f.instructions[i];
    // Unsigned wraparound handles both directions: i = 10 with 0xFFFFFFFA gives 5. A target before
    // the start wraps to a huge number, so the one test against n catches it as well.
    const std::uint32_t target = i + 1 + ins.arg1;
    switch (ins.op) {
      case 28:
      case 29:
      case 30:
      case 43:
      case 44:
      case 55: s.strayTargets += target >= n; break;
      // May add two: one for the target, one when no instruction follows the one after it. The
      // generator keeps the same rule when it places op 51.
      case 51: s.strayTargets += (target >= n) + (i + 2 >= n); break;
      default: break;
    }
  }
  for (const auto& nested : f.functions) walk(nested, depth + 1, s);
}

}  // namespace

int main(int argc, char** argv) {
  Stats s;
  // Reused for all files and cleared before each read, so walk has to finish with one tree before
  // the next file is read.
  cnut::TreeStorage storage;
  for (int k = 1; k < argc; ++k) {
    std::ifstream in(argv[k], std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    storage.clear();
    auto root = cnut::readClosureFile(bytes, storage);
    // A single unreadable file ends the run before any statistics are printed.
    if (!root) {
      std::fprintf(stderr, "unreadable: %s\n", argv[k]);
      return 1;
    }
    walk(*root, 0, s);
  }
  // Without files there are no functions, and the averages print as 0 where a division would fail.
  auto per = [&](std::uint64_t v) { return s.functions ? double(v) / double(s.functions) : 0.0; };
  std::printf("functions %llu, instructions %llu (%.1f per function), max depth %llu\n",
              (unsigned long long)s.functions, (unsigned long long)s.instructions,
              per(s.instructions), (unsigned long long)s.maxDepth);
  std::printf(
      "per function: literals %.1f, parameters %.1f, defaults %.2f, locals %.1f, "
      "line infos %.1f, outers %.2f, generators %.3f\n",
      per(s.literals), per(s.parameters), per(s.defaults), per(s.locals), per(s.lineInfos),
      per(s.outers), per(s.generators));
  // The median and the 90th percentile are picked by position, which needs sorted sizes. With 10
  // functions they are the entries at 5 and 9.
  std::sort(s.sizes.begin(), s.sizes.end());
  if (!s.sizes.empty()) {
    std::printf("function size: median %llu, p90 %llu, max %llu\n",
                (unsigned long long)s.sizes[s.sizes.size() / 2],
                (unsigned long long)s.sizes[s.sizes.size() * 9 / 10],
                (unsigned long long)s.sizes.back());
  }
  std::printf("jump targets outside their function: %llu\n", (unsigned long long)s.strayTargets);
  std::printf("opcode frequencies (per mille):\n");
  for (int op = 0; op < 256; ++op) {
    // Skipping unused opcodes also means that instructions is not zero in the division below.
    if (s.count[op] == 0) continue;
    std::printf("  op %2d: %7llu  %6.1f\n", op, (unsigned long long)s.count[op],
                1000.0 * double(s.count[op]) / double(s.instructions));
  }
  // The maps are ordered by key, so opcodes and values print in rising order and two runs can be
  // compared line by line.
  for (const auto& [op, values] : s.arg3) {
    std::printf("  op %2d arg3:", op);
    for (const auto& [v, n] : values) std::printf(" %u:%llu", v, (unsigned long long)n);
    std::printf("\n");
  }
  std::printf("  call argument counts:");
  for (const auto& [v, n] : s.callArgs) std::printf(" %u:%llu", v, (unsigned long long)n);
  std::printf("\n  jump distances (|d|>64 bucketed):");
  for (const auto& [v, n] : s.jumpDistance) std::printf(" %ld:%llu", v, (unsigned long long)n);
  std::printf("\n");
  return 0;
}
