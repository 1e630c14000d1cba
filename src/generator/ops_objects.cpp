// Tables, arrays and classes.
#include "generator/translation.h"

namespace cnut {
namespace {

// The arg1 value that marks a class without a base. Zero could not serve, as it is a valid slot
// number.
constexpr std::uint32_t kNoBase = 0xFFFFFFFF;

// arg3 picks the kind of object: table, array or class. arg1 is read only for a class: arg3 2,
// arg0 4 and arg1 1 give stack[4] = class extends stack[1] {};
void putNewObject(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (ins.arg3) {
    case 0: t.line(FMT_COMPILE("stack[{}] = {{}};"), ins.arg0); break;
    case 1: t.line(FMT_COMPILE("stack[{}] = [];"), ins.arg0); break;
    case 2:
      if (ins.arg1 != kNoBase) {
        t.line(FMT_COMPILE("stack[{}] = class extends stack[{}] {{}};"), ins.arg0, ins.arg1);
      } else {
        t.line(FMT_COMPILE("stack[{}] = class {{}};"), ins.arg0);
      }
      break;
    // Unknown kinds keep the bare assignment.
    default: t.line(FMT_COMPILE("stack[{}] = ;"), ins.arg0); break;
  }
}

// arg2 tells how arg1 is to be read: as a slot, a literal index, an integer, float bits or a truth
// value. The same arg1 0x3F800000 prints as 1065353216 for kind 2, 1.000000 for kind 3 and true
// for kind 4.
void putAppend(const Translation& t) {
  const Instruction& ins = t.instruction;
  // Unknown kinds write no line, unlike unknown kinds of new object.
  if (ins.arg2 > 4) return;
  // Shared by the kinds whose value needs no further formatting. A slot needs stack[] around it
  // and a float its fixed precision, so those have patterns of their own.
  constexpr auto kAppend = FMT_COMPILE("stack[{}].append({});");
  switch (ins.arg2) {
    case 0: t.line(FMT_COMPILE("stack[{}].append(stack[{}]);"), ins.arg0, ins.arg1); break;
    case 1: t.line(kAppend, ins.arg0, t.literal(ins.arg1)); break;
    case 2: t.line(kAppend, ins.arg0, ins.arg1); break;
    case 3:
      t.line(FMT_COMPILE("stack[{}].append({:.6f});"), ins.arg0, floatFromBits(ins.arg1));
      break;
    case 4: t.line(kAppend, ins.arg0, truthText(ins.arg1 != 0)); break;
  }
}

// arg0 holds flags here, not a destination: bit 0 for an attribute, bit 1 for static. With arg0 3,
// arg1 1, arg2 5 and arg3 6 the lines create the member from stack[5] and stack[6], set its
// attribute from stack[4] and set static to true. Creation comes first because the later lines
// look the member up by its key.
void putNewClassSlot(const Translation& t) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("stack[{}].newSlotA(stack[{}], stack[{}]);"), ins.arg1, ins.arg2, ins.arg3);
  if (ins.arg0 & 1) {
    // The attribute sits in the slot just below the key.
    t.line(FMT_COMPILE("stack[{}][stack[{}]].setAttribute(stack[{}]);"), ins.arg1, ins.arg2,
           static_cast<std::uint32_t>(ins.arg2) - 1);
  }
  // Written for false as well, so a member takes two lines, or three with an attribute.
  t.line(FMT_COMPILE("stack[{}][stack[{}]].setStatic({});"), ins.arg1, ins.arg2,
         truthText((ins.arg0 & 2) != 0));
}

}  // namespace

template <Opcode Op>
void translateObjects(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (Op) {
    case OP_NEWOBJ: putNewObject(t); break;
    case OP_APPENDARRAY: putAppend(t); break;
    case OP_NEWSLOTA: putNewClassSlot(t); break;
    case OP_GETBASE: t.line(FMT_COMPILE("stack[{}] = base;"), ins.arg0); break;
    default: break;  // not an opcode of this group
  }
}

// The other source files can use only the opcodes instantiated here.
template void translateObjects<OP_NEWOBJ>(const Translation&);
template void translateObjects<OP_APPENDARRAY>(const Translation&);
template void translateObjects<OP_NEWSLOTA>(const Translation&);
template void translateObjects<OP_GETBASE>(const Translation&);

}  // namespace cnut
