#include <array>
#include <cstddef>
#include <utility>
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
  if (const Console& console = t.out.console()) {
    console.print(fmt::format(FMT_COMPILE("Error: squirrel reverse compile(op = {}).\n"), ins.op));
  }
  t.line(FMT_COMPILE("// unknown op: {:3} {:3} {:3} {:3} {:3}"), ins.op, ins.arg0, ins.arg1,
         ins.arg2, ins.arg3);
}

template <Opcode Op, Opcode... Group>
inline constexpr bool kOneOf = ((Op == Group) || ...);

// The translation of opcode `Index`, by its group.
template <std::size_t Index>
constexpr Translator translatorOf() {
  constexpr auto op = static_cast<Opcode>(Index);
  if constexpr (kOneOf<op, OP_LINE, OP_LOAD, OP_LOADINT, OP_LOADFLOAT, OP_DLOAD, OP_MOVE,
                       OP_LOADNULLS, OP_LOADROOT, OP_LOADBOOL, OP_DMOVE, OP_SETOUTER,
                       OP_GETOUTER>) {
    return translateLoadsAndOuters<op>;
  } else if constexpr (kOneOf<op, OP_PREPCALL, OP_PREPCALLK, OP_GETK, OP_NEWSLOT, OP_DELETE, OP_SET,
                              OP_GET, OP_EQ, OP_NE, OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_MOD, OP_BITW,
                              OP_CMP, OP_EXISTS, OP_INSTANCEOF, OP_NEG, OP_NOT, OP_BWNOT, OP_CLONE,
                              OP_TYPEOF>) {
    return translateSlotsAndOperators<op>;
  } else if constexpr (kOneOf<op, OP_COMPARITH, OP_INC, OP_INCL, OP_PINC, OP_PINCL>) {
    return translateIncrements<op>;
  } else if constexpr (kOneOf<op, OP_JMP, OP_JCMP, OP_JZ, OP_AND, OP_OR>) {
    return translateJumps<op>;
  } else if constexpr (kOneOf<op, OP_TAILCALL, OP_CALL, OP_RETURN, OP_YIELD, OP_RESUME>) {
    return translateCalls<op>;
  } else if constexpr (op == OP_CLOSURE) {
    return translateClosure;
  } else if constexpr (kOneOf<op, OP_NEWOBJ, OP_APPENDARRAY, OP_NEWSLOTA, OP_GETBASE>) {
    return translateObjects<op>;
  } else if constexpr (kOneOf<op, OP_FOREACH, OP_POSTFOREACH, OP_PUSHTRAP, OP_POPTRAP, OP_THROW,
                              OP_CLOSE>) {
    return translateIterationAndExceptions<op>;
  } else {
    static_assert(Index != Index, "every opcode from 0 to 60 needs a translation");
  }
}

// A translator for every value of the opcode byte: one of its own for each opcode, the
// unknown one past the last. Each opcode's is a function of its own, which costs less to
// call than one that chooses among the opcodes of a group.
template <std::size_t... Index>
constexpr std::array<Translator, 256> dispatchTable(std::index_sequence<Index...>) {
  std::array<Translator, 256> table{};
  for (Translator& translator : table) translator = translateUnknown;
  ((table[Index] = translatorOf<Index>()), ...);
  return table;
}

constexpr std::array<Translator, 256> kDispatch =
    dispatchTable(std::make_index_sequence<kOpcodeCount>{});

// Appends a mark for each instruction of `function` that a jump names.
void markLabelTargets(const FunctionPrototype& function, LabelMarks& marks) {
  const auto& instructions = function.instructions;
  const std::uint32_t count = static_cast<std::uint32_t>(instructions.size());
  // Bytes rather than bits: each is tested once per instruction.
  const std::size_t base = marks.size();
  marks.resize(base + count);
  const std::array<bool, 256>& jumping = jumpingOpcodes();
  std::uint32_t i = 0;
  for (const Instruction ins : instructions) {
    if (jumping[ins.op]) {
      visitJumpTargets(ins, i, [&](std::uint32_t target) {
        if (target < count) marks[base + target] = true;
      });
    }
    ++i;
  }
}

// The entries of instructions [first, last), whose label marks start at `marks[base]`.
// Nested functions put theirs after the end of `nestedMarks`, which may be `marks` itself.
void writeEntries(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
                  const LabelMarks& marks, std::size_t base, BodyRange range,
                  LabelMarks& nestedMarks) {
  Translation translation{function, level, out, nestedMarks, {}};
  const auto& instructions = function.instructions;
  for (std::uint32_t i = range.first; i < range.last; ++i) {
    const Instruction ins = instructions[i];
    if (marks[base + i]) out.line(FMT_COMPILE("label{}:"), i);
    translation.instruction = ins;
    translation.index = i;
    kDispatch[ins.op](translation);
    out.checkpoint();
  }
}

}  // namespace

void writeBody(TextOutput& out, const FunctionPrototype& function, std::uint32_t level,
               LabelMarks& labelMarks) {
  // Targets are known from the instructions alone, so label lines can go out in one pass.
  // The marks of nested functions go after these and are gone again when their body is
  // written.
  const std::size_t base = labelMarks.size();
  markLabelTargets(function, labelMarks);
  const auto count = static_cast<std::uint32_t>(function.instructions.size());
  writeEntries(out, function, level, labelMarks, base, BodyRange{0, count}, labelMarks);
  labelMarks.resize(base);
}

SplitBody splitBody(const FunctionPrototype& root, std::uint64_t weight) {
  // Instructions of a nested function and of everything nested in it, each counted once:
  // the text a closure prints grows with them.
  auto instructionsUnder = [](const FunctionPrototype& function, auto& self) -> std::uint64_t {
    std::uint64_t total = function.instructions.size();
    for (const FunctionPrototype& nested : function.functions) total += self(nested, self);
    return total;
  };
  constexpr std::uint64_t kNotCounted = ~std::uint64_t{0};
  std::vector<std::uint64_t> nestedWeight(root.functions.size(), kNotCounted);

  SplitBody body;
  markLabelTargets(root, body.marks);
  const auto count = static_cast<std::uint32_t>(root.instructions.size());
  std::uint64_t gathered = 0;
  std::uint32_t first = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const Instruction ins = root.instructions[i];
    gathered += 1;
    if (ins.op == OP_CLOSURE && ins.arg1 < nestedWeight.size()) {
      std::uint64_t& nested = nestedWeight[ins.arg1];
      if (nested == kNotCounted) {
        nested = instructionsUnder(root.functions[ins.arg1], instructionsUnder);
      }
      gathered += nested;
    }
    if (gathered >= weight || i + 1 == count) {
      body.ranges.push_back(BodyRange{first, i + 1});
      first = i + 1;
      gathered = 0;
    }
  }
  return body;
}

void writeBodyRange(TextOutput& out, const FunctionPrototype& root, const SplitBody& body,
                    std::size_t range, LabelMarks& nestedMarks) {
  writeEntries(out, root, 0, body.marks, 0, body.ranges[range], nestedMarks);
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
