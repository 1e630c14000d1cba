// One function's text in the order it is written: the comment block, the label pass, the
// entries of its instructions, and the text of a nested function in the closure's entry.
#include "generator/function_text.h"

#include <array>
#include <cstddef>

#include "generator/opcode_text.h"

namespace cnut {
namespace {

// What an opcode's instruction names as jump targets; only these opcodes name any.
enum class Jump : std::uint8_t { kNone, kOperand, kCompare, kForeach };

constexpr std::array<Jump, 256> kJumps = [] {
  std::array<Jump, 256> jumps{};
  for (const Opcode op : {OP_JMP, OP_JZ, OP_AND, OP_OR, OP_PUSHTRAP}) jumps[op] = Jump::kOperand;
  jumps[OP_JCMP] = Jump::kCompare;
  jumps[OP_FOREACH] = Jump::kForeach;
  return jumps;
}();

// Passes each target that `ins`, at position `index`, names to `mark`.
template <typename Mark>
void markTargets(Jump jump, const Instruction& ins, std::uint32_t index, const Mark& mark) {
  switch (jump) {
    case Jump::kNone: break;
    case Jump::kOperand: mark(jumpTarget(index, ins.arg1)); break;
    case Jump::kCompare:
      if (compareJumpOperator(ins)) mark(jumpTarget(index, ins.arg1));
      break;
    case Jump::kForeach:
      mark(foreachBodyTarget(index));
      mark(jumpTarget(index, ins.arg1));
      break;
  }
}

// Marks, from `base` on, each instruction of `function` that a jump names, so that label
// lines can go out in the one pass that writes the entries.
void markLabelTargets(const FunctionPrototype& function, LabelMarks& marks, std::size_t base) {
  const auto count = static_cast<std::uint32_t>(function.instructions.size());
  // Bytes rather than bits: each is tested once per instruction.
  marks.resize(base + count);
  auto mark = [&](std::uint32_t target) {
    if (target < count) marks[base + target] = true;
  };
  std::uint32_t i = 0;
  for (const Instruction ins : function.instructions) {
    // Most instructions name nothing: one look-up passes over them.
    const Jump jump = kJumps[ins.op];
    if (jump != Jump::kNone) markTargets(jump, ins, i, mark);
    ++i;
  }
}

// The body at `level`. The marks of a nested function go after these and are gone again
// once its body is written.
void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
               LabelMarks& marks) {
  const std::size_t base = marks.size();
  markLabelTargets(function, marks, base);
  Translation translation{function, level, out, marks, {}};
  const auto count = static_cast<std::uint32_t>(function.instructions.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    if (marks[base + i]) out.line(0, FMT_COMPILE("label{}:"), i);
    translation.instruction = function.instructions[i];
    translation.index = i;
    translate(translation);
    out.checkpoint();
  }
  marks.resize(base);
}

// Parameter names joined with ", "; the last ones show the slots of their default values.
// This and the other helpers of the closure stay out of line: translateClosure recurses
// once per nesting level, so its frame must stay small.
[[gnu::noinline]] void putParameterList(TextOutput& out, const FunctionPrototype& function) {
  const auto& names = function.parameterList;
  const std::size_t n = names.size();
  const std::size_t d = function.defaultParams.size();
  // With more defaults than names the difference wraps, and every name stands alone.
  const std::size_t firstDefaulted = n - d;
  bool empty = true;
  for (std::size_t i = 0; i < n; ++i) {
    if (empty && names[i] == "this") continue;
    if (!empty) out.put(FMT_COMPILE(", "));
    empty = false;
    out.put(FMT_COMPILE("{}"), InputText{names[i]});
    if (i >= firstDefaulted) {
      out.put(FMT_COMPILE(" = stack[{}]"), function.defaultParams[i - firstDefaulted]);
    }
  }
}

[[gnu::noinline]] void putBadFunction(const Translation& t) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, BadIndex{"function", ins.arg1});
}

[[gnu::noinline]] void putFunctionOpening(const Translation& t, const FunctionPrototype& nested) {
  t.line(FMT_COMPILE("// function info"));
  writeHeader(t.out, nested, t.level);
  t.out.indent(t.level);
  t.out.put(FMT_COMPILE("stack[{}] = function ("), t.instruction.arg0);
  putParameterList(t.out, nested);
  t.out.line(0, FMT_COMPILE(") {{"));
}

}  // namespace

void writeSource(TextOutput& out, const FunctionPrototype& root) {
  writeHeader(out, root, 0);
  writeBody(out, root, 0);
  out.finish();
}

void writeHeader(TextOutput& out, const FunctionPrototype& function, std::uint32_t level) {
  // Names come from the input as they are: a line feed inside one starts a new line.
  auto line = [&](std::string_view label, std::string_view name) {
    out.line(level, FMT_COMPILE("{}{}"), label, InputText{name});
  };
  if (!function.sourceName.empty()) line("// original filename: ", function.sourceName);
  if (!function.name.empty()) line("// entry point name: ", function.name);
  out.line(level, FMT_COMPILE("// parameterList:"));
  for (const auto& parameter : function.parameterList) line("//   ", parameter);
  out.line(level, FMT_COMPILE("// localVarInfoList:"));
  for (auto local = function.localVarInfoList.rbegin(); local != function.localVarInfoList.rend();
       ++local) {
    out.line(level, FMT_COMPILE("//   stack[{}] : {}"), local->stackPos, InputText{local->name});
  }
  out.line(level, FMT_COMPILE("// generator: {}"), truthText(function.generator));
  out.line(level, FMT_COMPILE("// variable param count: {}"), function.varParamCount);
}

void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level) {
  LabelMarks marks;
  writeBody(out, function, level, marks);
}

void translateClosure(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (ins.arg1 >= t.function.functions.size()) {
    putBadFunction(t);
    return;
  }
  const FunctionPrototype& nested = t.function.functions[ins.arg1];
  putFunctionOpening(t, nested);
  writeBody(t.out, nested, t.level + 1, t.labelMarks);
  t.line(FMT_COMPILE("}}"));
}

}  // namespace cnut
