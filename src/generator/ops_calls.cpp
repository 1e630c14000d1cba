// Calls, returns and generators.
#include "generator/translation.h"

namespace cnut {
namespace {

constexpr std::uint8_t kNoValue = 255;

// " stack[N]" for a returned or yielded value, nothing when there is none.
void putOptionalValue(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (ins.arg0 != kNoValue) t.put(FMT_COMPILE(" stack[{}]"), ins.arg1);
  t.textLine(";");
}

}  // namespace

Outcome translateCalls(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (ins.op) {
    case OP_TAILCALL:
    case OP_CALL: {
      if (ins.arg0 != kNoValue) t.put(FMT_COMPILE("stack[{}] = "), ins.arg0);
      t.put(FMT_COMPILE("stack[{}]("), ins.arg1);
      for (unsigned k = 0; k < ins.arg3; ++k) {
        if (k > 0) t.append(", ");
        t.put(FMT_COMPILE("stack[{}]"), ins.arg2 + k);
      }
      t.textLine(");");
      break;
    }
    case OP_RETURN:
      t.append("return");
      putOptionalValue(t);
      break;
    case OP_YIELD:
      t.line(FMT_COMPILE("stackSave({});"), ins.arg2);
      t.indent();
      t.append("yield");
      putOptionalValue(t);
      break;
    case OP_RESUME: t.line(FMT_COMPILE("resume stack[{}];"), ins.arg0); break;
  }
  return Outcome::Completed;
}

}  // namespace cnut
