// Calls, returns and generators.
#include "generator/translation.h"

namespace cnut {
namespace {

// In `arg0` this means there is no result slot or, for return and yield, no value; the value's own
// slot is in `arg1`.
constexpr std::uint8_t kNoValue = 255;

// The arguments of a call: `count` slots from `first`, joined with ", ".
struct ArgumentSlots {
  std::uint32_t first;
  std::uint32_t count;

  // Counts the separator for each argument, though the first is written without one; no arguments
  // need no room.
  std::size_t bound() const { return count * pattern::bound(kNext, first); }
  char* write(char* out) const {
    // Without this exit a call with no arguments would still name slot `first`. With first 3 and
    // count 2 the text is "stack[3], stack[4]".
    if (count == 0) return out;
    out = pattern::write(out, FMT_COMPILE("stack[{}]"), first);
    for (std::uint32_t k = 1; k < count; ++k) out = pattern::write(out, kNext, first + k);
    return out;
  }

 private:
  static constexpr auto kNext = FMT_COMPILE(", stack[{}]");
};

}  // namespace

template <Opcode Op>
void translateCalls(const Translation& t) {
  const Instruction& ins = t.instruction;
  // `Op` is fixed per instantiation, so each one keeps a single case.
  switch (Op) {
    case OP_TAILCALL:
    case OP_CALL: {
      const ArgumentSlots arguments{ins.arg2, ins.arg3};
      if (ins.arg0 != kNoValue) {
        t.line(FMT_COMPILE("stack[{}] = stack[{}]({});"), ins.arg0, ins.arg1, arguments);
      } else {
        t.line(FMT_COMPILE("stack[{}]({});"), ins.arg1, arguments);
      }
      break;
    }
    case OP_RETURN:
      if (ins.arg0 != kNoValue) {
        t.line(FMT_COMPILE("return stack[{}];"), ins.arg1);
      } else {
        t.textLine("return;");
      }
      break;
    case OP_YIELD:
      // Both forms of yield put this line first.
      t.line(FMT_COMPILE("stackSave({});"), ins.arg2);
      if (ins.arg0 != kNoValue) {
        t.line(FMT_COMPILE("yield stack[{}];"), ins.arg1);
      } else {
        t.textLine("yield;");
      }
      break;
    case OP_RESUME: t.line(FMT_COMPILE("resume stack[{}];"), ins.arg0); break;
    default: break;  // not an opcode of this group
  }
}

// The template's body is in this source file, so other files can link only to the instantiations
// listed here; a new case above needs its own line.
template void translateCalls<OP_TAILCALL>(const Translation&);
template void translateCalls<OP_CALL>(const Translation&);
template void translateCalls<OP_RETURN>(const Translation&);
template void translateCalls<OP_YIELD>(const Translation&);
template void translateCalls<OP_RESUME>(const Translation&);

}  // namespace cnut
