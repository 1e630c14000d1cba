// Writes a large compiled Squirrel 3 script for the benchmark: exactly INSTRUCTIONS
// instructions, spread over many functions with closures nested several levels deep.
// The opcode mix, operand habits and table sizes follow what opcode_stats reports for the
// real scripts in the corpus. The same seed always gives the same bytes. The bytes come from
// the test-side encoder (tests/support/closure_encoder.h): build with -I src -I tests.
//
//   gen_cnut INSTRUCTIONS OUTPUT.cnut [SEED]
//   gen_cnut --batch FILES DIRECTORY [SEED]
//
// The second form writes FILES scripts of the sizes a folder of real scripts has, from a
// few instructions to many thousands; see batchSizes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "support/closure_encoder.h"

namespace {

using cnut::Instruction;
using cnut::testing::ByteWriter;
using cnut::testing::PrototypeDescription;

// splitmix64: tiny, and the same sequence on every platform and library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  // The state advances by an odd constant, so it passes through all 2^64 values before repeating.
  // The two multiply rounds scramble it; unsigned wraparound is part of the arithmetic.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n); n > 0.
  std::uint32_t below(std::uint64_t n) { return static_cast<std::uint32_t>(next() % n); }
  // Both ends are included: between(2, 10) is 2 + below(9). hi must not be less than lo, and the
  // full 32-bit range would wrap the span to 0, which below cannot take.
  std::uint32_t between(std::uint32_t lo, std::uint32_t hi) { return lo + below(hi - lo + 1); }
  // below(100) gives 0 to 99, so 0 percent is never true and 100 percent is always true. Each call
  // uses up one number of the sequence, even then.
  bool chance(unsigned percent) { return below(100) < percent; }
  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[below(N)];
  }

 private:
  std::uint64_t state_;
};

// Draws an index with probability proportional to its weight.
class Weighted {
 public:
  // Keeps running sums: weights 20, 28, 22 become 20, 48, 70. A zero weight repeats the sum before
  // it.
  explicit Weighted(std::vector<std::uint32_t> weights) : cumulative_(weights.size()) {
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < weights.size(); ++k) cumulative_[k] = sum += weights[k];
  }
  // Finds the first running sum greater than x. With sums 20, 48, 70, x = 19 gives index 0 and x =
  // 20 gives index 1; an index of weight zero cannot come up. The weights must not all be zero,
  // since below needs a positive range.
  std::size_t draw(Rng& rng) const {
    const std::uint64_t x = rng.below(cumulative_.back());
    return std::upper_bound(cumulative_.begin(), cumulative_.end(), x) - cumulative_.begin();
  }

 private:
  std::vector<std::uint64_t> cumulative_;
};

// Opcode frequencies of the corpus in tenths of a per mille. Closures (48) are placed where
// nested functions are created, POSTFOREACH (52) always follows FOREACH (51), and the final
// return of every function is added on top, so these three are left out or lowered here.
constexpr std::uint32_t kOpcodeWeights[61] = {
    54,  1162, 1055, 90,  134, 59, 639, 12, 639, 493, 275,  // 0-10
    354, 9,    89,   106, 264, 25, 674, 48, 165, 19,  20,   // 11-21
    9,   450,  185,  42,  64,  51, 364, 98, 303, 11,  67,   // 22-32
    247, 356,  36,   6,   3,   12, 44,  42, 28,  6,   36,   // 33-43
    30,  8,    37,   2,   0,   8,  2,   76, 0,   5,   17,   // 44-54
    8,   9,    22,   228, 12,  5,                           // 55-60
};

constexpr std::string_view kWords[] = {
    "player",  "enemy",   "item",     "count",  "index",     "value",  "name",   "health",
    "damage",  "speed",   "position", "target", "inventory", "weapon", "armor",  "gold",
    "level",   "score",   "timer",    "state",  "result",    "buffer", "list",   "map",
    "config",  "handler", "event",    "queue",  "node",      "parent", "child",  "texture",
    "sound",   "volume",  "width",    "height", "offset",    "length", "key",    "entry",
    "message", "text",    "color",    "alpha",  "frame",     "delta",  "random", "seed",
};

constexpr std::string_view kVerbs[] = {
    "get",  "set",   "update", "draw",  "load",  "save",  "find",    "create",
    "on",   "apply", "remove", "add",   "check", "reset", "compute", "handle",
    "init", "parse", "build",  "spawn", "play",  "stop",  "select",  "sort",
};

// Message texts, some with bytes that the output escapes and some with UTF-8.
constexpr std::string_view kMessages[] = {
    "not enough gold",
    "Item %s not found\n",
    "\tindent\tand tab",
    "say \"hello\"",
    "C:\\games\\save\\slot1.dat",
    "HP: ",
    "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0\xE3\x82\xAA\xE3\x83\xBC\xE3\x83\x90\xE3\x83\xBC",
    "level complete!",
    "",
    "%d/%d",
    "line one\r\nline two",
    "\xC3\xA9t\xC3\xA9 caf\xC3\xA9",
    ", ",
    "unexpected state",
};

// Repeats act as weights: of twelve entries five are '+', three '-', two '*', and '%' and '/' have
// one each.
constexpr char kCompoundOperators[] = {'+', '+', '+', '+', '+', '-', '-', '-', '*', '*', '%', '/'};

constexpr float kFloats[] = {0.5f, 1.5f, 0.25f, 3.14159f, 100.0f, -1.0f, 0.1f, 60.0f, 2.5f, 1e-3f};

// Stands in arg0 for "no target slot". It cannot be mistaken for a slot because setUp makes frames
// of at most 24: 6 parameters, 8 locals and 10 more.
constexpr std::uint8_t kNoValue = 255;
// The root has depth 0. A function at this depth gets no children, and kPercent in childCount
// needs an entry for each depth up to it.
constexpr unsigned kMaxDepth = 8;

// A function under construction; its nested functions are already encoded, in closure index
// order.
struct Function : PrototypeDescription {
  std::vector<std::string> nested;
};

struct Totals {
  std::uint64_t functions = 0;
  std::uint64_t instructions = 0;
  unsigned maxDepth = 0;
  // Indexed by opcode without a check, so count must run after fill has replaced each 0xFF marker.
  std::uint64_t opCount[61] = {};
};

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(seed), ops_(weights()) {}

  // Meant for one call per Generator: totals_ and line_ carry on from where an earlier call left
  // them, and the callers compare the total with the size of one script.
  std::string script(std::uint64_t instructions);
  const Totals& totals() const { return totals_; }

 private:
  static std::vector<std::uint32_t> weights() {
    return std::vector<std::uint32_t>(std::begin(kOpcodeWeights), std::end(kOpcodeWeights));
  }

  // "get" and "player" give "getPlayer". The capital is computed from the ASCII code, so the
  // entries of kWords must start with a lower-case letter.
  std::string identifier() {
    std::string s(rng_.pick(kVerbs));
    std::string_view w = rng_.pick(kWords);
    s += static_cast<char>(w[0] - 'a' + 'A');
    s.append(w.substr(1));
    return s;
  }
  // Half are plain words, three in ten are identifiers and two in ten are messages. The same text
  // may enter a table twice.
  std::string literal() {
    const unsigned kind = rng_.below(10);
    if (kind < 5) return std::string(rng_.pick(kWords));
    if (kind < 8) return identifier();
    return std::string(rng_.pick(kMessages));
  }

  std::uint8_t slot(const Function& f) {
    return static_cast<std::uint8_t>(rng_.below(f.stackSize));
  }
  // Low indices are used most, as with real literal tables.
  std::uint32_t literalIndex(const Function& f, std::uint32_t limit = 0xFFFFFFFF) {
    // The limit serves operands of one byte: 256 keeps the index within 0 to 255 however long the
    // table is.
    const std::uint32_t n = std::min<std::uint32_t>(f.literals.size(), limit);
    // With 10 literals the smaller of two draws is 0 in 19 of 100 cases and 9 in one of 100. The
    // two calls may run in either order, which makes no difference to the minimum.
    return std::min(rng_.below(n), rng_.below(n));
  }

  std::uint32_t functionSize();
  unsigned childCount(unsigned depth, std::uint32_t size);
  std::uint32_t jumpTarget(std::uint32_t i, std::uint32_t n);
  void setUp(Function& f, std::uint32_t n, unsigned depth);
  void fill(Function& f, std::uint32_t n);
  Instruction instruction(Function& f, std::size_t op, std::uint32_t i, std::uint32_t n);
  std::string function(unsigned depth, std::uint64_t& budget);
  void encode(Function& f, ByteWriter& out);
  void count(const Function& f, unsigned depth);

  Rng rng_;
  Weighted ops_;
  Totals totals_;
  // One running line number for the whole script: op 0 advances it, and serialize starts each line
  // table from it.
  std::uint32_t line_ = 1;
};

// Instructions per function: median about 12, a tenth above 60, a few in the hundreds.
std::uint32_t Generator::functionSize() {
  // The weights add up to 100, so they read as percentages: 20 functions in 100 get 3 to 6
  // instructions and one gets 251 to 700. lo and hi must have an entry for each weight.
  static const Weighted buckets({20, 28, 22, 16, 9, 4, 1});
  static constexpr std::uint32_t lo[] = {3, 7, 13, 26, 51, 101, 251};
  static constexpr std::uint32_t hi[] = {6, 12, 25, 50, 100, 250, 700};
  const std::size_t b = buckets.draw(rng_);
  return rng_.between(lo[b], hi[b]);
}

// Functions nest ever more rarely the deeper they are.
unsigned Generator::childCount(unsigned depth, std::uint32_t size) {
  // Indexed by depth. The entry for 0 is unused because script places the root's functions itself.
  static constexpr unsigned kPercent[kMaxDepth + 1] = {0, 55, 47, 41, 33, 26, 20, 13, 0};
  // Each further child needs another success: at depth 1, 55 percent have at least one and about
  // 30 percent at least two. The size / 4 bound leaves functions under 4 instructions without any.
  unsigned k = 0;
  while (k < size / 4 && rng_.chance(kPercent[depth])) ++k;
  return k;
}

// Mostly short forward jumps, some loops back; always an instruction of the function.
std::uint32_t Generator::jumpTarget(std::uint32_t i, std::uint32_t n) {
  // Drawn index d becomes distance d + 1, so this table covers distances 1 to 16. The heaviest
  // weight, 128 at index 2, is distance 3.
  static const Weighted forward({53, 81, 128, 19, 25, 84, 16, 4, 3, 9, 3, 5, 2, 5, 1, 3});
  std::int64_t target;
  const unsigned kind = rng_.below(100);
  if (kind < 76) {
    target = std::int64_t{i} + 1 + static_cast<std::int64_t>(forward.draw(rng_)) + 1;
  } else if (kind < 81) {
    target = std::int64_t{i} + 1 + rng_.between(17, 60);
  } else {
    // Starting at 2 skips distance -1, which would be the jump itself. Near the start the target
    // can turn negative and is redrawn below.
    target = std::int64_t{i} + 1 - rng_.between(2, 20);
  }
  // A target past the end is redrawn from the instructions after i. That needs i < n - 1, or below
  // would get 0; fill keeps the last place for a return, so no jump stands there.
  if (target >= n) target = i + 1 + rng_.below(n - 1 - i);
  if (target < 0) target = rng_.below(i + 1);
  // For i = 10 and target 5 this stores -6 as 0xFFFFFFFA; 10 + 1 + 0xFFFFFFFA wraps back to 5.
  return static_cast<std::uint32_t>(target - i - 1);  // distance, wrapping when negative
}

void Generator::setUp(Function& f, std::uint32_t n, unsigned depth) {
  f.name = rng_.chance(85) ? identifier() : std::string();  // lambdas have no name
  f.parameterList.push_back("this");
  static const Weighted parameterCounts({30, 30, 25, 10, 5});
  const std::size_t p = parameterCounts.draw(rng_);
  for (std::size_t k = 0; k < p; ++k) f.parameterList.emplace_back(rng_.pick(kWords));
  if (rng_.chance(5)) {
    f.parameterList.push_back("vargv");
    f.varParamCount = 1;
  }
  const std::uint32_t params = f.parameterList.size();
  const std::uint32_t localCount = rng_.below(std::min<std::uint32_t>(8, n / 4) + 1);
  f.stackSize = params + localCount + rng_.between(2, 10);
  if (p >= 1 && rng_.chance(12)) {
    const std::uint32_t d = rng_.between(1, std::min<std::uint32_t>(p, 2));
    for (std::uint32_t k = 0; k < d; ++k) f.defaultParams.push_back(params + localCount + k % 2);
  }
  // Only functions inside functions capture variables.
  if (depth > 1 && rng_.chance(40)) {
    const std::uint32_t outers = rng_.between(1, 3);
    for (std::uint32_t k = 0; k < outers; ++k) {
      f.outerValues.push_back(
          {rng_.below(2), rng_.below(f.stackSize), std::string(rng_.pick(kWords))});
    }
  }
  for (std::uint32_t k = 0; k < params; ++k) {
    f.localVarInfoList.push_back({f.parameterList[k], k, 0, n - 1});
  }
  for (std::uint32_t k = 0; k < localCount; ++k) {
    const std::uint32_t start = rng_.below(n);
    f.localVarInfoList.push_back(
        {std::string(rng_.pick(kWords)), params + k, start, rng_.between(start, n - 1)});
  }
  const std::uint32_t literalCount = 1 + n / 6 + rng_.below(3);
  for (std::uint32_t k = 0; k < literalCount; ++k) f.literals.push_back(literal());
}

Instruction Generator::instruction(Function& f, std::size_t op, std::uint32_t i, std::uint32_t n) {
  Instruction ins{0, static_cast<std::uint8_t>(op), slot(f), slot(f), slot(f)};
  switch (op) {
    case 0: ins.arg1 = line_ += rng_.between(1, 4); break;
    case 1:
    case 8:
    case 9: ins.arg1 = literalIndex(f); break;
    case 2: {
      const unsigned kind = rng_.below(100);
      ins.arg1 = kind < 60   ? rng_.below(11)
                 : kind < 85 ? rng_.below(1001)
                 : kind < 95
                     ? static_cast<std::uint32_t>(-static_cast<std::int32_t>(rng_.between(1, 100)))
                     : rng_.below(0x7FFFFFFF);
      break;
    }
    case 3: std::memcpy(&ins.arg1, &rng_.pick(kFloats), 4); break;
    case 4:
      ins.arg1 = literalIndex(f);
      ins.arg3 = static_cast<std::uint8_t>(literalIndex(f, 256));
      break;
    case 5:
    case 6: {
      static const Weighted argumentCounts({0, 109, 188, 107, 16, 13, 8, 3, 5});
      if (rng_.chance(10)) ins.arg0 = kNoValue;
      ins.arg1 = slot(f);
      ins.arg3 = static_cast<std::uint8_t>(argumentCounts.draw(rng_));
      break;
    }
    case 11:
    case 13:
      if (rng_.chance(80)) ins.arg0 = kNoValue;
      ins.arg1 = slot(f);
      break;
    case 15:
    case 16:
      ins.arg3 = rng_.chance(50);
      ins.arg1 = ins.arg3 ? literalIndex(f) : slot(f);
      break;
    case 22:
      ins.arg1 = slot(f);
      ins.arg3 = rng_.pick({0, 2, 3, 4, 5, 6});
      break;
    case 40:
    case 29: ins.arg3 = rng_.pick({0, 0, 0, 2, 3, 3, 3, 3, 4, 5}); [[fallthrough]];
    case 28:
    case 30:
    case 43:
    case 44: ins.arg1 = op == 40 ? slot(f) : jumpTarget(i, n); break;
    case 23:
      if (rng_.chance(30)) ins.arg0 = kNoValue;
      ins.arg1 = slot(f);
      break;
    case 24:
      ins.arg1 = rng_.between(1, std::min<std::uint32_t>(3, f.stackSize));
      ins.arg0 = static_cast<std::uint8_t>(rng_.below(f.stackSize - ins.arg1 + 1));
      break;
    case 26: ins.arg1 = rng_.below(2); break;
    case 31:
    case 32:
      if (op == 31 && rng_.chance(70)) ins.arg0 = kNoValue;
      ins.arg1 = rng_.below(f.outerValues.size());
      break;
    case 33: {
      static const Weighted kinds({61, 73, 25});
      ins.arg3 = static_cast<std::uint8_t>(kinds.draw(rng_));
      ins.arg1 = ins.arg3 == 2 && rng_.chance(50) ? 0xFFFFFFFF : slot(f);
      break;
    }
    case 34: {
      static const Weighted kinds({50, 25, 15, 5, 5});
      ins.arg2 = static_cast<std::uint8_t>(kinds.draw(rng_));
      switch (ins.arg2) {
        case 0: ins.arg1 = slot(f); break;
        case 1: ins.arg1 = literalIndex(f); break;
        case 2: ins.arg1 = rng_.below(1000); break;
        case 3: std::memcpy(&ins.arg1, &rng_.pick(kFloats), 4); break;
        case 4: ins.arg1 = rng_.below(2); break;
      }
      break;
    }
    case 35:
      ins.arg1 = std::uint32_t{slot(f)} << 16 | slot(f);
      ins.arg3 = static_cast<std::uint8_t>(rng_.pick(kCompoundOperators));
      break;
    case 36:
    case 37:
    case 38:
    case 39:
      ins.arg1 = slot(f);
      ins.arg3 = rng_.chance(85) ? 1 : 255;
      break;
    case 49: ins.arg2 = static_cast<std::uint8_t>(rng_.below(4)); [[fallthrough]];
    default: ins.arg1 = slot(f); break;
    case 51:
      ins.arg1 = jumpTarget(i + 1, n) + 1;  // past the loop, counted from the POSTFOREACH
      ins.arg2 = static_cast<std::uint8_t>(rng_.below(f.stackSize - 2));
      break;
    case 55:
      ins.arg0 = static_cast<std::uint8_t>(rng_.below(4));
      ins.arg1 = jumpTarget(i, n);
      break;
    case 56: ins.arg0 = rng_.chance(90) ? 1 : 2; break;
    case 58:
      ins.arg0 = static_cast<std::uint8_t>(rng_.below(4));
      ins.arg1 = slot(f);
      break;
  }
  if (op == 49) f.generator = true;
  return ins;
}

// Fills the free places of f.instructions (marked with op 0xFF) with the corpus mix; the last
// instruction is a return.
void Generator::fill(Function& f, std::uint32_t n) {
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    if (f.instructions[i].op != 0xFF) continue;
    std::size_t op;
    do {
      op = ops_.draw(rng_);
    } while (((op == 31 || op == 32) && f.outerValues.empty()) ||
             (op == 51 && (i + 2 >= n || f.instructions[i + 1].op != 0xFF)));
    f.instructions[i] = instruction(f, op, i, n);
    if (op == 51) f.instructions[++i] = {0, 52, 0, 0, 0};
  }
  f.instructions[n - 1] = instruction(f, 23, n - 1, n);
}

std::string Generator::function(unsigned depth, std::uint64_t& budget) {
  Function f;
  const std::uint32_t n =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(functionSize(), budget));
  budget -= n;
  setUp(f, n, depth);
  f.instructions.assign(n, Instruction{0, 0xFF, 0, 0, 0});
  if (depth < kMaxDepth && n > 1) {
    const unsigned children = childCount(depth, n);
    for (unsigned c = 0; c < children && budget >= 3; ++c) {
      const std::uint32_t at = rng_.below(n - 1);
      if (f.instructions[at].op != 0xFF) continue;
      f.instructions[at] = {static_cast<std::uint32_t>(f.nested.size()), 48, slot(f), 0, 0};
      f.nested.push_back(function(depth + 1, budget));
    }
  }
  fill(f, n);
  count(f, depth);
  ByteWriter out;
  encode(f, out);
  return out.take();
}

void Generator::count(const Function& f, unsigned depth) {
  ++totals_.functions;
  totals_.instructions += f.instructions.size();
  totals_.maxDepth = std::max(totals_.maxDepth, depth);
  for (const Instruction& ins : f.instructions) ++totals_.opCount[ins.op];
}

// The root is the module body: it defines top-level functions and classes, each from a
// literal name, a closure and a slot store, then runs a stretch of ordinary code.
std::string Generator::script(std::uint64_t instructions) {
  Function root;
  root.name = "main";
  root.parameterList = {"this"};
  root.localVarInfoList.push_back({"this", 0, 0, 0});
  root.stackSize = 8;
  std::uint64_t budget = instructions;
  auto put = [&](Instruction ins) {
    root.instructions.push_back(ins);
    --budget;
  };
  auto name = [&](std::uint8_t slot) {
    root.literals.push_back(identifier() + std::to_string(root.literals.size()));
    put({static_cast<std::uint32_t>(root.literals.size() - 1), 1, slot, 0, 0});
  };
  constexpr std::uint64_t kReserve = 1;  // the final return
  // `after` instructions of the root still have to follow the nested function.
  auto closure = [&](std::uint8_t slot, std::uint64_t after) {
    put({static_cast<std::uint32_t>(root.nested.size()), 48, slot, 0, 0});
    std::uint64_t share = budget - after - kReserve;
    const std::uint64_t before = share;
    root.nested.push_back(function(1, share));
    budget -= before - share;
  };
  put({0, 25, 1, 0, 0});
  while (budget >= kReserve + 6) {
    if (rng_.chance(30) && budget >= kReserve + 12) {
      name(2);
      put({rng_.chance(70) ? 0xFFFFFFFFu : 1u, 33, 3, 0, 2});
      const unsigned methods = rng_.between(1, 8);
      for (unsigned m = 0; m < methods && budget >= kReserve + 7; ++m) {
        name(4);
        closure(5, 2);
        put({3, 58, static_cast<std::uint8_t>(rng_.below(4)), 4, 5});
      }
      put({1, 11, kNoValue, 2, 3});
    } else {
      name(2);
      closure(3, 1);
      put({1, 11, kNoValue, 2, 3});
    }
  }
  for (std::uint32_t k = 0; k < 4; ++k) root.literals.push_back(literal());
  const std::uint32_t n = static_cast<std::uint32_t>(root.instructions.size() + budget);
  root.instructions.resize(n, Instruction{0, 0xFF, 0, 0, 0});
  fill(root, n);
  root.localVarInfoList[0].endOp = n - 1;
  count(root, 0);
  ByteWriter out;  // 4-byte integers and floats, 1-byte characters, little-endian
  out.header();
  encode(root, out);
  return out.tail().take();
}

// Line records are made here, from the line the generator has reached.
void Generator::encode(Function& f, ByteWriter& out) {
  f.sourceName = "bench_generated.nut";
  const std::uint32_t lineCount = static_cast<std::uint32_t>(f.instructions.size() / 5 + 1);
  for (std::uint32_t k = 0; k < lineCount; ++k) f.lineInfos.push_back({line_ + k * 3, k * 5});
  out.prototypeUpToNested(f, f.nested.size());
  for (const auto& nested : f.nested) out.raw(nested);
  out.prototypeEnd(f);
}

}  // namespace

namespace {

// The result of fclose counts too, because buffered data may fail to reach the disk only then.
bool writeFile(const std::string& path, const std::string& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (out && std::fclose(out) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

// Standard normal quantile by bisection: slow, but exact enough and needs only erfc.
double normalQuantile(double p) {
  double lo = -10, hi = 10;
  // A hundred halvings of a range 20 wide go beyond what a double can tell apart.
  for (int k = 0; k < 100; ++k) {
    const double mid = (lo + hi) / 2;
    (0.5 * std::erfc(-mid / std::sqrt(2.0)) < p ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// Real script folders hold mostly small scripts and a few large ones: instruction counts
// log-normal with median 250 and sigma 1.5, cut to [4, 16000] (about 300 bytes to 350 KB).
// Taking the quantiles at (k + 0.5) / files instead of drawing keeps the spread the same
// for every seed; the seed only decides which file gets which size.
std::vector<std::uint32_t> batchSizes(std::uint32_t files, Rng& rng) {
  std::vector<std::uint32_t> sizes(files);
  for (std::uint32_t k = 0; k < files; ++k) {
    // The half keeps p away from 0 and 1, where the quantile is infinite. A single file has p =
    // 0.5, so z is about 0 and the size 250.
    const double z = normalQuantile((k + 0.5) / files);
    sizes[k] =
        static_cast<std::uint32_t>(std::clamp(std::llround(250 * std::exp(1.5 * z)), 4LL, 16000LL));
  }
  // The sizes come out in rising order, so they are shuffled: each place from the last down swaps
  // with a random one at or before it.
  for (std::uint32_t k = files; k > 1; --k) std::swap(sizes[k - 1], sizes[rng.below(k)]);
  return sizes;
}

int batch(std::uint32_t files, const std::string& directory, std::uint64_t seed) {
  Rng rng(seed);
  const std::vector<std::uint32_t> sizes = batchSizes(files, rng);
  std::vector<std::size_t> bytes;
  std::uint64_t instructions = 0, total = 0;
  for (std::uint32_t k = 0; k < files; ++k) {
    // Each file gets a seed of its own from the shared sequence, after the shuffle has used its
    // part. Another number of files therefore changes the scripts as well.
    Generator generator(rng.next());
    const std::string script = generator.script(sizes[k]);
    char name[32];
    std::snprintf(name, sizeof name, "/script%04u.cnut", k);
    if (!writeFile(directory + name, script)) return 1;
    // Checks that the generator kept its promise of an exact size; the file is already written by
    // then.
    if (generator.totals().instructions != sizes[k]) return 1;
    instructions += sizes[k];
    total += script.size();
    bytes.push_back(script.size());
  }
  // Sorting makes the ends the smallest and largest. files is at least 1, which main ensures, so
  // front and back exist.
  std::sort(bytes.begin(), bytes.end());
  std::fprintf(stderr,
               "%s: %u scripts, %llu instructions, %llu bytes (smallest %zu, median %zu, "
               "largest %zu)\n",
               directory.c_str(), files, static_cast<unsigned long long>(instructions),
               static_cast<unsigned long long>(total), bytes.front(), bytes[files / 2],
               bytes.back());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Also used as 0 or 1 below, to allow for the extra argument and then to skip it, so that both
  // forms find their number in argv[1].
  const bool many = argc >= 2 && std::strcmp(argv[1], "--batch") == 0;
  if (argc < 3 + many || argc > 4 + many) {
    std::fprintf(stderr, "usage: %s INSTRUCTIONS OUTPUT.cnut [SEED]\n", argv[0]);
    std::fprintf(stderr, "       %s --batch FILES DIRECTORY [SEED]\n", argv[0]);
    return 2;
  }
  argv += many;
  argc -= many;
  // Text that is no number gives 0, which both range checks below turn away.
  const std::uint64_t count = std::strtoull(argv[1], nullptr, 10);
  const std::uint64_t seed = argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 20240601;
  if (many) {
    if (count < 1 || count > 9999) {
      std::fprintf(stderr, "FILES must be between 1 and 9999\n");
      return 2;
    }
    return batch(static_cast<std::uint32_t>(count), argv[2], seed);
  }
  const std::uint64_t instructions = count;
  if (instructions < 16 || instructions > 0xFFFFFFFFull) {
    std::fprintf(stderr, "INSTRUCTIONS must be between 16 and 4294967295\n");
    return 2;
  }
  Generator generator(seed);
  const std::string bytes = generator.script(instructions);
  if (!writeFile(argv[2], bytes)) return 1;
  const Totals& t = generator.totals();
  std::fprintf(stderr, "%s: %llu instructions in %llu functions, nesting depth %u, %zu bytes\n",
               argv[2], static_cast<unsigned long long>(t.instructions),
               static_cast<unsigned long long>(t.functions), t.maxDepth, bytes.size());
  return t.instructions == instructions ? 0 : 1;
}
