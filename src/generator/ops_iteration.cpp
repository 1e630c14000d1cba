// Iteration, exceptions and outer closing.
#include "generator/jump_targets.h"
#include "generator/translation.h"

namespace cnut {

template <Opcode Op>
void translateIterationAndExceptions(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (Op) {
    case OP_FOREACH: {
      // arg2 is the first of three slots in a row: key, value and iteration state. With arg2 4 and
      // arg0 2 the test reads stack[4], stack[5], stack[6] = next(stack[2], stack[6]), so the
      // state slot is both input and result.
      const std::uint32_t key = ins.arg2;
      t.line(
          FMT_COMPILE("if (stack[{0}], stack[{1}], stack[{2}] = next(stack[{3}], stack[{2}])) {{"),
          key, key + 1, key + 2, ins.arg0);
      // Both branches jump, so nothing falls through to the next instruction's text: success
      // enters the body, and the else branch takes the target that arg1 gives.
      t.innerLine(FMT_COMPILE("goto label{};"), foreachBodyTarget(t.index));
      t.textLine("} else {");
      t.innerLine(FMT_COMPILE("goto label{};"), jumpTarget(t.index, ins.arg1));
      t.textLine("}");
      break;
    }
    case OP_POSTFOREACH: t.textLine("// POST_FOREACH"); break;
    // One instruction makes two lines: arg0 goes with the exception stack index, while arg1 is a
    // jump operand resolved to a label as for the loop exit.
    case OP_PUSHTRAP:
      t.line(FMT_COMPILE("pushStoreExceptionStackIndex({});"), ins.arg0);
      t.line(FMT_COMPILE("pushExceptionCatchLabel(label{});"), jumpTarget(t.index, ins.arg1));
      break;
    case OP_POPTRAP:
      // A count of zero makes the loop write nothing, so the entry is marked as empty instead. A
      // count of 2 writes two lines.
      if (ins.arg0 == 0) t.emptyEntry();
      for (unsigned k = 0; k < ins.arg0; ++k) t.textLine("popException;");
      break;
    case OP_THROW: t.line(FMT_COMPILE("throw(stack[{}]);"), ins.arg0); break;
    case OP_CLOSE: t.line(FMT_COMPILE("closeOuters({});"), ins.arg1); break;
    default: break;  // not an opcode of this group
  }
}

// The template body is visible only in this source file, so other files link against these
// instantiations. A new opcode needs both a case and a line here.
template void translateIterationAndExceptions<OP_FOREACH>(const Translation&);
template void translateIterationAndExceptions<OP_POSTFOREACH>(const Translation&);
template void translateIterationAndExceptions<OP_PUSHTRAP>(const Translation&);
template void translateIterationAndExceptions<OP_POPTRAP>(const Translation&);
template void translateIterationAndExceptions<OP_THROW>(const Translation&);
template void translateIterationAndExceptions<OP_CLOSE>(const Translation&);

}  // namespace cnut
