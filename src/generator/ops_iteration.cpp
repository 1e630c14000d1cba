// Iteration, exceptions and outer closing: opcodes 51, 52, 55-57, 60.
#include "generator/jump_targets.h"
#include "generator/translation.h"

namespace cnut {

Outcome translateIterationAndExceptions(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (ins.op) {
    case 51: {
      const std::uint32_t key = ins.arg2;
      t.put(FMT_COMPILE("if (stack[{0}], stack[{1}], stack[{2}] = next(stack[{3}], stack[{2}])) "
                        "{{\n"),
            key, key + 1, key + 2, ins.arg0);
      t.indent(1);
      t.put(FMT_COMPILE("goto label{};\n"), t.index + 2);
      t.indent();
      t.text() += "} else {\n";
      t.indent(1);
      t.put(FMT_COMPILE("goto label{};\n"), jumpTarget(t.index, ins.arg1));
      t.indent();
      t.text() += "}\n";
      break;
    }
    case 52: t.text() += "// POST_FOREACH\n"; break;
    case 55:
      t.put(FMT_COMPILE("pushStoreExceptionStackIndex({});\n"), ins.arg0);
      t.indent();
      t.put(FMT_COMPILE("pushExceptionCatchLabel(label{});\n"), jumpTarget(t.index, ins.arg1));
      break;
    case 56:
      for (unsigned k = 0; k < ins.arg0; ++k) {
        if (k > 0) t.indent();
        t.text() += "popException;\n";
      }
      break;
    case 57: t.put(FMT_COMPILE("throw(stack[{}]);\n"), ins.arg0); break;
    case 60: t.put(FMT_COMPILE("closeOuters({});\n"), ins.arg1); break;
  }
  return Outcome::Completed;
}

}  // namespace cnut
