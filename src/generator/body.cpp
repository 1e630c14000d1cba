#include <array>
#include <vector>

#include "generator/document.h"
#include "generator/jump_targets.h"
#include "generator/translation.h"

namespace cnut {
namespace {

// Opcodes past the last one have no translation: the console hears of them, and the text
// keeps a comment line with the instruction's fields.
void translateUnknown(const Translation& t) {
  const Instruction& ins = t.instruction;
  if (std::FILE* console = t.out.console()) {
    fmt::print(console, FMT_COMPILE("Error: squirrel reverse compile(op = {}).\n"), ins.op);
  }
  t.line(FMT_COMPILE("// unknown op: {:3} {:3} {:3} {:3} {:3}"), ins.op, ins.arg0, ins.arg1,
         ins.arg2, ins.arg3);
}

// A translator for every value of the opcode byte: those from kOpcodeCount up have none of
// their own.
struct DispatchTable {
  std::array<Translator, 256> translators{};
  // Kept beside the pointers: comparing a function address with null is not a constant
  // expression under the sanitizers, so the completeness check cannot look at them.
  std::array<bool, kOpcodeCount> assigned{};
};

constexpr DispatchTable kDispatch = [] {
  DispatchTable table;
  for (Translator& translator : table.translators) translator = translateUnknown;
  auto assign = [&table](std::initializer_list<Opcode> ops, Translator translator) {
    for (Opcode op : ops) {
      table.translators[op] = translator;
      table.assigned[op] = true;
    }
  };
  assign({OP_LINE, OP_LOAD, OP_LOADINT, OP_LOADFLOAT, OP_DLOAD, OP_MOVE, OP_LOADNULLS, OP_LOADROOT,
          OP_LOADBOOL, OP_DMOVE, OP_SETOUTER, OP_GETOUTER},
         translateLoadsAndOuters);
  assign({OP_PREPCALL, OP_PREPCALLK,  OP_GETK, OP_NEWSLOT, OP_DELETE, OP_SET,   OP_GET,   OP_EQ,
          OP_NE,       OP_ADD,        OP_SUB,  OP_MUL,     OP_DIV,    OP_MOD,   OP_BITW,  OP_CMP,
          OP_EXISTS,   OP_INSTANCEOF, OP_NEG,  OP_NOT,     OP_BWNOT,  OP_CLONE, OP_TYPEOF},
         translateSlotsAndOperators);
  assign({OP_COMPARITH, OP_INC, OP_INCL, OP_PINC, OP_PINCL}, translateIncrements);
  assign({OP_JMP, OP_JCMP, OP_JZ, OP_AND, OP_OR}, translateJumps);
  assign({OP_TAILCALL, OP_CALL, OP_RETURN, OP_YIELD, OP_RESUME}, translateCalls);
  assign({OP_CLOSURE}, translateClosure);
  assign({OP_NEWOBJ, OP_APPENDARRAY, OP_NEWSLOTA, OP_GETBASE}, translateObjects);
  assign({OP_FOREACH, OP_POSTFOREACH, OP_PUSHTRAP, OP_POPTRAP, OP_THROW, OP_CLOSE},
         translateIterationAndExceptions);
  return table;
}();

static_assert(
    [] {
      for (bool assigned : kDispatch.assigned) {
        if (!assigned) return false;
      }
      return true;
    }(),
    "every opcode from 0 to 60 needs a translation");

}  // namespace

void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
               LabelMarks& labelMarks) {
  const auto& instructions = function.instructions;
  const std::uint32_t count = static_cast<std::uint32_t>(instructions.size());

  // Targets are known from the instructions alone, so label lines can go out in one pass.
  // Bytes rather than bits: each is tested once per instruction. The marks of nested
  // functions go after these and are gone again when their body is written.
  const std::size_t base = labelMarks.size();
  labelMarks.resize(base + count);
  const std::array<bool, 256>& jumping = jumpingOpcodes();
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!jumping[instructions[i].op]) continue;
    visitJumpTargets(instructions[i], i, [&](std::uint32_t target) {
      if (target < count) labelMarks[base + target] = true;
    });
  }

  Translation translation{function, level, out, labelMarks, {}};
  for (std::uint32_t i = 0; i < count; ++i) {
    if (labelMarks[base + i]) out.line(FMT_COMPILE("label{}:"), i);
    translation.instruction = instructions[i];
    translation.index = i;
    kDispatch.translators[translation.instruction.op](translation);
    out.checkpoint();
  }
  labelMarks.resize(base);
}

void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level) {
  LabelMarks labelMarks;
  writeBody(out, function, level, labelMarks);
}

std::string bodyText(const FunctionPrototype& function, std::uint32_t level) {
  TextOutput out;
  writeBody(out, function, level);
  return out.take();
}

void writeSource(TextOutput& out, const FunctionPrototype& root) {
  writeHeader(out, root, 0);
  writeBody(out, root, 0);
  out.finish();
}

std::string sourceText(const FunctionPrototype& root) {
  TextOutput out;
  writeSource(out, root);
  return out.take();
}

}  // namespace cnut
