// Closures: the closure opcode prints the nested function in place.
#include "generator/document.h"
#include "generator/translation.h"

namespace cnut {
namespace {

// Parameter names joined with ", "; the last ones show the slots of their default values.
// This and the other helpers stay out of line: translateClosure recurses once per nesting
// level, so its frame must stay small.
[[gnu::noinline]] void appendParameterList(TextOutput& out, const FunctionPrototype& function) {
  const auto& names = function.parameterList;
  const std::size_t n = names.size();
  const std::size_t d = function.defaultParams.size();
  // With more defaults than names the difference wraps, and every name stands alone.
  const std::size_t firstDefaulted = n - d;
  bool empty = true;
  for (std::size_t i = 0; i < n; ++i) {
    if (empty && names[i] == "this") continue;
    if (!empty) out.append(", ");
    empty = false;
    out.appendRaw(names[i]);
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
  t.textLine("// function info");
  writeHeader(t.out, nested, t.level);
  t.out.indent(t.level);
  t.out.put(FMT_COMPILE("stack[{}] = function ("), t.instruction.arg0);
  appendParameterList(t.out, nested);
  t.out.textLine(") {");
}

}  // namespace

void translateClosure(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (ins.arg1 >= t.function.functions.size()) {
    putBadFunction(t);
    return;
  }
  const FunctionPrototype& nested = t.function.functions[ins.arg1];
  putFunctionOpening(t, nested);
  writeBody(t.out, nested, t.level + 1, t.labelMarks);
  t.textLine("}");
}

}  // namespace cnut
