#include <array>
#include <cstddef>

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

// The entries of every instruction, with the label lines the marks from `base` on ask for.
// Nested functions put theirs after these.
void writeEntries(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
                  LabelMarks& marks, std::size_t base) {
  Translation translation{function, level, out, marks, {}};
  const auto& instructions = function.instructions;
  const auto count = static_cast<std::uint32_t>(instructions.size());
  for (std::uint32_t i = 0; i < count; ++i) {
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
  writeEntries(out, function, level, labelMarks, base);
  labelMarks.resize(base);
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
