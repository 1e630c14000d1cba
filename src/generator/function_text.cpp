// One function's text in the order it is written: the comment block, the label pass, the
// entries of its instructions, and the text of a nested function in the closure's entry.
#include "generator/function_text.h"

#include <array>
#include <cstddef>

#include "generator/opcode_text.h"

namespace cnut {
namespace {

// Whether an opcode jumps, as a table: most instructions do not, and one look-up passes
// over them for less than a switch costs (bench/README.md).
constexpr std::array<bool, 256> kMayJump = [] {
  std::array<bool, 256> may{};
  for (unsigned op = 0; op < may.size(); ++op) {
    may[op] = jumpKind(static_cast<std::uint8_t>(op)) != JumpKind::kNone;
  }
  return may;
}();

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
  for (const Instruction& ins : function.instructions) {
    if (kMayJump[ins.op]) {
      const JumpTargets targets = jumpTargets(ins, i);
      for (std::uint32_t k = 0; k < targets.count; ++k) mark(targets.at[k]);
    }
    ++i;
  }
}

// The body at `level`, its label marks put on `marks` after those of the functions it is
// nested in and taken off again once it is written. Their cost, like the label pass's, grows
// with the instructions, each of which passes a checkpoint.
void writeBodyOnMarks(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
                      LabelMarks& marks) {
  const std::size_t base = marks.size();
  markLabelTargets(function, marks, base);
  Translation translation{function, level, out, marks, {}};
  const auto count = static_cast<std::uint32_t>(function.instructions.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    if (marks[base + i]) out.line(0, FMT_COMPILE("label{}:"), i);
    translation.instruction = function.instructions[i];
    translation.index = i;
    kTranslators[translation.instruction.op](translation);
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
    // Every function's first parameter is the hidden `this`, which a script never declares:
    // the list shows the parameters as they would be written. Only leading ones: once a name
    // is listed, "this" is an ordinary name. A skipped one still counts in the pairing with
    // the defaults, which the compiler lines up with the full list.
    if (empty && names[i] == "this") continue;
    if (!empty) out.put(FMT_COMPILE(", "));
    empty = false;
    out.put(FMT_COMPILE("{}"), TextWithCrLf{names[i]});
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
    out.line(level, FMT_COMPILE("{}{}"), label, TextWithCrLf{name});
  };
  if (!function.sourceName.empty()) line("// original filename: ", function.sourceName);
  if (!function.name.empty()) line("// entry point name: ", function.name);
  out.line(level, FMT_COMPILE("// parameterList:"));
  for (const auto& parameter : function.parameterList) line("//   ", parameter);
  out.line(level, FMT_COMPILE("// localVarInfoList:"));
  // From the last record to the first: the compiler records a local as its scope closes,
  // the innermost first and the parameters, `this` among them, last of all. Read backwards
  // the list starts with `this` and goes on in the order the slots were declared.
  for (auto local = function.localVarInfoList.rbegin(); local != function.localVarInfoList.rend();
       ++local) {
    out.line(level, FMT_COMPILE("//   stack[{}] : {}"), local->stackPos, TextWithCrLf{local->name});
  }
  out.line(level, FMT_COMPILE("// generator: {}"), truthText(function.generator));
  out.line(level, FMT_COMPILE("// variable param count: {}"), function.varParamCount);
  // A header counts against the limit as an instruction entry does.
  out.checkpoint();
}

void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level) {
  LabelMarks marks;
  writeBodyOnMarks(out, function, level, marks);
}

void translateClosure(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (ins.arg1 >= t.function.functions.size()) {
    putBadFunction(t);
    return;
  }
  const FunctionPrototype& nested = t.function.functions[ins.arg1];
  putFunctionOpening(t, nested);
  writeBodyOnMarks(t.out, nested, t.level + 1, t.labelMarks);
  t.line(FMT_COMPILE("}}"));
}

}  // namespace cnut
