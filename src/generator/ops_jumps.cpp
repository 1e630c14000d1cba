// Jumps and conditional blocks.
#include "generator/jump_targets.h"
#include "generator/translation.h"

namespace cnut {
namespace {

// The indented goto and the closing brace that end every conditional block.
void putGotoAndClose(const Translation& t, std::uint32_t target) {
  t.innerLine(FMT_COMPILE("goto label{};"), target);
  t.textLine("}");
}

// The short-circuit operators keep the deciding value and leave the expression.
void putShortCircuit(const Translation& t, std::string_view test) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("if ({}stack[{}]) {{"), test, ins.arg2);
  t.innerLine(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg0, ins.arg2);
  putGotoAndClose(t, jumpTarget(t.index, ins.arg1));
}

}  // namespace

template <Opcode Op>
void translateJumps(const Translation& t) {
  const Instruction& ins = t.instruction;
  const std::uint32_t target = jumpTarget(t.index, ins.arg1);
  switch (Op) {
    case OP_JMP: t.line(FMT_COMPILE("goto label{};"), target); break;
    case OP_JCMP: {
      auto op = comparisonOperator(ins.arg3);
      if (!op) return;
      t.line(FMT_COMPILE("if (!(stack[{}] {} stack[{}])) {{"), ins.arg2, *op, ins.arg0);
      putGotoAndClose(t, target);
      break;
    }
    case OP_JZ:
      t.line(FMT_COMPILE("if (!stack[{}]) {{"), ins.arg0);
      putGotoAndClose(t, target);
      break;
    case OP_AND: putShortCircuit(t, "!"); break;
    case OP_OR: putShortCircuit(t, ""); break;
    default: break;  // not an opcode of this group
  }
}

template void translateJumps<OP_JMP>(const Translation&);
template void translateJumps<OP_JCMP>(const Translation&);
template void translateJumps<OP_JZ>(const Translation&);
template void translateJumps<OP_AND>(const Translation&);
template void translateJumps<OP_OR>(const Translation&);

}  // namespace cnut
