// Compound assignment and increments.
#include "generator/translation.h"

namespace cnut {
namespace {

// An unknown character code leaves the operator's place empty rather than dropping the line.
std::string_view compoundOperator(std::uint8_t code) {
  switch (code) {
    case '%': return "%";
    case '*': return "*";
    case '+': return "+";
    case '-': return "-";
    case '/': return "/";
    default: return "";
  }
}

// The step is an unsigned byte, so 255 is the bit pattern of -1 and gives the decrement. Other
// values, zero included, give no operator.
std::optional<std::string_view> stepOperator(std::uint8_t step) {
  switch (step) {
    case 1: return "++";
    case 255: return "--";
    default: return std::nullopt;
  }
}

}  // namespace

template <Opcode Op>
void translateIncrements(const Translation& t) {
  const Instruction& ins = t.instruction;
  // This opcode leaves before `stepOperator` because its arg3 is an operator character, not a
  // step: '+' is 43, which would be dropped as an unknown step.
  if (Op == OP_COMPARITH) {
    // arg1 packs two slots, the container in the high half and the operand in the low half. With
    // arg0 1, arg1 0x00020005, arg2 3 and '+', the line is stack[1] = (stack[2][stack[3]] =
    // (stack[2][stack[3]] + stack[5]));
    t.line(FMT_COMPILE("stack[{0}] = (stack[{1}][stack[{2}]] = (stack[{1}][stack[{2}]] {3} "
                       "stack[{4}]));"),
           ins.arg0, ins.arg1 >> 16, ins.arg2, compoundOperator(ins.arg3), ins.arg1 & 0xFFFF);
    return;
  }
  auto op = stepOperator(ins.arg3);
  // An unknown step writes no line at all, unlike an unknown compound operator.
  if (!op) return;
  switch (Op) {
    case OP_INC:
      t.line(FMT_COMPILE("stack[{}] = ({}stack[{}][stack[{}]]);"), ins.arg0, *op, ins.arg1,
             ins.arg2);
      break;
    case OP_INCL: t.line(FMT_COMPILE("stack[{}] = ({}stack[{}]);"), ins.arg0, *op, ins.arg1); break;
    // The postfix forms put the operator after the operand, so the line reads as yielding the old
    // value.
    case OP_PINC:
      t.line(FMT_COMPILE("stack[{}] = (stack[{}][stack[{}]]{});"), ins.arg0, ins.arg1, ins.arg2,
             *op);
      break;
    case OP_PINCL:
      t.line(FMT_COMPILE("stack[{}] = (stack[{}]{});"), ins.arg0, ins.arg1, *op);
      break;
    default: break;  // not an opcode of this group
  }
}

template void translateIncrements<OP_COMPARITH>(const Translation&);
template void translateIncrements<OP_INC>(const Translation&);
template void translateIncrements<OP_INCL>(const Translation&);
template void translateIncrements<OP_PINC>(const Translation&);
template void translateIncrements<OP_PINCL>(const Translation&);

}  // namespace cnut
