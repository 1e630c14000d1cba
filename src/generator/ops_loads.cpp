// Loads, moves and outer variables: opcodes 0-4, 10, 24-27, 31, 32.
#include "generator/translation.h"

namespace cnut {
namespace {

void putLiteralLoad(const Translation& t, std::uint8_t slot, std::uint32_t literal) {
  t.put(FMT_COMPILE("stack[{}] = "), slot);
  appendLiteral(t.out, t.function, literal);
  t.textLine(";");
}

void putNulls(const Translation& t) {
  const Instruction& ins = t.instruction;
  // A compiler never clears more slots than the function has; a larger count only asks
  // for an absurd number of lines.
  if (ins.arg1 > t.function.stackSize) {
    t.line(FMT_COMPILE("// malformed op: {:3} {:3} {:3} {:3} {:3}"), ins.op, ins.arg0, ins.arg1,
           ins.arg2, ins.arg3);
    return;
  }
  for (std::uint32_t k = 0; k < ins.arg1; ++k) {
    if (k > 0) {
      t.indent();
      t.out.checkpoint();
    }
    t.line(FMT_COMPILE("stack[{}] = null;"), ins.arg0 + k);
  }
}

}  // namespace

Outcome translateLoadsAndOuters(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (ins.op) {
    case 0: t.line(FMT_COMPILE("// line {}"), ins.arg1); break;
    case 1: putLiteralLoad(t, ins.arg0, ins.arg1); break;
    case 2: t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, ins.arg1); break;
    case 3:
      t.line(FMT_COMPILE("stack[{}] = {:.6f};"), ins.arg0,
             static_cast<double>(floatFromBits(ins.arg1)));
      break;
    case 4:
      putLiteralLoad(t, ins.arg0, ins.arg1);
      t.indent();
      putLiteralLoad(t, ins.arg2, ins.arg3);
      break;
    case 10: t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg0, ins.arg1); break;
    case 24: putNulls(t); break;
    case 25: t.line(FMT_COMPILE("stack[{}] = getroottable();"), ins.arg0); break;
    case 26: t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, truthText(ins.arg1 != 0)); break;
    case 27:
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg0, ins.arg1);
      t.indent();
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg2, ins.arg3);
      break;
    case 31:
      if (ins.arg0 != 255) t.put(FMT_COMPILE("stack[{}] = "), ins.arg0);
      t.append("setOuter(");
      appendOuterName(t.out, t.function, ins.arg1);
      t.line(FMT_COMPILE(", stack[{}]);"), ins.arg2);
      break;
    case 32:
      t.put(FMT_COMPILE("stack[{}] = getOuter("), ins.arg0);
      appendOuterName(t.out, t.function, ins.arg1);
      t.textLine(");");
      break;
  }
  return Outcome::Completed;
}

}  // namespace cnut
