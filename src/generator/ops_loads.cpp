// Loads, moves and outer variables.
#include "generator/translation.h"

namespace cnut {
namespace {

// Shared by the single and the double load. `literal` is an index into the function's literals,
// not the value itself.
void putLiteralLoad(const Translation& t, std::uint8_t slot, std::uint32_t literal) {
  t.line(FMT_COMPILE("stack[{}] = {};"), slot, t.literal(literal));
}

// Writes one line per cleared slot, counting up from arg0: arg0 3 and arg1 2 give stack[3] = null;
// and then stack[4] = null;
void putNulls(const Translation& t) {
  const Instruction& ins = t.instruction;
  // A compiler never clears more slots than the function has; a larger count only asks
  // for an absurd number of lines.
  if (ins.arg1 > t.function.stackSize) {
    // The whole instruction becomes one comment line with its raw operands, each padded to three
    // characters, so it stays visible in the text.
    t.line(FMT_COMPILE("// malformed op: {:3} {:3} {:3} {:3} {:3}"), ins.op, ins.arg0, ins.arg1,
           ins.arg2, ins.arg3);
    return;
  }
  // Without a slot to clear the loop writes nothing, so the entry is marked as empty.
  if (ins.arg1 == 0) t.emptyEntry();
  for (std::uint32_t k = 0; k < ins.arg1; ++k) {
    // One instruction can write many lines, so the size limit is enforced and full pieces are
    // handed on between them too. The first round is skipped, so a line has always been written
    // since the previous checkpoint in this loop.
    if (k > 0) t.out.checkpoint();
    t.line(FMT_COMPILE("stack[{}] = null;"), ins.arg0 + k);
  }
}

}  // namespace

template <Opcode Op>
void translateLoadsAndOuters(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (Op) {
    case OP_LINE: t.line(FMT_COMPILE("// line {}"), ins.arg1); break;
    case OP_LOAD: putLiteralLoad(t, ins.arg0, ins.arg1); break;
    case OP_LOADINT: t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, ins.arg1); break;
    // arg1 holds the bits of the float, so they are reinterpreted, not converted: 0x3F800000
    // prints as 1.000000.
    case OP_LOADFLOAT:
      t.line(FMT_COMPILE("stack[{}] = {:.6f};"), ins.arg0, floatFromBits(ins.arg1));
      break;
    // Two independent loads in one instruction: arg0 and arg2 are the slots, arg1 and arg3 their
    // literal indexes.
    case OP_DLOAD:
      putLiteralLoad(t, ins.arg0, ins.arg1);
      putLiteralLoad(t, ins.arg2, ins.arg3);
      break;
    case OP_MOVE: t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg0, ins.arg1); break;
    case OP_LOADNULLS: putNulls(t); break;
    case OP_LOADROOT: t.line(FMT_COMPILE("stack[{}] = getroottable();"), ins.arg0); break;
    // Any nonzero arg1 counts as true.
    case OP_LOADBOOL:
      t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, truthText(ins.arg1 != 0));
      break;
    // The order of the lines matters when the moves overlap: if arg3 equals arg0, the second line
    // reads the value that the first has just stored.
    case OP_DMOVE:
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg0, ins.arg1);
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg2, ins.arg3);
      break;
    case OP_SETOUTER:
      // A destination of 255 means that no slot receives the result, so the call stands alone as a
      // statement.
      if (ins.arg0 != 255) {
        t.line(FMT_COMPILE("stack[{}] = setOuter({}, stack[{}]);"), ins.arg0, t.outerName(ins.arg1),
               ins.arg2);
      } else {
        t.line(FMT_COMPILE("setOuter({}, stack[{}]);"), t.outerName(ins.arg1), ins.arg2);
      }
      break;
    case OP_GETOUTER:
      t.line(FMT_COMPILE("stack[{}] = getOuter({});"), ins.arg0, t.outerName(ins.arg1));
      break;
    default: break;  // not an opcode of this group
  }
}

// Callers in other source files link against these instantiations, as the template body is visible
// only here. Each opcode handled above needs its line.
template void translateLoadsAndOuters<OP_LINE>(const Translation&);
template void translateLoadsAndOuters<OP_LOAD>(const Translation&);
template void translateLoadsAndOuters<OP_LOADINT>(const Translation&);
template void translateLoadsAndOuters<OP_LOADFLOAT>(const Translation&);
template void translateLoadsAndOuters<OP_DLOAD>(const Translation&);
template void translateLoadsAndOuters<OP_MOVE>(const Translation&);
template void translateLoadsAndOuters<OP_LOADNULLS>(const Translation&);
template void translateLoadsAndOuters<OP_LOADROOT>(const Translation&);
template void translateLoadsAndOuters<OP_LOADBOOL>(const Translation&);
template void translateLoadsAndOuters<OP_DMOVE>(const Translation&);
template void translateLoadsAndOuters<OP_SETOUTER>(const Translation&);
template void translateLoadsAndOuters<OP_GETOUTER>(const Translation&);

}  // namespace cnut
