// Slot access and operators.
#include "generator/translation.h"

namespace cnut {
namespace {

// Code 1 has no operator, so it ends like the codes above 6: without a value, and the caller
// writes no line.
std::optional<std::string_view> bitwiseOperator(std::uint8_t code) {
  switch (code) {
    case 0: return "&";
    case 2: return "|";
    case 3: return "^";
    case 4: return "<<";
    case 5: return ">>";
    case 6: return ">>>";
    default: return std::nullopt;
  }
}

// The second line of a slot store or slot creation that also delivers the value.
void putStoredValue(const Translation& t) {
  const Instruction& ins = t.instruction;
  // 255 means that no slot wants the value, and the store stays a single line.
  if (ins.arg0 == 255) return;
  // The value is read back from the container, not copied from arg3. A store with arg0 7, arg1 1,
  // arg2 2 and arg3 3 gives stack[1][stack[2]] = stack[3]; and then stack[7] = stack[1][stack[2]];
  t.line(FMT_COMPILE("stack[{}] = stack[{}][stack[{}]];"), ins.arg0, ins.arg1, ins.arg2);
}

// The left operand is arg2 and the right one arg1, against their numeric order. Swapping them
// would change every operator that is not commutative: arg0 3, arg1 1, arg2 2 and "-" give
// stack[3] = (stack[2] - stack[1]);
void putBinary(const Translation& t, std::string_view op) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("stack[{}] = (stack[{}] {} stack[{}]);"), ins.arg0, ins.arg2, op, ins.arg1);
}

// Prefix and suffix are set against the operand without spaces, so a sign and a call form share
// one pattern: "clone(" and ")" give stack[0] = clone(stack[1]);
void putUnary(const Translation& t, std::string_view prefix, std::string_view suffix) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("stack[{}] = {}stack[{}]{};"), ins.arg0, prefix, ins.arg1, suffix);
}

// arg3 is a flag here: nonzero makes arg1 a literal index, zero makes it a slot. The left operand
// is the slot in arg2 either way, as in `putBinary`.
void putEquality(const Translation& t, std::string_view op) {
  const Instruction& ins = t.instruction;
  if (ins.arg3 != 0) {
    t.line(FMT_COMPILE("stack[{}] = (stack[{}] {} {});"), ins.arg0, ins.arg2, op,
           t.literal(ins.arg1));
  } else {
    t.line(FMT_COMPILE("stack[{}] = (stack[{}] {} stack[{}]);"), ins.arg0, ins.arg2, op, ins.arg1);
  }
}

}  // namespace

template <Opcode Op>
void translateSlotsAndOperators(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (Op) {
    // The copy keeps the object available when the member overwrites its slot. With arg0 4, arg1
    // 2, arg2 4 and arg3 5 the lines are stack[5] = stack[4]; and stack[4] = stack[5][stack[2]];
    // so the object survives in slot 5.
    case OP_PREPCALL:
    case OP_PREPCALLK:
      // The object is copied first; the member is then read from the copy.
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg3, ins.arg2);
      // The two opcodes differ only in the key: a slot for the first, a literal index for the
      // second.
      if (Op == OP_PREPCALL) {
        t.line(FMT_COMPILE("stack[{}] = stack[{}][stack[{}]];"), ins.arg0, ins.arg3, ins.arg1);
      } else {
        t.line(FMT_COMPILE("stack[{}] = stack[{}][{}];"), ins.arg0, ins.arg3, t.literal(ins.arg1));
      }
      break;
    // The object is in arg2 and the key in arg1, the reverse of OP_GET, where arg1 is the object
    // and arg2 the key's slot.
    case OP_GETK:
      t.line(FMT_COMPILE("stack[{}] = stack[{}][{}];"), ins.arg0, ins.arg2, t.literal(ins.arg1));
      break;
    // The slot must be created before `putStoredValue` reads it back, so the order of these two
    // lines is fixed. The same holds for OP_SET.
    case OP_NEWSLOT:
      t.line(FMT_COMPILE("stack[{}].newSlot(stack[{}], stack[{}]);"), ins.arg1, ins.arg2, ins.arg3);
      putStoredValue(t);
      break;
    case OP_DELETE: t.line(FMT_COMPILE("stack[{}].delete(stack[{}]);"), ins.arg1, ins.arg2); break;
    case OP_SET:
      t.line(FMT_COMPILE("stack[{}][stack[{}]] = stack[{}];"), ins.arg1, ins.arg2, ins.arg3);
      putStoredValue(t);
      break;
    case OP_GET:
      t.line(FMT_COMPILE("stack[{}] = stack[{}][stack[{}]];"), ins.arg0, ins.arg1, ins.arg2);
      break;
    // Equality does not go through `putBinary` because its right side may be a literal.
    case OP_EQ: putEquality(t, "=="); break;
    case OP_NE: putEquality(t, "!="); break;
    case OP_ADD: putBinary(t, "+"); break;
    case OP_SUB: putBinary(t, "-"); break;
    case OP_MUL: putBinary(t, "*"); break;
    case OP_DIV: putBinary(t, "/"); break;
    case OP_MOD: putBinary(t, "%"); break;
    case OP_BITW:
    case OP_CMP: {
      // Both opcodes keep the operator's code in arg3, but the tables differ: code 3 is "^" for
      // the bitwise opcode and "<" for the comparison.
      auto op = Op == OP_BITW ? bitwiseOperator(ins.arg3) : comparisonOperator(ins.arg3);
      // An unknown code leaves before anything is written, so no half-made line appears.
      if (!op) return;
      putBinary(t, *op);
      break;
    }
    // The operand order of `putBinary` puts the key from arg2 before "in" and the container from
    // arg1 after it.
    case OP_EXISTS: putBinary(t, "in"); break;
    case OP_INSTANCEOF: putBinary(t, "instanceof"); break;
    case OP_NEG: putUnary(t, "-", ""); break;
    case OP_NOT: putUnary(t, "!", ""); break;
    case OP_BWNOT: putUnary(t, "~", ""); break;
    // The opening parenthesis travels in the prefix and the closing one in the suffix, so the two
    // strings must be changed together.
    case OP_CLONE: putUnary(t, "clone(", ")"); break;
    case OP_TYPEOF: putUnary(t, "typeof(", ")"); break;
    default: break;  // not an opcode of this group
  }
}

// The template is defined only in this source file, so an opcode missing from this list would fail
// to link where another file uses it. The shared cases still need one line per opcode.
template void translateSlotsAndOperators<OP_PREPCALL>(const Translation&);
template void translateSlotsAndOperators<OP_PREPCALLK>(const Translation&);
template void translateSlotsAndOperators<OP_GETK>(const Translation&);
template void translateSlotsAndOperators<OP_NEWSLOT>(const Translation&);
template void translateSlotsAndOperators<OP_DELETE>(const Translation&);
template void translateSlotsAndOperators<OP_SET>(const Translation&);
template void translateSlotsAndOperators<OP_GET>(const Translation&);
template void translateSlotsAndOperators<OP_EQ>(const Translation&);
template void translateSlotsAndOperators<OP_NE>(const Translation&);
template void translateSlotsAndOperators<OP_ADD>(const Translation&);
template void translateSlotsAndOperators<OP_SUB>(const Translation&);
template void translateSlotsAndOperators<OP_MUL>(const Translation&);
template void translateSlotsAndOperators<OP_DIV>(const Translation&);
template void translateSlotsAndOperators<OP_MOD>(const Translation&);
template void translateSlotsAndOperators<OP_BITW>(const Translation&);
template void translateSlotsAndOperators<OP_CMP>(const Translation&);
template void translateSlotsAndOperators<OP_EXISTS>(const Translation&);
template void translateSlotsAndOperators<OP_INSTANCEOF>(const Translation&);
template void translateSlotsAndOperators<OP_NEG>(const Translation&);
template void translateSlotsAndOperators<OP_NOT>(const Translation&);
template void translateSlotsAndOperators<OP_BWNOT>(const Translation&);
template void translateSlotsAndOperators<OP_CLONE>(const Translation&);
template void translateSlotsAndOperators<OP_TYPEOF>(const Translation&);

}  // namespace cnut
