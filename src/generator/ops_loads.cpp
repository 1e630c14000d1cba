// Loads, moves and outer variables: opcodes 0-4, 10, 24-27, 31, 32.
#include "generator/translation.h"

namespace cnut {
namespace {

void putLiteralLoad(const Translation& t, std::uint8_t slot, std::uint32_t literal) {
  t.put(FMT_COMPILE("stack[{}] = "), slot);
  appendLiteral(t.text(), t.function, literal);
  t.text() += ";\n";
}

// The quoted name of an outer value. A bad index gets the bare marker, like a bad literal, so
// it cannot be mistaken for a variable that happens to carry that name.
void appendOuterName(const Translation& t, std::uint32_t index) {
  const auto& outers = t.function.outerValues;
  if (index >= outers.size()) {
    t.text() += badIndexText("outer", index);
    return;
  }
  t.text() += '"';
  t.text() += outers[index].name;
  t.text() += '"';
}

void putNulls(const Translation& t) {
  const Instruction& ins = t.instruction;
  // A compiler never clears more slots than the function has; a larger count only asks
  // for an absurd number of lines.
  if (ins.arg1 > t.function.stackSize) {
    t.put(FMT_COMPILE("// malformed op: {:3} {:3} {:3} {:3} {:3}\n"), ins.op, ins.arg0, ins.arg1,
          ins.arg2, ins.arg3);
    return;
  }
  for (std::uint32_t k = 0; k < ins.arg1; ++k) {
    if (k > 0) {
      t.indent();
      t.out.checkpoint();
    }
    t.put(FMT_COMPILE("stack[{}] = null;\n"), ins.arg0 + k);
  }
}

}  // namespace

Outcome translateLoadsAndOuters(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (ins.op) {
    case 0: t.put(FMT_COMPILE("// line {}\n"), ins.arg1); break;
    case 1: putLiteralLoad(t, ins.arg0, ins.arg1); break;
    case 2: t.put(FMT_COMPILE("stack[{}] = {};\n"), ins.arg0, ins.arg1); break;
    case 3:
      t.put(FMT_COMPILE("stack[{}] = {:.6f};\n"), ins.arg0,
            static_cast<double>(floatFromBits(ins.arg1)));
      break;
    case 4:
      putLiteralLoad(t, ins.arg0, ins.arg1);
      t.indent();
      putLiteralLoad(t, ins.arg2, ins.arg3);
      break;
    case 10: t.put(FMT_COMPILE("stack[{}] = stack[{}];\n"), ins.arg0, ins.arg1); break;
    case 24: putNulls(t); break;
    case 25: t.put(FMT_COMPILE("stack[{}] = getroottable();\n"), ins.arg0); break;
    case 26: t.put(FMT_COMPILE("stack[{}] = {};\n"), ins.arg0, truthText(ins.arg1 != 0)); break;
    case 27:
      t.put(FMT_COMPILE("stack[{}] = stack[{}];\n"), ins.arg0, ins.arg1);
      t.indent();
      t.put(FMT_COMPILE("stack[{}] = stack[{}];\n"), ins.arg2, ins.arg3);
      break;
    case 31:
      if (ins.arg0 != 255) t.put(FMT_COMPILE("stack[{}] = "), ins.arg0);
      t.text() += "setOuter(";
      appendOuterName(t, ins.arg1);
      t.put(FMT_COMPILE(", stack[{}]);\n"), ins.arg2);
      break;
    case 32:
      t.put(FMT_COMPILE("stack[{}] = getOuter("), ins.arg0);
      appendOuterName(t, ins.arg1);
      t.text() += ");\n";
      break;
  }
  return Outcome::Completed;
}

}  // namespace cnut
