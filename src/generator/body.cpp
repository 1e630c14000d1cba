#include <array>
#include <cstddef>
#include <vector>

#include "generator/document.h"
#include "generator/jump_targets.h"
#include "generator/translation.h"

namespace cnut {
namespace {

// Appends a mark for each instruction of `function` that a jump names.
void markLabelTargets(const FunctionPrototype& function, LabelMarks& marks) {
  const auto& instructions = function.instructions;
  const std::uint32_t count = static_cast<std::uint32_t>(instructions.size());
  // Bytes rather than bits: each is tested once per instruction.
  const std::size_t base = marks.size();
  marks.resize(base + count);
  const std::array<bool, 256>& jumping = jumpingOpcodes();
  std::uint32_t i = 0;
  for (const Instruction ins : instructions) {
    if (jumping[ins.op]) {
      visitJumpTargets(ins, i, [&](std::uint32_t target) {
        if (target < count) marks[base + target] = true;
      });
    }
    ++i;
  }
}

// The entries of instructions [first, last), whose label marks start at `marks[base]`.
// Nested functions put theirs after the end of `nestedMarks`, which may be `marks` itself.
void writeEntries(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
                  const LabelMarks& marks, std::size_t base, BodyRange range,
                  LabelMarks& nestedMarks) {
  Translation translation{function, level, out, nestedMarks, {}};
  const auto& instructions = function.instructions;
  for (std::uint32_t i = range.first; i < range.last; ++i) {
    const Instruction ins = instructions[i];
    if (marks[base + i]) out.line(FMT_COMPILE("label{}:"), i);
    translation.instruction = ins;
    translation.index = i;
    translate(translation);
    out.checkpoint();
  }
}

}  // namespace

void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
               LabelMarks& labelMarks) {
  // Targets are known from the instructions alone, so label lines can go out in one pass.
  // The marks of nested functions go after these and are gone again when their body is
  // written.
  const std::size_t base = labelMarks.size();
  markLabelTargets(function, labelMarks);
  const auto count = static_cast<std::uint32_t>(function.instructions.size());
  writeEntries(out, function, level, labelMarks, base, BodyRange{0, count}, labelMarks);
  labelMarks.resize(base);
}

SplitBody splitBody(const FunctionPrototype& root, std::uint64_t weight) {
  // Instructions of a nested function and of everything nested in it, each counted once:
  // the text a closure prints grows with them.
  auto instructionsUnder = [](const FunctionPrototype& function, auto& self) -> std::uint64_t {
    std::uint64_t total = function.instructions.size();
    for (const FunctionPrototype& nested : function.functions) total += self(nested, self);
    return total;
  };
  constexpr std::uint64_t kNotCounted = ~std::uint64_t{0};
  std::vector<std::uint64_t> nestedWeight(root.functions.size(), kNotCounted);

  SplitBody body;
  markLabelTargets(root, body.marks);
  const auto count = static_cast<std::uint32_t>(root.instructions.size());
  std::uint64_t gathered = 0;
  std::uint32_t first = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const Instruction ins = root.instructions[i];
    gathered += 1;
    if (ins.op == OP_CLOSURE && ins.arg1 < nestedWeight.size()) {
      std::uint64_t& nested = nestedWeight[ins.arg1];
      if (nested == kNotCounted) {
        nested = instructionsUnder(root.functions[ins.arg1], instructionsUnder);
      }
      gathered += nested;
    }
    if (gathered >= weight || i + 1 == count) {
      body.ranges.push_back(BodyRange{first, i + 1});
      first = i + 1;
      gathered = 0;
    }
  }
  return body;
}

void writeBodyRange(TextOutput& out, const FunctionPrototype& root, const SplitBody& body,
                    std::size_t range, LabelMarks& nestedMarks) {
  writeEntries(out, root, 0, body.marks, 0, body.ranges[range], nestedMarks);
}

void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level) {
  LabelMarks labelMarks;
  writeBody(out, function, level, labelMarks);
}

std::string bodyText(const FunctionPrototype& function, std::uint32_t level) {
  TextOutput out;
  writeBody(out, function, level);
  return out.take();
}

void writeSource(TextOutput& out, const FunctionPrototype& root) {
  writeHeader(out, root, 0);
  writeBody(out, root, 0);
  out.finish();
}

std::string sourceText(const FunctionPrototype& root) {
  TextOutput out;
  writeSource(out, root);
  return out.take();
}

}  // namespace cnut
