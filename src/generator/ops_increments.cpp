// Compound assignment and increments: opcodes 35-39.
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

std::optional<std::string_view> stepOperator(std::uint8_t step) {
  switch (step) {
    case 1: return "++";
    case 255: return "--";
    default: return std::nullopt;
  }
}

}  // namespace

Outcome translateIncrements(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (ins.op == 35) {
    t.line(FMT_COMPILE("stack[{0}] = (stack[{1}][stack[{2}]] = (stack[{1}][stack[{2}]] {3} "
                       "stack[{4}]));"),
           ins.arg0, ins.arg1 >> 16, ins.arg2, compoundOperator(ins.arg3), ins.arg1 & 0xFFFF);
    return Outcome::Completed;
  }
  auto op = stepOperator(ins.arg3);
  if (!op) return Outcome::Abandoned;
  switch (ins.op) {
    case 36:
      t.line(FMT_COMPILE("stack[{}] = ({}stack[{}][stack[{}]]);"), ins.arg0, *op, ins.arg1,
             ins.arg2);
      break;
    case 37: t.line(FMT_COMPILE("stack[{}] = ({}stack[{}]);"), ins.arg0, *op, ins.arg1); break;
    case 38:
      t.line(FMT_COMPILE("stack[{}] = (stack[{}][stack[{}]]{});"), ins.arg0, ins.arg1, ins.arg2,
             *op);
      break;
    case 39: t.line(FMT_COMPILE("stack[{}] = (stack[{}]{});"), ins.arg0, ins.arg1, *op); break;
  }
  return Outcome::Completed;
}

}  // namespace cnut
