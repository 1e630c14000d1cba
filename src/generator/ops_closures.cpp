// Closures: opcode 48 prints the nested function in place.
#include "generator/document.h"
#include "generator/translation.h"

namespace cnut {
namespace {

// Parameter names joined with ", "; the last ones show the slots of their default values.
void appendParameterList(std::string& out, const FunctionPrototype& function) {
  const auto& names = function.parameterList;
  const std::size_t n = names.size();
  const std::size_t d = function.defaultParams.size();
  // With more defaults than names the difference wraps, and every name stands alone.
  const std::size_t firstDefaulted = n - d;
  bool empty = true;
  for (std::size_t i = 0; i < n; ++i) {
    if (empty && names[i] == "this") continue;
    if (!empty) out += ", ";
    empty = false;
    out += names[i];
    if (i >= firstDefaulted) {
      fmt::format_to(std::back_inserter(out), FMT_COMPILE(" = stack[{}]"),
                     function.defaultParams[i - firstDefaulted]);
    }
  }
}

}  // namespace

Outcome translateClosure(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (ins.arg1 >= t.function.functions.size()) {
    t.put(FMT_COMPILE("stack[{}] = {};\n"), ins.arg0, badIndexText("function", ins.arg1));
    return Outcome::Completed;
  }
  const FunctionPrototype& nested = t.function.functions[ins.arg1];
  t.text() += "// function info\n";
  writeHeader(t.out, nested, t.level);
  t.indent();
  t.put(FMT_COMPILE("stack[{}] = function ("), ins.arg0);
  appendParameterList(t.text(), nested);
  t.text() += ") {\n";
  writeBody(t.out, nested, t.level + 1);
  t.indent();
  t.text() += "}\n";
  return Outcome::Completed;
}

}  // namespace cnut
