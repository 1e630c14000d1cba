// The text of every opcode, one case each, in the order of the opcode groups, and of the
// pieces their operands become.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "generator/byte_words.h"
#include "generator/opcode_text.h"

namespace cnut {
namespace {

constexpr std::uint8_t kNoValue = 255;  // in arg0: no result, or no value
constexpr std::uint32_t kNoBase = 0xFFFFFFFF;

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

// Writes the escaped text at `out`, in room for kMostBytesPerInputByte bytes a byte of it,
// and returns the end. Out of line: inlined, its word loop makes the text of every literal
// dearer, not only of strings.
[[gnu::noinline]] char* writeEscaped(char* out, std::string_view text) {
  // Every byte with an escape is one of these, or below a carriage return.
  auto clean = [](auto word) {
    return !hasByteBelow(word, '\r' + 1) && !hasByte(word, '"') && !hasByte(word, '\\');
  };
  return copyWords(out, text, clean, [](char* to, char c) { return escapeByte(to, c); });
}

// A quoted text longer than one part: the quotes and each escaped part in room of their own.
[[gnu::noinline]] char* writeLongEscaped(TextOutput& out, char* at, std::string_view text) {
  at = out.reserve(at, 1);
  *at++ = '"';
  at = pattern::writeInParts(out, at, text.size(), kMostBytesPerInputByte,
                             [&](char* to, std::uint64_t first, std::size_t count) {
                               return writeEscaped(
                                   to, text.substr(static_cast<std::size_t>(first), count));
                             });
  at = out.reserve(at, 1);
  *at++ = '"';
  return at;
}

// The arguments of a call: `count` slots from `first`, joined with ", ".
struct ArgumentSlots {
  std::uint32_t first;
  std::uint32_t count;

  char* write(TextOutput& out, char* at) const {
    if (count == 0) return at;
    at = pattern::write(out, at, FMT_COMPILE("stack[{}]"), first);
    for (std::uint32_t k = 1; k < count; ++k) {
      at = pattern::write(out, at, FMT_COMPILE(", stack[{}]"), first + k);
    }
    return at;
  }
};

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
  if (ins.arg3 != 0) {
    t.line(FMT_COMPILE("stack[{}] = (stack[{}] {} {});"), ins.arg0, ins.arg2, op,
           LiteralField{t.function, ins.arg1});
  } else {
    putBinary(t, op);
  }
}

// The second line of a slot store or slot creation that also delivers the value.
void putStoredValue(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (ins.arg0 == kNoValue) return;
  t.line(FMT_COMPILE("stack[{}] = stack[{}][stack[{}]];"), ins.arg0, ins.arg1, ins.arg2);
}

// A jump's goto line, at the function's level or, inside a conditional block, one deeper.
void putGoto(const Translation& t, std::uint32_t level, std::uint32_t target) {
  t.out.line(level, FMT_COMPILE("goto label{};"), target);
}

// The indented goto and the closing brace that end every conditional block.
void putGotoAndClose(const Translation& t) {
  putGoto(t, t.level + 1, jumpTargets(t.instruction, t.index).at[0]);
  t.line(FMT_COMPILE("}}"));
}

// The short-circuit operators keep the deciding value and leave the expression.
void putShortCircuit(const Translation& t, std::string_view test) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("if ({}stack[{}]) {{"), test, ins.arg2);
  t.innerLine(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg0, ins.arg2);
  putGotoAndClose(t);
}

void putNulls(const Translation& t) {
  const Instruction& ins = t.instruction;
  // A compiler never clears more slots than the function has; a larger count only asks
  // for an absurd number of lines.
  if (ins.arg1 > t.function.stackSize) {
    t.line(FMT_COMPILE("// malformed op: {:3} {:3} {:3} {:3} {:3}"), ins.op, ins.arg0, ins.arg1,
           ins.arg2, ins.arg3);
    return;
  }
  if (ins.arg1 == 0) t.emptyEntry();
  for (std::uint32_t k = 0; k < ins.arg1; ++k) {
    if (k > 0) t.out.checkpoint();
    t.line(FMT_COMPILE("stack[{}] = null;"), ins.arg0 + k);
  }
}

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

void putAppend(const Translation& t) {
  const Instruction& ins = t.instruction;
  constexpr auto kAppend = FMT_COMPILE("stack[{}].append({});");
  switch (ins.arg2) {
    case 0: t.line(FMT_COMPILE("stack[{}].append(stack[{}]);"), ins.arg0, ins.arg1); break;
    case 1: t.line(kAppend, ins.arg0, LiteralField{t.function, ins.arg1}); break;
    case 2: t.line(kAppend, ins.arg0, ins.arg1); break;
    case 3:
      t.line(FMT_COMPILE("stack[{}].append({:.6f});"), ins.arg0, floatFromBits(ins.arg1));
      break;
    case 4: t.line(kAppend, ins.arg0, truthText(ins.arg1 != 0)); break;
    default: break;  // an unknown kind abandons the instruction
  }
}

void putNewClassSlot(const Translation& t) {
  const Instruction& ins = t.instruction;
  t.line(FMT_COMPILE("stack[{}].newSlotA(stack[{}], stack[{}]);"), ins.arg1, ins.arg2, ins.arg3);
  if (ins.arg0 & 1) {
    // The attribute sits in the slot just below the key.
    t.line(FMT_COMPILE("stack[{}][stack[{}]].setAttribute(stack[{}]);"), ins.arg1, ins.arg2,
           static_cast<std::uint32_t>(ins.arg2) - 1);
  }
  t.line(FMT_COMPILE("stack[{}][stack[{}]].setStatic({});"), ins.arg1, ins.arg2,
         truthText((ins.arg0 & 2) != 0));
}

void putForeach(const Translation& t) {
  const Instruction& ins = t.instruction;
  const std::uint32_t key = ins.arg2;
  const JumpTargets targets = jumpTargets(ins, t.index);
  t.line(FMT_COMPILE("if (stack[{0}], stack[{1}], stack[{2}] = next(stack[{3}], stack[{2}])) {{"),
         key, key + 1, key + 2, ins.arg0);
  putGoto(t, t.level + 1, targets.at[0]);
  t.line(FMT_COMPILE("}} else {{"));
  putGoto(t, t.level + 1, targets.at[1]);
  t.line(FMT_COMPILE("}}"));
}

// Opcodes past the last one have no translation: the console hears of them, and the text
// keeps a comment line with the instruction's fields.
void putUnknown(const Translation& t) {
  const Instruction& ins = t.instruction;
  t.out.consoleLine(
      fmt::format(FMT_COMPILE("Error: squirrel reverse compile(op = {}).\n"), ins.op));
  t.line(FMT_COMPILE("// unknown op: {:3} {:3} {:3} {:3} {:3}"), ins.op, ins.arg0, ins.arg1,
         ins.arg2, ins.arg3);
}

// The text of opcode `Op`; any value past the last opcode stands for them all.
template <unsigned Op>
void translateOpcode(const Translation& t) {
  const Instruction& ins = t.instruction;
  switch (Op) {
    // Loads, moves and outer variables.
    case OP_LINE: t.line(FMT_COMPILE("// line {}"), ins.arg1); break;
    case OP_LOAD:
      t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, LiteralField{t.function, ins.arg1});
      break;
    case OP_LOADINT: t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, ins.arg1); break;
    case OP_LOADFLOAT:
      t.line(FMT_COMPILE("stack[{}] = {:.6f};"), ins.arg0, floatFromBits(ins.arg1));
      break;
    case OP_DLOAD:
      t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, LiteralField{t.function, ins.arg1});
      t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg2, LiteralField{t.function, ins.arg3});
      break;
    case OP_MOVE: t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg0, ins.arg1); break;
    case OP_LOADNULLS: putNulls(t); break;
    case OP_LOADROOT: t.line(FMT_COMPILE("stack[{}] = getroottable();"), ins.arg0); break;
    case OP_LOADBOOL:
      t.line(FMT_COMPILE("stack[{}] = {};"), ins.arg0, truthText(ins.arg1 != 0));
      break;
    case OP_DMOVE:
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg0, ins.arg1);
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg2, ins.arg3);
      break;
    case OP_SETOUTER:
      if (ins.arg0 != kNoValue) {
        t.line(FMT_COMPILE("stack[{}] = setOuter({}, stack[{}]);"), ins.arg0,
               OuterNameField{t.function, ins.arg1}, ins.arg2);
      } else {
        t.line(FMT_COMPILE("setOuter({}, stack[{}]);"), OuterNameField{t.function, ins.arg1},
               ins.arg2);
      }
      break;
    case OP_GETOUTER:
      t.line(FMT_COMPILE("stack[{}] = getOuter({});"), ins.arg0,
             OuterNameField{t.function, ins.arg1});
      break;

    // Slot access and operators. A call's object is copied first; the member is then read
    // from the copy.
    case OP_PREPCALL:
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg3, ins.arg2);
      t.line(FMT_COMPILE("stack[{}] = stack[{}][stack[{}]];"), ins.arg0, ins.arg3, ins.arg1);
      break;
    case OP_PREPCALLK:
      t.line(FMT_COMPILE("stack[{}] = stack[{}];"), ins.arg3, ins.arg2);
      t.line(FMT_COMPILE("stack[{}] = stack[{}][{}];"), ins.arg0, ins.arg3,
             LiteralField{t.function, ins.arg1});
      break;
    case OP_GETK:
      t.line(FMT_COMPILE("stack[{}] = stack[{}][{}];"), ins.arg0, ins.arg2,
             LiteralField{t.function, ins.arg1});
      break;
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
    case OP_EQ: putEquality(t, "=="); break;
    case OP_NE: putEquality(t, "!="); break;
    case OP_ADD: putBinary(t, "+"); break;
    case OP_SUB: putBinary(t, "-"); break;
    case OP_MUL: putBinary(t, "*"); break;
    case OP_DIV: putBinary(t, "/"); break;
    case OP_MOD: putBinary(t, "%"); break;
    case OP_BITW:
      if (const auto op = bitwiseOperator(ins.arg3)) putBinary(t, *op);
      break;
    case OP_CMP:
      if (const auto op = comparisonOperator(ins.arg3)) putBinary(t, *op);
      break;
    case OP_EXISTS: putBinary(t, "in"); break;
    case OP_INSTANCEOF: putBinary(t, "instanceof"); break;
    case OP_NEG: putUnary(t, "-", ""); break;
    case OP_NOT: putUnary(t, "!", ""); break;
    case OP_BWNOT: putUnary(t, "~", ""); break;
    case OP_CLONE: putUnary(t, "clone(", ")"); break;
    case OP_TYPEOF: putUnary(t, "typeof(", ")"); break;

    // Compound assignment and increments. A step other than 1 or -1 abandons.
    case OP_COMPARITH:
      t.line(FMT_COMPILE("stack[{0}] = (stack[{1}][stack[{2}]] = (stack[{1}][stack[{2}]] {3} "
                         "stack[{4}]));"),
             ins.arg0, ins.arg1 >> 16, ins.arg2, compoundOperator(ins.arg3), ins.arg1 & 0xFFFF);
      break;
    case OP_INC:
      if (const auto op = stepOperator(ins.arg3)) {
        t.line(FMT_COMPILE("stack[{}] = ({}stack[{}][stack[{}]]);"), ins.arg0, *op, ins.arg1,
               ins.arg2);
      }
      break;
    case OP_INCL:
      if (const auto op = stepOperator(ins.arg3)) {
        t.line(FMT_COMPILE("stack[{}] = ({}stack[{}]);"), ins.arg0, *op, ins.arg1);
      }
      break;
    case OP_PINC:
      if (const auto op = stepOperator(ins.arg3)) {
        t.line(FMT_COMPILE("stack[{}] = (stack[{}][stack[{}]]{});"), ins.arg0, ins.arg1, ins.arg2,
               *op);
      }
      break;
    case OP_PINCL:
      if (const auto op = stepOperator(ins.arg3)) {
        t.line(FMT_COMPILE("stack[{}] = (stack[{}]{});"), ins.arg0, ins.arg1, *op);
      }
      break;

    // Jumps and conditional blocks. A comparison code without operator abandons.
    case OP_JMP: putGoto(t, t.level, jumpTargets(ins, t.index).at[0]); break;
    case OP_JCMP:
      if (const auto op = comparisonOperator(ins.arg3)) {
        t.line(FMT_COMPILE("if (!(stack[{}] {} stack[{}])) {{"), ins.arg2, *op, ins.arg0);
        putGotoAndClose(t);
      }
      break;
    case OP_JZ:
      t.line(FMT_COMPILE("if (!stack[{}]) {{"), ins.arg0);
      putGotoAndClose(t);
      break;
    case OP_AND: putShortCircuit(t, "!"); break;
    case OP_OR: putShortCircuit(t, ""); break;

    // Calls, returns and generators.
    case OP_TAILCALL:
    case OP_CALL:
      if (ins.arg0 != kNoValue) {
        t.line(FMT_COMPILE("stack[{}] = stack[{}]({});"), ins.arg0, ins.arg1,
               ArgumentSlots{ins.arg2, ins.arg3});
      } else {
        t.line(FMT_COMPILE("stack[{}]({});"), ins.arg1, ArgumentSlots{ins.arg2, ins.arg3});
      }
      break;
    case OP_RETURN:
      if (ins.arg0 != kNoValue) {
        t.line(FMT_COMPILE("return stack[{}];"), ins.arg1);
      } else {
        t.line(FMT_COMPILE("return;"));
      }
      break;
    case OP_YIELD:
      t.line(FMT_COMPILE("stackSave({});"), ins.arg2);
      if (ins.arg0 != kNoValue) {
        t.line(FMT_COMPILE("yield stack[{}];"), ins.arg1);
      } else {
        t.line(FMT_COMPILE("yield;"));
      }
      break;
    case OP_RESUME: t.line(FMT_COMPILE("resume stack[{}];"), ins.arg0); break;

    // Closures: the nested function in full.
    case OP_CLOSURE: translateClosure(t); break;

    // Tables, arrays and classes.
    case OP_NEWOBJ: putNewObject(t); break;
    case OP_APPENDARRAY: putAppend(t); break;
    case OP_NEWSLOTA: putNewClassSlot(t); break;
    case OP_GETBASE: t.line(FMT_COMPILE("stack[{}] = base;"), ins.arg0); break;

    // Iteration, exceptions and outer closing.
    case OP_FOREACH: putForeach(t); break;
    case OP_POSTFOREACH: t.line(FMT_COMPILE("// POST_FOREACH")); break;
    case OP_PUSHTRAP:
      t.line(FMT_COMPILE("pushStoreExceptionStackIndex({});"), ins.arg0);
      t.line(FMT_COMPILE("pushExceptionCatchLabel(label{});"), jumpTargets(ins, t.index).at[0]);
      break;
    case OP_POPTRAP:
      if (ins.arg0 == 0) t.emptyEntry();
      for (unsigned k = 0; k < ins.arg0; ++k) t.line(FMT_COMPILE("popException;"));
      break;
    case OP_THROW: t.line(FMT_COMPILE("throw(stack[{}]);"), ins.arg0); break;
    case OP_CLOSE: t.line(FMT_COMPILE("closeOuters({});"), ins.arg1); break;

    default: putUnknown(t); break;
  }
}

template <std::size_t... Op>
constexpr std::array<Translator, 256> translators(std::index_sequence<Op...>) {
  std::array<Translator, 256> table{};
  for (Translator& translator : table) translator = translateOpcode<kOpcodeCount>;
  ((table[Op] = translateOpcode<Op>), ...);
  return table;
}

}  // namespace

// Each opcode gets a function of its own, made from the switch above with `Op` fixed, and
// an instruction goes to its opcode's through this table: one switch on `ins.op` costs more,
// as the single function no longer has each line written inline (bench/README.md).
const std::array<Translator, 256> kTranslators =
    translators(std::make_index_sequence<kOpcodeCount>{});

char* LiteralField::write(TextOutput& out, char* at) const {
  if (index >= function.literals.size()) return BadIndex{"literal", index}.write(out, at);
  const Literal& literal = function.literals[index];
  switch (literal.kind()) {
    case Literal::Kind::kText: {
      const std::string_view text = literal.text();
      if (text.size() > pattern::kInputBytesPerPart) return writeLongEscaped(out, at, text);
      at = out.reserve(at, kMostBytesPerInputByte * text.size() + 2);  // and the quotes
      *at++ = '"';
      at = writeEscaped(at, text);
      *at++ = '"';
      return at;
    }
    case Literal::Kind::kInteger:
      // Like every other integer of the text: unsigned, without quotes.
      return pattern::write(out, at, FMT_COMPILE("{}"), literal.integer());
    case Literal::Kind::kFloat: break;
  }
  // Like a float loaded inline.
  return pattern::write(out, at, FMT_COMPILE("{:.6f}"), literal.floating());
}

}  // namespace cnut
