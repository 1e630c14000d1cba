// Slot access and operators: opcodes 7-9, 11-22, 40-42, 45-47, 53, 54.
#include "generator/translation.h"

namespace cnut {
namespace {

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
  if (ins.arg0 == 255) return;
  t.indent();
  t.line(FMT_COMPILE("stack[{}] = stack[{}][stack[{}]];"), ins.arg0, ins.arg1, ins.arg2);
}

void putBinary(const Translation& t, std::string_view op) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("stack[{}] = (stack[{}] {} stack[{}]);"), ins.arg0, ins.arg2, op, ins.arg1);
}

void putUnary(const Translation& t, std::string_view prefix, std::string_view suffix) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("stack[{}] = {}stack[{}]{};"), ins.arg0, prefix, ins.arg1, suffix);
}

void putEquality(const Translation& t, std::string_view op) {
  const Instruction& ins = t.instruction;
  t.put(FMT_COMPILE("stack[{}] = (stack[{}] {} "), ins.arg0, ins.arg2, op);
  if (ins.arg3 != 0) {
    appendLiteral(t.out, t.function, ins.arg1);
  } else {
    t.put(FMT_COMPILE("stack[{}]"), ins.arg1);
  }
  t.textLine(");");
}

}  // namespace

Outcome translateSlotsAndOperators(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (ins.op) {
    case 7:
    case 8:
      // The object is copied first; the member is then read from the copy.
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg3, ins.arg2);
      t.indent();
      t.put(FMT_COMPILE("stack[{}] = stack[{}]["), ins.arg0, ins.arg3);
      if (ins.op == 7) {
        t.put(FMT_COMPILE("stack[{}]"), ins.arg1);
      } else {
        appendLiteral(t.out, t.function, ins.arg1);
      }
      t.textLine("];");
      break;
    case 9:
      t.put(FMT_COMPILE("stack[{}] = stack[{}]["), ins.arg0, ins.arg2);
      appendLiteral(t.out, t.function, ins.arg1);
      t.textLine("];");
      break;
    case 11:
      t.line(FMT_COMPILE("stack[{}].newSlot(stack[{}], stack[{}]);"), ins.arg1, ins.arg2, ins.arg3);
      putStoredValue(t);
      break;
    case 12: t.line(FMT_COMPILE("stack[{}].delete(stack[{}]);"), ins.arg1, ins.arg2); break;
    case 13:
      t.line(FMT_COMPILE("stack[{}][stack[{}]] = stack[{}];"), ins.arg1, ins.arg2, ins.arg3);
      putStoredValue(t);
      break;
    case 14:
      t.line(FMT_COMPILE("stack[{}] = stack[{}][stack[{}]];"), ins.arg0, ins.arg1, ins.arg2);
      break;
    case 15: putEquality(t, "=="); break;
    case 16: putEquality(t, "!="); break;
    case 17: putBinary(t, "+"); break;
    case 18: putBinary(t, "-"); break;
    case 19: putBinary(t, "*"); break;
    case 20: putBinary(t, "/"); break;
    case 21: putBinary(t, "%"); break;
    case 22:
    case 40: {
      auto op = ins.op == 22 ? bitwiseOperator(ins.arg3) : comparisonOperator(ins.arg3);
      if (!op) return Outcome::Abandoned;
      putBinary(t, *op);
      break;
    }
    case 41: putBinary(t, "in"); break;
    case 42: putBinary(t, "instanceof"); break;
    case 45: putUnary(t, "-", ""); break;
    case 46: putUnary(t, "!", ""); break;
    case 47: putUnary(t, "~", ""); break;
    case 53: putUnary(t, "clone(", ")"); break;
    case 54: putUnary(t, "typeof(", ")"); break;
  }
  return Outcome::Completed;
}

}  // namespace cnut
