// Tables, arrays and classes.
#include "generator/translation.h"

namespace cnut {
namespace {

constexpr std::uint32_t kNoBase = 0xFFFFFFFF;

void putNewObject(const Translation& t) {
  const Instruction& ins = t.instruction;
  t.put(FMT_COMPILE("stack[{}] = "), ins.arg0);
  switch (ins.arg3) {
    case 0: t.append("{}"); break;
    case 1: t.append("[]"); break;
    case 2:
      t.append("class");
      if (ins.arg1 != kNoBase) t.put(FMT_COMPILE(" extends stack[{}]"), ins.arg1);
      t.append(" {}");
      break;
    default: break;  // unknown kinds keep the bare assignment
  }
  t.textLine(";");
}

Outcome putAppend(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (ins.arg2 > 4) return Outcome::Abandoned;
  t.put(FMT_COMPILE("stack[{}].append("), ins.arg0);
  switch (ins.arg2) {
    case 0: t.put(FMT_COMPILE("stack[{}]"), ins.arg1); break;
    case 1: appendLiteral(t.out, t.function, ins.arg1); break;
    case 2: t.put(FMT_COMPILE("{}"), ins.arg1); break;
    case 3: t.put(FMT_COMPILE("{:.6f}"), static_cast<double>(floatFromBits(ins.arg1))); break;
    case 4: t.append(truthText(ins.arg1 != 0)); break;
  }
  t.textLine(");");
  return Outcome::Completed;
}

void putNewClassSlot(const Translation& t) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("stack[{}].newSlotA(stack[{}], stack[{}]);"), ins.arg1, ins.arg2, ins.arg3);
  if (ins.arg0 & 1) {
    t.indent();
    // The attribute sits in the slot just below the key.
    t.line(FMT_COMPILE("stack[{}][stack[{}]].setAttribute(stack[{}]);"), ins.arg1, ins.arg2,
           static_cast<std::uint32_t>(ins.arg2) - 1);
  }
  t.indent();
  t.line(FMT_COMPILE("stack[{}][stack[{}]].setStatic({});"), ins.arg1, ins.arg2,
         truthText((ins.arg0 & 2) != 0));
}

}  // namespace

Outcome translateObjects(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (ins.op) {
    case OP_NEWOBJ: putNewObject(t); break;
    case OP_APPENDARRAY: return putAppend(t);
    case OP_NEWSLOTA: putNewClassSlot(t); break;
    case OP_GETBASE: t.line(FMT_COMPILE("stack[{}] = base;"), ins.arg0); break;
  }
  return Outcome::Completed;
}

}  // namespace cnut
