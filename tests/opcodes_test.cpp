// Opcode translations 0 to 60, seen through the body of a function described in code and
// read back by the program's reader.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "generator/function_text.h"
#include "generator/text_output.h"
#include "support/closure_encoder.h"
#include "support/prototype_description.h"
#include "support/stored_tree.h"
#include "support/text_forms.h"

namespace cnut {
namespace {

using testing::floatBits;
using testing::op;
using testing::PrototypeDescription;

// The body of the tree the reader makes of `function`: the generator runs on the views the
// program reads.
std::string bodyText(const PrototypeDescription& function, std::uint32_t level) {
  // The tree stays in a local so that it lives through the generator's call. The qualified name
  // matters: inside this unnamed namespace a plain bodyText finds this helper first, while
  // cnut::bodyText names the function declared directly in cnut.
  const testing::StoredTree tree = testing::treeOf(function);
  return cnut::bodyText(*tree, level);
}

// All 32 bits set: the word a stored -1 has. As a slot, number or table index it is expected to
// print as 4294967295, so rows using it show that argument words are read as unsigned.
constexpr std::uint32_t kMinusOne = 0xFFFFFFFF;

// Builds a negative jump offset as the unsigned word that holds it. Unsigned subtraction wraps
// modulo 2^32, so minus(4) is 4294967292, and adding it to an index steps four back.
std::uint32_t minus(std::uint32_t n) {
  return 0u - n;
}

// One row of an opcode table: the instruction alone in a function, translated at `level`.
struct Case {
  // Printed when the row fails; it takes no part in the translation.
  const char* what;
  // Runs at index 0, since expectCases gives the function no other instruction. A jump's text
  // would depend on that index, which is why jumps use PlacedCase.
  Instruction instruction;
  // Each level adds two blanks before a statement, but none before a label line.
  std::uint32_t level;
  // The complete body, with indentation and final newline. An empty string means that the
  // instruction is abandoned and leaves not even its indentation.
  std::string expected;
};

// Instructions that the translation gives up keep their index but leave no text, which
// places an instruction at a chosen index without adding lines around it.
Instruction abandonedFiller() {
  // Operator code 1 is a gap in the table of opcode 22, so the translation drops the instruction.
  // BitwiseOperatorsAndTheirGaps checks that gap; if it ever gained a text, the tests that build
  // on this filler would show extra lines.
  return op(22, 0, 0, 0, 1);
}

// Takes the description by value, so a shared context keeps its literals, outer values and stack
// size for the next row while only this copy's instructions are replaced.
PrototypeDescription withCode(PrototypeDescription function, std::vector<Instruction> code) {
  function.instructions = std::move(code);
  return function;
}

// A function whose instruction `index` is `ins`, all earlier ones being abandoned fillers.
PrototypeDescription placedAt(std::uint32_t index, const Instruction& ins) {
  // With index 2 the vector starts as two fillers and `ins` is pushed as the third element, which
  // is index 2. The description is otherwise default, so such rows can't rely on literals or
  // nested functions.
  std::vector<Instruction> code(index, abandonedFiller());
  code.push_back(ins);
  return withCode({}, std::move(code));
}

// Puts each instruction alone into a fresh copy of the context, so rows can't influence one
// another. The check is EXPECT, not ASSERT, so a failing row still lets the later ones run.
void expectCases(const PrototypeDescription& context, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The opcode is widened to int for the message because a byte-sized integer would be streamed
    // as a character.
    EXPECT_EQ(bodyText(withCode(context, {c.instruction}), c.level), c.expected)
        << c.what << " (op " << int{c.instruction.op} << ", level " << c.level << ")";
  }
}

// A row for instructions whose text depends on their own index: jumps and their targets.
struct PlacedCase {
  const char* what;
  // Number of fillers placed in front. A relative jump counts from the instruction after it, so
  // its target is index + 1 + offset.
  std::uint32_t index;
  Instruction instruction;
  std::uint32_t level;
  std::string expected;
};

// The tested instruction is the last one in its function. A forward target therefore lies past the
// end and gets a goto but no label line; only a target at or before the instruction itself
// produces a label.
void expectPlacedCases(const std::vector<PlacedCase>& cases) {
  for (const PlacedCase& c : cases) {
    EXPECT_EQ(bodyText(placedAt(c.index, c.instruction), c.level), c.expected)
        << c.what << " (op " << int{c.instruction.op} << " at " << c.index << ")";
  }
}

// Loads, moves and outer variables

PrototypeDescription loadsContext() {
  PrototypeDescription f;
  // The third literal holds a quote, a backslash, a newline and a tab, the characters whose
  // escaping the rows check. With three entries, index 3 is the first one out of range.
  f.literals = {"print", "x", "q\"b\\s\n\t"};
  // The second name has a quote and a backslash because outer names, unlike string literals, are
  // expected to print unescaped. Index 2 is the first one past this table.
  f.outerValues = {{0, 1, "count"}, {1, 2, "we\"ird\\name"}};
  // Large enough for a run of nulls to pass slot 255, and the bound for its count: the table
  // expects a count of 301 to be reported as malformed.
  f.stackSize = 300;
  return f;
}

// Runs the load instructions as one function, so it also shows that their lines follow one another
// in order. The run op(24, 5, 2) fills slots 5 and 6, and arg0 255 in the setOuter instruction
// drops the assignment in front of it.
TEST(LoadOpcodes, WorkedExampleAtLevelOne) {
  PrototypeDescription f;
  f.literals = {"print", "x"};
  f.outerValues = {{0, 0, "count"}};
  f.stackSize = 10;
  f.instructions = {op(4, 2, 0, 3, 1),         op(24, 5, 2),      op(26, 7, 1),
                    op(3, 8, floatBits(1.5f)), op(31, 255, 0, 7), op(32, 9, 0)};
  EXPECT_EQ(bodyText(f, 1),
            "  stack[2] = \"print\";\n"
            "  stack[3] = \"x\";\n"
            "  stack[5] = null;\n"
            "  stack[6] = null;\n"
            "  stack[7] = true;\n"
            "  stack[8] = 1.500000;\n"
            "  setOuter(\"count\", stack[7]);\n"
            "  stack[9] = getOuter(\"count\");\n");
}

// A bad literal or outer index doesn't drop the instruction: a placeholder takes the value's place
// and the rest of the line stays. The two halves of a double load are looked up separately, so one
// can fail while the other prints its literal.
TEST(LoadOpcodes, Table) {
  // Arg0 255 means "no result" for the setOuter opcode 31 only; in the load and move rows it is
  // the ordinary slot 255. Slot 0 is a real result too, so a test for non-zero in place of a
  // comparison with 255 would lose it. The rows with 254 and three nulls show that slot numbers
  // are not cut to a byte: they run 254, 255, 256.
  expectCases(
      loadsContext(),
      {
          {"line marker", op(0, 0, 42), 0, "// line 42\n"},
          {"line ignores other fields", op(0, 9, kMinusOne, 8, 7), 1, "  // line 4294967295\n"},
          {"literal", op(1, 3, 0), 0, "stack[3] = \"print\";\n"},
          {"literal escaped", op(1, 255, 2), 0, "stack[255] = \"q\\\"b\\\\s\\n\\t\";\n"},
          {"literal past table", op(1, 3, 3), 0, "stack[3] = <literal 3 out of range>;\n"},
          {"literal far past table", op(1, 3, kMinusOne), 0,
           "stack[3] = <literal 4294967295 out of range>;\n"},
          {"integer", op(2, 0, 5), 0, "stack[0] = 5;\n"},
          {"integer -1 unsigned", op(2, 1, kMinusOne), 0, "stack[1] = 4294967295;\n"},
          {"integer -2 unsigned", op(2, 1, minus(2)), 0, "stack[1] = 4294967294;\n"},
          {"double load", op(4, 2, 0, 3, 1), 0, "stack[2] = \"print\";\nstack[3] = \"x\";\n"},
          {"double load level 2", op(4, 2, 1, 3, 0), 2,
           "    stack[2] = \"x\";\n    stack[3] = \"print\";\n"},
          {"double load second past table", op(4, 2, 0, 3, 7), 0,
           "stack[2] = \"print\";\nstack[3] = <literal 7 out of range>;\n"},
          {"double load first past table", op(4, 2, 9, 3, 1), 1,
           "  stack[2] = <literal 9 out of range>;\n  stack[3] = \"x\";\n"},
          {"move", op(10, 1, 2), 0, "stack[1] = stack[2];\n"},
          {"move from slot -1", op(10, 1, kMinusOne), 0, "stack[1] = stack[4294967295];\n"},
          {"nulls", op(24, 5, 2), 0, "stack[5] = null;\nstack[6] = null;\n"},
          {"nulls past 255", op(24, 254, 3), 0,
           "stack[254] = null;\nstack[255] = null;\nstack[256] = null;\n"},
          {"nulls level 2", op(24, 0, 2), 2, "    stack[0] = null;\n    stack[1] = null;\n"},
          {"no nulls leaves the indentation alone", op(24, 5, 0), 2, "    "},
          {"no nulls at level 0", op(24, 5, 0), 0, ""},
          {"nulls beyond the stack size", op(24, 5, 301), 1,
           "  // malformed op:  24   5 301   0   0\n"},
          {"nulls count -1", op(24, 200, kMinusOne, 3, 4), 0,
           "// malformed op:  24 200 4294967295   3   4\n"},
          {"root table", op(25, 4), 0, "stack[4] = getroottable();\n"},
          {"bool true", op(26, 7, 1), 0, "stack[7] = true;\n"},
          {"bool false", op(26, 7, 0), 0, "stack[7] = false;\n"},
          {"bool any non-zero", op(26, 7, 2), 0, "stack[7] = true;\n"},
          {"bool negative", op(26, 7, kMinusOne), 0, "stack[7] = true;\n"},
          {"bool high bit only", op(26, 7, 0x80000000), 0, "stack[7] = true;\n"},
          {"double move", op(27, 1, 2, 3, 4), 0, "stack[1] = stack[2];\nstack[3] = stack[4];\n"},
          {"double move level 2", op(27, 255, 254, 253, 252), 2,
           "    stack[255] = stack[254];\n    stack[253] = stack[252];\n"},
          {"set outer, no result", op(31, 255, 0, 7), 0, "setOuter(\"count\", stack[7]);\n"},
          {"set outer into slot 0", op(31, 0, 0, 7), 0,
           "stack[0] = setOuter(\"count\", stack[7]);\n"},
          {"set outer into slot 254", op(31, 254, 0, 7), 0,
           "stack[254] = setOuter(\"count\", stack[7]);\n"},
          {"outer name unescaped", op(31, 255, 1, 3), 0,
           "setOuter(\"we\"ird\\name\", stack[3]);\n"},
          {"set outer past table", op(31, 255, 5, 3), 0,
           "setOuter(<outer 5 out of range>, stack[3]);\n"},
          {"set outer past table with result", op(31, 1, 2, 3), 0,
           "stack[1] = setOuter(<outer 2 out of range>, stack[3]);\n"},
          {"get outer", op(32, 9, 0), 0, "stack[9] = getOuter(\"count\");\n"},
          {"get outer name unescaped", op(32, 9, 1), 1,
           "  stack[9] = getOuter(\"we\"ird\\name\");\n"},
          {"get outer past table", op(32, 9, kMinusOne), 0,
           "stack[9] = getOuter(<outer 4294967295 out of range>);\n"},
      });
}

// The limit applies to the count and not to the last slot reached. With a stack size of 4, four
// nulls from slot 1 are written, up to slot 4, while a count of 5 turns the whole instruction into
// one malformed line with its raw fields.
TEST(LoadOpcodes, NullCountUpToTheStackSize) {
  PrototypeDescription f;
  f.stackSize = 4;
  f.instructions = {op(24, 1, 4), op(24, 1, 5)};
  EXPECT_EQ(bodyText(f, 1),
            "  stack[1] = null;\n"
            "  stack[2] = null;\n"
            "  stack[3] = null;\n"
            "  stack[4] = null;\n"
            "  // malformed op:  24   1   5   0   0\n");
}

// Indentation is written before the run and newlines come with its entries, so a count of 0 leaves
// two blanks and no line end. The jump at index 1 has offset -1 and so targets 1 + 1 - 1 = 1,
// itself, which puts a label right after those blanks. The last run leaves its blanks at the end
// of the text.
TEST(LoadOpcodes, EmptyNullRunJoinsTheNextLine) {
  PrototypeDescription f;
  f.stackSize = 8;
  f.instructions = {op(24, 3, 0), op(28, 0, minus(1)), op(24, 3, 0)};
  // The empty run leaves its indentation, the label line follows on that same line.
  EXPECT_EQ(bodyText(f, 1), "  label1:\n  goto label1;\n  ");
}

// Slot access and operators

PrototypeDescription operatorsContext() {
  PrototypeDescription f;
  // The quote in the second literal shows that escaping also applies when a literal is used as a
  // key or an operand. Index 2 is the first one out of range.
  f.literals = {"print", "a\"b"};
  return f;
}

// Opcodes 7 and 8 each give two lines: the object is copied first and the lookup then goes through
// the copy. In op(7, 5, 6, 2, 7) slot 2 is copied to slot 7, and slot 5 receives
// stack[7][stack[6]].
TEST(OperatorOpcodes, WorkedExampleAtLevelZero) {
  PrototypeDescription f;
  f.literals = {"print"};
  // Arg3 has a different role in each of these: a target slot for 7 and 8, the stored value for
  // 13, a literal flag for 15 and 16, and an operator code for 22.
  f.instructions = {op(7, 5, 6, 2, 7),  op(8, 3, 0, 1, 4), op(13, 9, 1, 2, 3), op(15, 4, 0, 5, 1),
                    op(16, 4, 6, 5, 0), op(21, 4, 6, 5),   op(22, 4, 6, 5, 4)};
  EXPECT_EQ(bodyText(f, 0),
            "stack[7] = stack[2];\n"
            "stack[5] = stack[7][stack[6]];\n"
            "stack[4] = stack[1];\n"
            "stack[3] = stack[4][\"print\"];\n"
            "stack[1][stack[2]] = stack[3];\n"
            "stack[9] = stack[1][stack[2]];\n"
            "stack[4] = (stack[5] == \"print\");\n"
            "stack[4] = (stack[5] != stack[6]);\n"
            "stack[4] = (stack[5] % stack[6]);\n"
            "stack[4] = (stack[5] << stack[6]);\n");
}

// The new-slot and set instructions store first and then read the value back into arg0, unless
// arg0 is 255, in which case the second line is left out. Slot 0 still gets its read-back. Delete
// prints no result whatever arg0 holds.
TEST(OperatorOpcodes, SlotAccessTable) {
  // Argument order differs between the lookups: opcode 14 takes the object from arg1 and the key
  // from arg2, while opcode 9 has the literal key in arg1 and the object in arg2. For "in" and
  // "instanceof", arg2 stands on the left and arg1 on the right, so swapping them would reverse
  // the meaning.
  expectCases(
      operatorsContext(),
      {
          {"prepcall", op(7, 5, 6, 2, 7), 0,
           "stack[7] = stack[2];\nstack[5] = stack[7][stack[6]];\n"},
          {"prepcall level 2", op(7, 5, 6, 2, 7), 2,
           "    stack[7] = stack[2];\n    stack[5] = stack[7][stack[6]];\n"},
          {"prepcall key -1", op(7, 0, kMinusOne, 1, 2), 0,
           "stack[2] = stack[1];\nstack[0] = stack[2][stack[4294967295]];\n"},
          {"prepcallk", op(8, 3, 0, 1, 4), 0,
           "stack[4] = stack[1];\nstack[3] = stack[4][\"print\"];\n"},
          {"prepcallk level 2 escaped", op(8, 3, 1, 1, 4), 2,
           "    stack[4] = stack[1];\n    stack[3] = stack[4][\"a\\\"b\"];\n"},
          {"prepcallk past table", op(8, 3, 7, 1, 4), 0,
           "stack[4] = stack[1];\nstack[3] = stack[4][<literal 7 out of range>];\n"},
          {"getk", op(9, 3, 0, 6), 0, "stack[3] = stack[6][\"print\"];\n"},
          {"getk past table", op(9, 3, 2, 6), 1,
           "  stack[3] = stack[6][<literal 2 out of range>];\n"},
          {"newslot, no result", op(11, 255, 1, 2, 3), 0,
           "stack[1].newSlot(stack[2], stack[3]);\n"},
          {"newslot into slot 0", op(11, 0, 1, 2, 3), 0,
           "stack[1].newSlot(stack[2], stack[3]);\nstack[0] = stack[1][stack[2]];\n"},
          {"newslot level 2", op(11, 254, 1, 2, 3), 2,
           "    stack[1].newSlot(stack[2], stack[3]);\n    stack[254] = stack[1][stack[2]];\n"},
          {"delete never shows arg0", op(12, 9, 1, 2, 3), 0, "stack[1].delete(stack[2]);\n"},
          {"delete with arg0 255", op(12, 255, kMinusOne, 2), 0,
           "stack[4294967295].delete(stack[2]);\n"},
          {"set, no result", op(13, 255, 1, 2, 3), 0, "stack[1][stack[2]] = stack[3];\n"},
          {"set into slot 0", op(13, 0, 1, 2, 3), 0,
           "stack[1][stack[2]] = stack[3];\nstack[0] = stack[1][stack[2]];\n"},
          {"set level 2", op(13, 9, 1, 2, 3), 2,
           "    stack[1][stack[2]] = stack[3];\n    stack[9] = stack[1][stack[2]];\n"},
          {"get", op(14, 1, 2, 3), 0, "stack[1] = stack[2][stack[3]];\n"},
          {"get object -1", op(14, 1, kMinusOne, 3), 0,
           "stack[1] = stack[4294967295][stack[3]];\n"},
          {"exists", op(41, 1, 2, 3), 0, "stack[1] = (stack[3] in stack[2]);\n"},
          {"instanceof", op(42, 1, 2, 3), 0, "stack[1] = (stack[3] instanceof stack[2]);\n"},
          {"neg", op(45, 1, 2), 0, "stack[1] = -stack[2];\n"},
          {"not", op(46, 1, 2), 0, "stack[1] = !stack[2];\n"},
          {"bwnot", op(47, 1, 2), 0, "stack[1] = ~stack[2];\n"},
          {"clone", op(53, 1, 2), 0, "stack[1] = clone(stack[2]);\n"},
          {"typeof", op(54, 1, 2), 1, "  stack[1] = typeof(stack[2]);\n"},
          {"typeof of slot -1", op(54, 255, kMinusOne), 0,
           "stack[255] = typeof(stack[4294967295]);\n"},
      });
}

// Arg3 decides how arg1 is read: zero makes it a slot, any tested non-zero value (1, 2 and 255)
// makes it a literal index. So arg1 = 0 gives "print" with arg3 = 1, and arg1 = 6 gives stack[6]
// with arg3 = 0. The left side stays the slot in arg2.
TEST(OperatorOpcodes, EqualityTable) {
  expectCases(operatorsContext(),
              {
                  {"eq slot", op(15, 4, 6, 5, 0), 0, "stack[4] = (stack[5] == stack[6]);\n"},
                  {"eq literal", op(15, 4, 0, 5, 1), 0, "stack[4] = (stack[5] == \"print\");\n"},
                  {"eq literal with arg3 255", op(15, 4, 1, 5, 255), 0,
                   "stack[4] = (stack[5] == \"a\\\"b\");\n"},
                  {"eq literal past table", op(15, 4, 7, 5, 2), 0,
                   "stack[4] = (stack[5] == <literal 7 out of range>);\n"},
                  {"eq slot -1", op(15, 4, kMinusOne, 5, 0), 0,
                   "stack[4] = (stack[5] == stack[4294967295]);\n"},
                  {"ne slot", op(16, 4, 6, 5, 0), 0, "stack[4] = (stack[5] != stack[6]);\n"},
                  {"ne literal", op(16, 4, 0, 5, 1), 1, "  stack[4] = (stack[5] != \"print\");\n"},
                  {"ne literal with arg3 255", op(16, 4, 0, 5, 255), 0,
                   "stack[4] = (stack[5] != \"print\");\n"},
                  {"ne literal past table", op(16, 4, kMinusOne, 5, 1), 0,
                   "stack[4] = (stack[5] != <literal 4294967295 out of range>);\n"},
              });
}

// The left operand comes from arg2 and the right one from arg1. Subtraction, division and
// remainder depend on this order; the sums and products alone would not reveal a swap in meaning.
// The remainder row also checks that the sign comes out single, not doubled as in a format string.
TEST(OperatorOpcodes, ArithmeticTable) {
  expectCases(
      operatorsContext(),
      {
          {"add, left is arg2", op(17, 0, 1, 2), 0, "stack[0] = (stack[2] + stack[1]);\n"},
          {"sub", op(18, 0, 1, 2), 0, "stack[0] = (stack[2] - stack[1]);\n"},
          {"mul", op(19, 0, 1, 2), 0, "stack[0] = (stack[2] * stack[1]);\n"},
          {"div", op(20, 0, 1, 2), 0, "stack[0] = (stack[2] / stack[1]);\n"},
          {"mod, one percent sign", op(21, 0, 1, 2), 0, "stack[0] = (stack[2] % stack[1]);\n"},
          {"add, right -1", op(17, 255, kMinusOne, 255), 2,
           "    stack[255] = (stack[255] + stack[4294967295]);\n"},
      });
}

// Every code of a byte-sized operator table: a text, or an abandoned instruction.
void expectOperatorTable(std::uint8_t opcode, const std::vector<std::string>& operators) {
  // Goes through all 256 values of the byte, so codes past the end of the list are checked as well
  // as the empty entries inside it. The counter is wider than a byte; an 8-bit one would wrap to 0
  // and never end the loop.
  for (unsigned code = 0; code < 256; ++code) {
    // Level 2 makes an abandoned instruction tell more: if only its operator were dropped, four
    // blanks would remain and the comparison with an empty body would fail.
    const std::string body = bodyText(withCode({}, {op(opcode, 4, 6, 5, code)}), 2);
    // The size test must come first, since it keeps operators[code] within the list for codes such
    // as 200.
    if (code < operators.size() && !operators[code].empty()) {
      EXPECT_EQ(body, "    stack[4] = (stack[5] " + operators[code] + " stack[6]);\n")
          << "op " << int{opcode} << " code " << code;
    } else {
      EXPECT_EQ(body, "") << "op " << int{opcode} << " code " << code;
    }
  }
}

TEST(OperatorOpcodes, BitwiseOperatorsAndTheirGaps) {
  // The position in the list is the operator code, and an empty string marks a gap: code 0 is "&",
  // code 1 gives nothing, code 6 is ">>>", and 7 to 255 lie past the list.
  expectOperatorTable(22, {"&", "", "|", "^", "<<", ">>", ">>>"});
}

TEST(OperatorOpcodes, ComparisonOperatorsAndTheirGaps) {
  // The conditional jump, opcode 29, uses the same codes for its comparison, so a change here goes
  // with the jump rows further down. Code 1 is the gap and 5 the last valid one.
  expectOperatorTable(40, {">", "", ">=", "<", "<=", "<=>"});
}

// Abandoned instructions still count when targets are worked out. The last jump sits at index 4
// with offset -4, so it reaches 4 + 1 - 4 = 1; if the two abandoned entries were removed
// beforehand, it would point elsewhere. Both jumps name target 1, yet its label is printed once.
TEST(OperatorOpcodes, AbandonedOperatorLeavesAnEmptyEntryAndKeepsIndices) {
  PrototypeDescription f;
  f.instructions = {op(28, 0, 0), op(22, 1, 2, 3, 1), op(40, 1, 2, 3, 6), op(40, 1, 2, 3, 5),
                    op(28, 0, minus(4))};
  // Instruction 1 is a target but gives no text: its label stands before instruction 3,
  // whose index is unchanged.
  EXPECT_EQ(bodyText(f, 1),
            "  goto label1;\n"
            "label1:\n"
            "  stack[1] = (stack[3] <=> stack[2]);\n"
            "  goto label1;\n");
}

// Compound assignment and increments

TEST(IncrementOpcodes, WorkedExampleAtLevelZero) {
  PrototypeDescription f;
  // The compound assignment packs two slots into one word: the object slot 3 in the high 16 bits
  // and the value slot 4 in the low 16. The key slot is arg2 and the operator code arg3. In the
  // increments, a step of 255 is the byte for -1 and selects "--".
  f.instructions = {op(35, 2, (3u << 16) | 4u, 5, 43), op(36, 1, 2, 3, 1), op(37, 1, 2, 0, 255),
                    op(38, 1, 2, 3, 255), op(39, 1, 2, 0, 1)};
  EXPECT_EQ(bodyText(f, 0),
            "stack[2] = (stack[3][stack[5]] = (stack[3][stack[5]] + stack[4]));\n"
            "stack[1] = (++stack[2][stack[3]]);\n"
            "stack[1] = (--stack[2]);\n"
            "stack[1] = (stack[2][stack[3]]--);\n"
            "stack[1] = (stack[2]++);\n");
}

// Each valid code is the ASCII value of its operator character, for example 43 for "+". Unlike
// opcodes 22 and 40, an unknown code doesn't abandon the instruction: the assignment is still
// printed, with an empty operator.
TEST(IncrementOpcodes, CompoundOperatorTable) {
  const std::uint32_t slots = (3u << 16) | 4u;
  for (unsigned code = 0; code < 256; ++code) {
    std::string symbol;
    switch (code) {
      case 37: symbol = "%"; break;
      case 42: symbol = "*"; break;
      case 43: symbol = "+"; break;
      case 45: symbol = "-"; break;
      case 47: symbol = "/"; break;
      default: break;  // the line stays, with nothing between the two blanks
    }
    // The element is named twice in the expected text, once as the target of the assignment and
    // once as the left operand, so both places have to use the same object and key slots.
    EXPECT_EQ(bodyText(withCode({}, {op(35, 2, slots, 5, code)}), 0),
              "stack[2] = (stack[3][stack[5]] = (stack[3][stack[5]] " + symbol + " stack[4]));\n")
        << "code " << code;
  }
}

// The packed word is split without one half leaking into the other: 0x00010002 gives object slot 1
// and value slot 2, and 0xFFFF0000 gives 65535 and 0. Opcodes 36 and 38 step an element, with arg2
// as its key; 37 and 39 step a plain slot and ignore arg2. Arg0 255 is an ordinary slot in all of
// these.
TEST(IncrementOpcodes, Table) {
  expectCases(
      {}, {
              {"compound, unknown operator", op(35, 2, (3u << 16) | 4u, 5, 0), 0,
               "stack[2] = (stack[3][stack[5]] = (stack[3][stack[5]]  stack[4]));\n"},
              {"compound, slots from all-ones word", op(35, 255, kMinusOne, 255, 42), 1,
               "  stack[255] = (stack[65535][stack[255]] = (stack[65535][stack[255]] * "
               "stack[65535]));\n"},
              {"compound, halves kept apart", op(35, 0, 0x00010002, 0, 47), 0,
               "stack[0] = (stack[1][stack[0]] = (stack[1][stack[0]] / stack[2]));\n"},
              {"compound, high half only", op(35, 0, 0xFFFF0000, 0, 45), 0,
               "stack[0] = (stack[65535][stack[0]] = (stack[65535][stack[0]] - stack[0]));\n"},
              {"inc", op(36, 1, 2, 3, 1), 0, "stack[1] = (++stack[2][stack[3]]);\n"},
              {"dec", op(36, 1, 2, 3, 255), 0, "stack[1] = (--stack[2][stack[3]]);\n"},
              {"incl", op(37, 1, 2, 3, 1), 0, "stack[1] = (++stack[2]);\n"},
              {"pinc", op(38, 1, 2, 3, 1), 0, "stack[1] = (stack[2][stack[3]]++);\n"},
              {"pincl", op(39, 1, 2, 3, 255), 0, "stack[1] = (stack[2]--);\n"},
              {"arg0 255 is a slot", op(37, 255, 2, 0, 1), 2, "    stack[255] = (++stack[2]);\n"},
              {"object -1", op(38, 1, kMinusOne, 3, 1), 0,
               "stack[1] = (stack[4294967295][stack[3]]++);\n"},
          });
}

// Covers the other 254 step values for each of the four increment opcodes. A larger step has no
// "++" or "--" form, so the instruction is dropped whole and leaves no indentation at level 2.
TEST(IncrementOpcodes, StepsOtherThanOneAndMinusOneAbandon) {
  for (std::uint8_t opcode : {36, 37, 38, 39}) {
    for (unsigned step = 0; step < 256; ++step) {
      // These two are the steps that do give a text; the tables above check them.
      if (step == 1 || step == 255) continue;
      EXPECT_EQ(bodyText(withCode({}, {op(opcode, 1, 2, 3, step)}), 2), "")
          << "op " << int{opcode} << " step " << step;
    }
  }
}

// Jumps and conditional blocks

TEST(JumpOpcodes, WorkedExampleAtLevelOne) {
  PrototypeDescription f;
  // The marker numbers equal the instruction indices, so the expected text shows directly where
  // the label lands.
  for (std::uint32_t k = 0; k < 7; ++k) f.instructions.push_back(op(0, 0, k));
  // At index 7 with offset 4 the target is 7 + 1 + 4 = 12. Code 3 is "<", with arg2 on the left
  // and arg0 on the right. The comparison is printed negated because the jump is taken when it
  // fails.
  f.instructions.push_back(op(29, 3, 4, 5, 3));
  // Starts at 8 because the conditional jump holds index 7; this keeps marker k at index k and
  // makes 12 the last instruction.
  for (std::uint32_t k = 8; k < 13; ++k) f.instructions.push_back(op(0, 0, k));
  EXPECT_EQ(bodyText(f, 1),
            "  // line 0\n  // line 1\n  // line 2\n  // line 3\n  // line 4\n  // line 5\n"
            "  // line 6\n"
            "  if (!(stack[5] < stack[3])) {\n"
            "    goto label12;\n"
            "  }\n"
            "  // line 8\n  // line 9\n  // line 10\n  // line 11\n"
            "label12:\n"
            "  // line 12\n");
}

// Targets are 32-bit sums that wrap: index 0 with offset -4 gives 4294967293, which names no
// instruction and so gets no label, while index 5 with offset -6 gives 0 and does. That label is
// printed although instruction 0 is an abandoned filler. Labels stand in the first column at any
// level.
TEST(JumpOpcodes, Table) {
  // The "and" and "or" forms copy the tested slot, arg2, into arg0 before they jump, so the copy
  // happens only on the taken path. "And" jumps when the value is false, "or" when it is true.
  // Their bodies, like those of the other conditional jumps, sit one level deeper than the
  // condition.
  expectPlacedCases({
      {"next instruction", 4, op(28, 0, 0), 0, "goto label5;\n"},
      {"itself", 2, op(28, 0, minus(1)), 1, "label2:\n  goto label2;\n"},
      {"below zero wraps", 0, op(28, 0, minus(4)), 0, "goto label4294967293;\n"},
      {"far forward", 3, op(28, 0, 0x7FFFFFFF), 0, "goto label2147483651;\n"},
      {"wraps to zero", 5, op(28, 0, minus(6)), 0, "label0:\ngoto label0;\n"},
      {"jcmp >", 0, op(29, 1, 0, 2, 0), 0, "if (!(stack[2] > stack[1])) {\n  goto label1;\n}\n"},
      {"jcmp >=", 0, op(29, 1, 0, 2, 2), 0, "if (!(stack[2] >= stack[1])) {\n  goto label1;\n}\n"},
      {"jcmp <", 0, op(29, 1, 0, 2, 3), 0, "if (!(stack[2] < stack[1])) {\n  goto label1;\n}\n"},
      {"jcmp <=", 0, op(29, 1, 0, 2, 4), 0, "if (!(stack[2] <= stack[1])) {\n  goto label1;\n}\n"},
      {"jcmp <=>", 0, op(29, 1, 0, 2, 5), 0,
       "if (!(stack[2] <=> stack[1])) {\n  goto label1;\n}\n"},
      {"jcmp level 2", 1, op(29, 255, 3, 255, 0), 2,
       "    if (!(stack[255] > stack[255])) {\n      goto label5;\n    }\n"},
      {"jcmp below zero", 1, op(29, 1, minus(5), 2, 4), 0,
       "if (!(stack[2] <= stack[1])) {\n  goto label4294967293;\n}\n"},
      {"jz", 3, op(30, 7, 2), 1, "  if (!stack[7]) {\n    goto label6;\n  }\n"},
      {"jz slot 255", 0, op(30, 255, minus(1), 9, 9), 0,
       "label0:\nif (!stack[255]) {\n  goto label0;\n}\n"},
      {"and", 1, op(43, 4, 3, 5), 1,
       "  if (!stack[5]) {\n    stack[4] = stack[5];\n    goto label5;\n  }\n"},
      {"or", 1, op(44, 4, 3, 5), 1,
       "  if (stack[5]) {\n    stack[4] = stack[5];\n    goto label5;\n  }\n"},
      {"or level 2", 0, op(44, 0, 0, 255), 2,
       "    if (stack[255]) {\n      stack[0] = stack[255];\n      goto label1;\n    }\n"},
      {"and below zero", 0, op(43, 1, minus(2), 2), 0,
       "if (!stack[2]) {\n  stack[1] = stack[2];\n  goto label4294967295;\n}\n"},
  });
}

TEST(JumpOpcodes, ComparisonGapsAbandonWithoutATarget) {
  // Code 1 is the gap inside the comparison list and 6 the first value past its end. With index 1
  // and offset -2 the target would be 1 + 1 - 2 = 0, so a target marked before the operator is
  // checked would show up as a stray label0 line.
  for (unsigned code : {1u, 6u, 7u, 100u, 255u}) {
    // The jump would name the first instruction; abandoned, it names nothing.
    EXPECT_EQ(bodyText(placedAt(1, op(29, 1, minus(2), 2, code)), 1), "") << "code " << code;
  }
}

// Mixes shared, backward and outside targets in one function of eight instructions, indices 0 to
// 7. Target 3 is named twice but labelled once. Target 8 is one past the last index, so both jumps
// to it keep their goto and no label8 line appears.
TEST(JumpOpcodes, LabelsGoBeforeTheirTargetsOnce) {
  PrototypeDescription f;
  f.instructions = {
      op(30, 1, 2),         // 0: to 3
      op(44, 0, 1, 1),      // 1: to 3
      op(28, 0, 5),         // 2: past the end (8)
      op(43, 0, minus(4)),  // 3: to 0
      op(28, 0, 3),         // 4: exactly the end (8)
      op(22, 0, 0, 0, 9),   // 5: abandoned, target of 6
      op(28, 0, minus(2)),  // 6: to 5
      op(52),               // 7
  };
  // Instruction 5 has no text, so its label ends up directly above the jump at index 6 that names
  // it. Opcode 43 at index 3 leaves arg2 at zero, which is why it tests and copies slot 0.
  EXPECT_EQ(bodyText(f, 1),
            "label0:\n"
            "  if (!stack[1]) {\n    goto label3;\n  }\n"
            "  if (stack[1]) {\n    stack[0] = stack[1];\n    goto label3;\n  }\n"
            "  goto label8;\n"
            "label3:\n"
            "  if (!stack[0]) {\n    stack[0] = stack[0];\n    goto label0;\n  }\n"
            "  goto label8;\n"
            "label5:\n"
            "  goto label5;\n"
            "  // POST_FOREACH\n");
}

// Calls, returns and generators

TEST(CallOpcodes, WorkedExampleAtLevelZero) {
  PrototypeDescription f;
  // A call lists consecutive slots: arg2 is the first and arg3 the count, so 4 and 3 give slots 4,
  // 5 and 6. The yield writes its stackSave line first, with the number taken from arg2.
  f.instructions = {op(6, 2, 3, 4, 3), op(49, 1, 5, 6), op(23, 255)};
  EXPECT_EQ(bodyText(f, 0),
            "stack[2] = stack[3](stack[4], stack[5], stack[6]);\n"
            "stackSave(6);\n"
            "yield stack[5];\n"
            "return;\n");
}

// Arg0 255 drops the assignment of a call, and for return and yield it drops the value, in which
// case arg1 is ignored even if it is -1. For return and yield any other tested arg0, including 0,
// only says that there is a value; the slot itself comes from arg1. Resume has no such marker, so
// 255 there is slot 255.
TEST(CallOpcodes, Table) {
  expectCases(
      {},
      {
          {"call, nothing", op(6, 255, 7, 0, 0), 0, "stack[7]();\n"},
          {"call, no args into slot 0", op(6, 0, 7, 9, 0), 0, "stack[0] = stack[7]();\n"},
          {"call, one arg", op(6, 1, 2, 3, 1), 1, "  stack[1] = stack[2](stack[3]);\n"},
          {"call args past 255", op(6, 255, 1, 254, 3), 0,
           "stack[1](stack[254], stack[255], stack[256]);\n"},
          {"call, function -1", op(6, 255, kMinusOne, 0, 1), 0, "stack[4294967295](stack[0]);\n"},
          {"tailcall", op(5, 2, 3, 4, 2), 2, "    stack[2] = stack[3](stack[4], stack[5]);\n"},
          {"return, nothing", op(23, 255, 4), 0, "return;\n"},
          {"return, nothing ignores -1", op(23, 255, kMinusOne, 8, 9), 1, "  return;\n"},
          {"return value", op(23, 0, 4), 0, "return stack[4];\n"},
          {"return value, arg0 1", op(23, 1, 4), 0, "return stack[4];\n"},
          {"return value, arg0 254", op(23, 254, 4), 0, "return stack[4];\n"},
          {"return value -1", op(23, 1, kMinusOne), 0, "return stack[4294967295];\n"},
          {"yield, nothing", op(49, 255, 5, 6), 0, "stackSave(6);\nyield;\n"},
          {"yield level 2", op(49, 0, 5, 255), 2, "    stackSave(255);\n    yield stack[5];\n"},
          {"yield, nothing, level 2", op(49, 255, kMinusOne, 0), 2,
           "    stackSave(0);\n    yield;\n"},
          {"yield value -1", op(49, 254, kMinusOne, 1), 0,
           "stackSave(1);\nyield stack[4294967295];\n"},
          {"resume", op(50, 3, 9, 9, 9), 0, "resume stack[3];\n"},
          {"resume slot 255", op(50, 255), 1, "  resume stack[255];\n"},
      });
}

// Uses the largest value a byte can hold for both the first slot and the count, so an 8-bit slot
// counter would wrap here and repeat low slot numbers.
TEST(CallOpcodes, WidestArgumentList) {
  std::string expected = "stack[9] = stack[8](";
  // 255 arguments starting at slot 255 end at slot 509, hence the exclusive bound of 510.
  for (unsigned slot = 255; slot < 510; ++slot) {
    // Puts the separator before each argument except the first, so no trailing comma is left
    // before the closing parenthesis.
    if (slot > 255) expected += ", ";
    expected += "stack[" + std::to_string(slot) + "]";
  }
  expected += ");\n";
  EXPECT_EQ(bodyText(withCode({}, {op(6, 9, 8, 255, 255)}), 0), expected);
}

// Compares the two opcodes with each other on the same fields rather than with a fixed text; the
// table above pins the text itself. The field sets cover no result, a function slot of -1, slots
// past 255 and the full count of 255 arguments.
TEST(CallOpcodes, TailCallAndCallReadAlike) {
  // The opcode 0 is a placeholder: both copies below overwrite it, so that nothing but the opcode
  // differs between them.
  for (const Instruction& fields : {op(0, 255, 7, 0, 0), op(0, 2, 3, 4, 3),
                                    op(0, 0, kMinusOne, 254, 3), op(0, 254, 1, 1, 255)}) {
    Instruction call = fields;
    call.op = 6;
    Instruction tail = fields;
    tail.op = 5;
    EXPECT_EQ(bodyText(withCode({}, {tail}), 1), bodyText(withCode({}, {call}), 1));
  }
}

// Closures and nested functions

PrototypeDescription nestedWith(std::vector<std::string> parameters,
                                std::vector<std::uint64_t> defaults) {
  // Both lists arrive by value and are moved into the description. A default is a slot number,
  // printed as stack[n] after its parameter, not a value. The source name and function name stay
  // empty, so the header omits their lines.
  PrototypeDescription nested;
  for (std::string& parameter : parameters) {
    nested.parameterList.push_back(std::move(parameter));
  }
  nested.defaultParams = std::move(defaults);
  return nested;
}

// The function line of a closure at level 0 creating `nested` into slot 4.
std::string functionLine(const PrototypeDescription& nested) {
  // The closure instruction takes the result slot from arg0 and the index into `functions` from
  // arg1, so op(48, 4, 0) creates the only nested function into slot 4.
  PrototypeDescription outer;
  outer.functions = {nested};
  outer.instructions = {op(48, 4, 0)};
  // The function line follows a block of header comments, so the text is searched for rather than
  // compared from its start.
  const std::string body = bodyText(outer, 0);
  const std::size_t start = body.find("stack[4] = function (");
  // Returning a message with the whole body makes the caller's comparison fail with something
  // readable; passing npos to substr would throw instead.
  if (start == std::string::npos) return "(no function line in: " + body + ")";
  return body.substr(start, body.find('\n', start) - start);
}

// A "this" is skipped only while no other name has come before it, and only on an exact match:
// "This" and "this " are printed. Defaults belong to the last parameters, counted with the skipped
// ones. With 4 names and 2 defaults, name i takes default i - 2, so in "this, a, b, c" b gets
// stack[7] and c gets stack[8]. With more defaults than names none is printed.
TEST(ClosureOpcode, ParameterLists) {
  const struct {
    std::vector<std::string> parameters;
    std::vector<std::uint64_t> defaults;
    const char* list;
  } cases[] = {
      {{}, {}, ""},
      {{"this"}, {}, ""},
      {{"this", "a", "b"}, {3}, "a, b = stack[3]"},
      {{"this", "a", "b"}, {}, "a, b"},
      {{"this", "this", "a"}, {}, "a"},
      {{"a", "this"}, {}, "a, this"},
      {{"this", "a", "this"}, {}, "a, this"},
      {{"a", "this"}, {9}, "a, this = stack[9]"},
      {{"thisValue"}, {}, "thisValue"},
      {{"This", "a"}, {}, "This, a"},
      {{"this "}, {}, "this "},
      {{"a", "b"}, {4, 5}, "a = stack[4], b = stack[5]"},
      {{"this", "a", "b", "c"}, {7, 8}, "a, b = stack[7], c = stack[8]"},
      // d == n: the skipped "this" owns entry 0, which is printed nowhere.
      {{"this", "a", "b"}, {10, 11, 12}, "a = stack[11], b = stack[12]"},
      {{"this"}, {10}, ""},
      // d > n: every name stands alone.
      {{"a", "b"}, {1, 2, 3}, "a, b"},
      {{"this", "a"}, {5, 6, 7}, "a"},
      {{}, {1}, ""},
      {{"a"}, {kMinusOne}, "a = stack[4294967295]"},
      // An 8-byte stream's slot prints whole.
      {{"a", "b"},
       {0x100000000u, 0xFFFFFFFFFFFFFFFFu},
       "a = stack[4294967296], b = stack[18446744073709551615]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(functionLine(nestedWith(c.parameters, c.defaults)),
              std::string("stack[4] = function (") + c.list + ") {")
        << "expected list " << c.list;
  }
}

// Follows one closure through header, signature and body. The header lists every parameter, "this"
// included, while the signature leaves it out. Local variables are printed in the reverse of their
// stored order, each with its slot. The filename and entry point lines appear here because both
// names are set.
TEST(ClosureOpcode, WorkedExampleInFullAtLevelZero) {
  PrototypeDescription nested = nestedWith({"this", "a", "b"}, {3});
  nested.sourceName = "test.nut";
  nested.name = "f";
  nested.localVarInfoList = {{"this", 0, 0, 3}, {"a", 1, 0, 3}, {"b", 2, 0, 3}};
  // The test at index 0 with offset 1 jumps to 0 + 1 + 1 = 2, so the label stands before the
  // return and only the load of 1 into slot 3 is skipped. Arg0 of the return is 1, not 255, so it
  // carries the value of slot 3.
  nested.instructions = {op(30, 1, 1), op(2, 3, 1), op(23, 1, 3)};
  PrototypeDescription root;
  root.functions = {nested};
  root.instructions = {op(48, 4, 0), op(23, 255)};
  EXPECT_EQ(bodyText(root, 0),
            "// function info\n"
            "// original filename: test.nut\n"
            "// entry point name: f\n"
            "// parameterList:\n"
            "//   this\n"
            "//   a\n"
            "//   b\n"
            "// localVarInfoList:\n"
            "//   stack[2] : b\n"
            "//   stack[1] : a\n"
            "//   stack[0] : this\n"
            "// generator: false\n"
            "// variable param count: 0\n"
            "stack[4] = function (a, b = stack[3]) {\n"
            "  if (!stack[1]) {\n"
            "    goto label2;\n"
            "  }\n"
            "  stack[3] = 1;\n"
            "label2:\n"
            "  return stack[3];\n"
            "}\n"
            "return;\n");
}

// At level 1 the header and function line are indented by two blanks and the nested statements by
// four, but label0 stays in the first column. The double load is a single instruction with two
// lines, so the label comes before the first of them. The jump at index 1 with offset -2 reaches
// 0.
TEST(ClosureOpcode, HeaderAtTheClosureLevelAndBodyOneDeeper) {
  PrototypeDescription nested;
  nested.generator = true;
  nested.varParamCount = 1;
  nested.instructions = {op(4, 0, 0, 1, 0), op(28, 0, minus(2))};
  nested.literals = {"k"};
  PrototypeDescription root;
  root.functions = {nested};
  root.instructions = {op(52), op(48, 2, 0)};
  EXPECT_EQ(bodyText(root, 1),
            "  // POST_FOREACH\n"
            "  // function info\n"
            "  // parameterList:\n"
            "  // localVarInfoList:\n"
            "  // generator: true\n"
            "  // variable param count: 1\n"
            "  stack[2] = function () {\n"
            "label0:\n"
            "    stack[0] = \"k\";\n"
            "    stack[1] = \"k\";\n"
            "    goto label0;\n"
            "  }\n");
}

// Checks that each function is printed with its own labels and literals and that the outer state
// is back in use after a nested function ends. Root and inner both have a label1, and literal 0 is
// "m" in the middle function but "r" in the root.
TEST(ClosureOpcode, TwoLevelsDeepWithTheirOwnLabels) {
  PrototypeDescription inner;
  inner.parameterList = {"this", "x"};
  inner.instructions = {op(28, 0, 0), op(23, 0, 1)};  // each function has a label1
  PrototypeDescription middle;
  middle.parameterList = {"this"};
  middle.functions = {inner};
  middle.literals = {"m"};
  middle.instructions = {op(28, 0, 1), op(48, 3, 0), op(1, 5, 0)};
  PrototypeDescription root;
  root.literals = {"r"};
  // The empty first entry puts the middle function at index 1, so a generator that took the first
  // nested function regardless of arg1 would print the wrong one.
  root.functions = {PrototypeDescription{}, middle};
  root.instructions = {op(30, 2, 0), op(48, 1, 1), op(1, 0, 0)};
  EXPECT_EQ(bodyText(root, 0),
            "if (!stack[2]) {\n"
            "  goto label1;\n"
            "}\n"
            "label1:\n"
            "// function info\n"
            "// parameterList:\n"
            "//   this\n"
            "// localVarInfoList:\n"
            "// generator: false\n"
            "// variable param count: 0\n"
            "stack[1] = function () {\n"
            "  goto label2;\n"
            "  // function info\n"
            "  // parameterList:\n"
            "  //   this\n"
            "  //   x\n"
            "  // localVarInfoList:\n"
            "  // generator: false\n"
            "  // variable param count: 0\n"
            "  stack[3] = function (x) {\n"
            "    goto label1;\n"
            "label1:\n"
            "    return stack[1];\n"
            "  }\n"
            "label2:\n"
            "  stack[5] = \"m\";\n"
            "}\n"
            "stack[0] = \"r\";\n");
}

// The root has an instruction 1 as well, so if the nested function's target were recorded in the
// root's marks, a label1 line would appear before the last POST_FOREACH.
TEST(ClosureOpcode, NestedJumpsNeverLabelTheEnclosingFunction) {
  PrototypeDescription nested;
  nested.instructions = {op(28, 0, 0), op(52)};  // target 1 of the nested function
  PrototypeDescription root;
  root.functions = {nested};
  root.instructions = {op(48, 0, 0), op(52)};
  EXPECT_EQ(bodyText(root, 0),
            "// function info\n"
            "// parameterList:\n"
            "// localVarInfoList:\n"
            "// generator: false\n"
            "// variable param count: 0\n"
            "stack[0] = function () {\n"
            "  goto label1;\n"
            "label1:\n"
            "  // POST_FOREACH\n"
            "}\n"
            "// POST_FOREACH\n");
}

// The marks of a nested function reuse the memory a larger one before it left: a jump one
// past the end of the second must mark nothing there either.
TEST(ClosureOpcode, JumpPastTheEndOfALaterNestedFunction) {
  PrototypeDescription large;
  // Eight instructions make index 2 valid in this function, whereas it is one past the end in the
  // two-instruction function that follows.
  large.instructions.assign(8, op(52));
  PrototypeDescription small;
  small.instructions = {op(28, 0, 1), op(52)};  // to 2, its end
  PrototypeDescription root;
  root.functions = {large, small};
  root.instructions = {op(48, 0, 0), op(48, 1, 1)};
  const std::string text = bodyText(root, 0);
  // The match runs from the goto through the only remaining statement to the closing brace, so
  // nothing may stand between them. The second check then rules out the label anywhere else in the
  // text.
  EXPECT_NE(text.find("  goto label2;\n  // POST_FOREACH\n}\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("label2:"), std::string::npos) << text;
}

// A bad index replaces the entire closure by one line: no header comments, no signature and no
// body. With one nested function, index 1 is already out of range. Arg0 255 is an ordinary slot
// here.
TEST(ClosureOpcode, MissingFunctionIsReportedInPlace) {
  PrototypeDescription root;
  root.functions = {PrototypeDescription{}};
  expectCases(
      root, {
                {"index past table", op(48, 4, 9), 1, "  stack[4] = <function 9 out of range>;\n"},
                {"index equal to size", op(48, 4, 1), 0, "stack[4] = <function 1 out of range>;\n"},
                {"index -1", op(48, 255, kMinusOne), 0,
                 "stack[255] = <function 4294967295 out of range>;\n"},
            });
  // With no nested functions at all, index 0 is out of range as well.
  EXPECT_EQ(bodyText(withCode({}, {op(48, 0, 0)}), 0), "stack[0] = <function 0 out of range>;\n");
}

TEST(ClosureOpcode, StreamedBodyMatchesWholeText) {
  // Enough nested text to be handed to the sink in several pieces mid-closure.
  PrototypeDescription nested;
  // Must be at least the count of the null run below; a smaller stack size would turn the run into
  // a single malformed line and the text would be far too short to be split.
  nested.stackSize = 150000;
  // The abandoned instruction at index 1 is the target of the jump at 2 (2 + 1 - 2), so its label
  // has to be carried past an entry without text after a very long run.
  nested.instructions = {op(24, 0, 150000), op(22, 0, 0, 0, 1), op(28, 0, minus(2))};
  PrototypeDescription root;
  root.functions = {nested};
  // The same pattern in the root: opcode 36 with step 0 is abandoned at index 1, and the jump at
  // index 2 targets it. The root's label1 must still come out after the nested function has used a
  // label of the same name.
  root.instructions = {op(48, 1, 0), op(36, 0, 0, 0, 0), op(28, 0, minus(2)), op(52)};
  testing::CollectedOutput collected;
  const testing::StoredTree tree = testing::treeOf(root);
  writeBody(collected.out, *tree, 1);
  const std::string streamed = collected.text();
  const std::size_t pieces = collected.sink.pieces().size();
  const std::string whole = bodyText(root, 1);
  // Guards the purpose of the test: if all the text arrived in a single piece, the comparison
  // below would say nothing about text split in the middle of a closure.
  EXPECT_GT(pieces, 1u);
  EXPECT_EQ(streamed.size(), whole.size());
  // The equality is tested as a bool because the text runs to several million characters, which
  // EXPECT_EQ would print on failure. The size check above still gives a hint of what differs.
  EXPECT_TRUE(streamed == whole);
  const std::string tail =
      "    stack[149999] = null;\n"
      "label1:\n"
      "    goto label1;\n"
      "  }\n"
      "label1:\n"
      "  goto label1;\n"
      "  // POST_FOREACH\n";
  // Must be an ASSERT: with a shorter text the unsigned subtraction in the next line would wrap to
  // a huge position and substr would throw.
  ASSERT_GT(whole.size(), tail.size());
  EXPECT_EQ(whole.substr(whole.size() - tail.size()), tail);
}

// Tables, arrays and classes

TEST(ObjectOpcodes, WorkedExampleAtLevelZero) {
  PrototypeDescription f;
  // For opcode 33, arg3 selects what is created: 1 an array, 2 a class whose base slot is arg1.
  // For opcode 34, arg2 says how arg1 is read, here as a slot and then as float bits. In opcode
  // 58, arg0 3 sets both flags, bit 0 for an attribute and bit 1 for static; the attribute comes
  // from the slot below the key, 5 - 1 = 4.
  f.instructions = {op(33, 2, 1, 0, 2), op(33, 3, 0, 0, 1), op(34, 3, 4, 0),
                    op(34, 3, floatBits(1.5f), 3), op(58, 3, 2, 5, 6)};
  EXPECT_EQ(bodyText(f, 0),
            "stack[2] = class extends stack[1] {};\n"
            "stack[3] = [];\n"
            "stack[3].append(stack[4]);\n"
            "stack[3].append(1.500000);\n"
            "stack[2].newSlotA(stack[5], stack[6]);\n"
            "stack[2][stack[5]].setAttribute(stack[4]);\n"
            "stack[2][stack[5]].setStatic(true);\n");
}

// Unknown kinds are handled in two ways. Opcode 33 keeps its line with nothing after the equals
// sign, while opcode 34 is abandoned and prints nothing. A class has no base only when arg1 is
// exactly -1; -2 is printed as slot 4294967294, and 0 is a real base slot.
TEST(ObjectOpcodes, Table) {
  PrototypeDescription context;
  context.literals = {"name", "tab\there"};
  // Only the two low bits of the class slot flags count: 252 sets neither, 253 only the attribute,
  // 254 only static. The setStatic line is printed in either case, with true or false. The
  // attribute slot is the key slot minus one in 32-bit unsigned arithmetic, so key 0 gives
  // 4294967295.
  expectCases(
      context,
      {
          {"table", op(33, 1, 77, 0, 0), 0, "stack[1] = {};\n"},
          {"array", op(33, 1, 77, 0, 1), 0, "stack[1] = [];\n"},
          {"class without base", op(33, 1, kMinusOne, 0, 2), 0, "stack[1] = class {};\n"},
          {"class base -2", op(33, 1, minus(2), 0, 2), 0,
           "stack[1] = class extends stack[4294967294] {};\n"},
          {"class base 0", op(33, 255, 0, 0, 2), 1, "  stack[255] = class extends stack[0] {};\n"},
          {"unknown kind 3", op(33, 1, 5, 0, 3), 0, "stack[1] = ;\n"},
          {"unknown kind 7", op(33, 1, 5, 0, 7), 0, "stack[1] = ;\n"},
          {"unknown kind 255", op(33, 1, kMinusOne, 0, 255), 2, "    stack[1] = ;\n"},
          {"append slot", op(34, 3, 4, 0), 0, "stack[3].append(stack[4]);\n"},
          {"append slot -1", op(34, 3, kMinusOne, 0), 0, "stack[3].append(stack[4294967295]);\n"},
          {"append literal", op(34, 3, 1, 1), 0, "stack[3].append(\"tab\\there\");\n"},
          {"append literal past table", op(34, 3, 2, 1), 0,
           "stack[3].append(<literal 2 out of range>);\n"},
          {"append integer", op(34, 3, 42, 2), 0, "stack[3].append(42);\n"},
          {"append integer -1", op(34, 3, kMinusOne, 2), 0, "stack[3].append(4294967295);\n"},
          {"append float 0", op(34, 3, 0, 3), 0, "stack[3].append(0.000000);\n"},
          {"append float -0.25", op(34, 3, floatBits(-0.25f), 3), 0,
           "stack[3].append(-0.250000);\n"},
          {"append float nan", op(34, 3, floatBits(std::nanf("")), 3), 0,
           "stack[3].append(nan);\n"},
          {"append float -inf", op(34, 3, floatBits(-HUGE_VALF), 3), 0, "stack[3].append(-inf);\n"},
          {"append true", op(34, 3, 2, 4), 1, "  stack[3].append(true);\n"},
          {"append false", op(34, 3, 0, 4), 0, "stack[3].append(false);\n"},
          {"append kind 5 abandons", op(34, 3, 2, 5), 2, ""},
          {"append kind 255 abandons", op(34, 3, 2, 255), 0, ""},
          {"class slot plain", op(58, 0, 1, 2, 3), 0,
           "stack[1].newSlotA(stack[2], stack[3]);\nstack[1][stack[2]].setStatic(false);\n"},
          {"class slot with attribute", op(58, 1, 1, 2, 3), 2,
           "    stack[1].newSlotA(stack[2], stack[3]);\n"
           "    stack[1][stack[2]].setAttribute(stack[1]);\n"
           "    stack[1][stack[2]].setStatic(false);\n"},
          {"class slot static", op(58, 2, 1, 2, 3), 0,
           "stack[1].newSlotA(stack[2], stack[3]);\nstack[1][stack[2]].setStatic(true);\n"},
          {"class slot other bits ignored", op(58, 252, 1, 2, 3), 0,
           "stack[1].newSlotA(stack[2], stack[3]);\nstack[1][stack[2]].setStatic(false);\n"},
          {"class slot 254 is static only", op(58, 254, 1, 2, 3), 0,
           "stack[1].newSlotA(stack[2], stack[3]);\nstack[1][stack[2]].setStatic(true);\n"},
          {"class slot 253 is attribute only", op(58, 253, 1, 2, 3), 1,
           "  stack[1].newSlotA(stack[2], stack[3]);\n"
           "  stack[1][stack[2]].setAttribute(stack[1]);\n"
           "  stack[1][stack[2]].setStatic(false);\n"},
          {"attribute below key 0 wraps", op(58, 3, kMinusOne, 0, 255), 0,
           "stack[4294967295].newSlotA(stack[0], stack[255]);\n"
           "stack[4294967295][stack[0]].setAttribute(stack[4294967295]);\n"
           "stack[4294967295][stack[0]].setStatic(true);\n"},
          {"base", op(59, 7, 1, 2, 3), 0, "stack[7] = base;\n"},
          {"base slot 255", op(59, 255), 1, "  stack[255] = base;\n"},
      });
}

// Iteration, exceptions and outer closing

TEST(IterationOpcodes, WorkedExampleAtLevelOne) {
  PrototypeDescription f;
  // Ten fillers put the foreach at index 10 without adding any text. Its exit is 10 + 1 + 5 = 16,
  // and its body target is 10 + 2 = 12.
  std::vector<Instruction> code(10, abandonedFiller());
  // The handler instruction lands on index 12, so its target is 12 + 1 + 4 = 17. The line markers
  // fill 14 to 17 and carry their own index, which lets the labels be checked by eye. Opcode 56
  // with count 2 repeats its line twice.
  code.insert(code.end(), {op(51, 3, 5, 4), op(52), op(55, 7, 4), op(56, 2), op(0, 0, 14),
                           op(0, 0, 15), op(0, 0, 16), op(0, 0, 17)});
  f.instructions = std::move(code);
  EXPECT_EQ(bodyText(f, 1),
            "  if (stack[4], stack[5], stack[6] = next(stack[3], stack[6])) {\n"
            "    goto label12;\n"
            "  } else {\n"
            "    goto label16;\n"
            "  }\n"
            "  // POST_FOREACH\n"
            "label12:\n"
            "  pushStoreExceptionStackIndex(7);\n"
            "  pushExceptionCatchLabel(label17);\n"
            "  popException;\n"
            "  popException;\n"
            "  // line 14\n"
            "  // line 15\n"
            "label16:\n"
            "  // line 16\n"
            "label17:\n"
            "  // line 17\n");
}

// The foreach writes three consecutive slots from arg2 and passes the third to next as well; from
// slot 254 they run to 256, so the numbers are not cut to a byte. Its exit target wraps like a
// jump: index 1 with offset -6 gives 4294967292. Throw reads its slot from arg0, while opcode 60
// prints arg1 and ignores arg0.
TEST(IterationOpcodes, Table) {
  expectPlacedCases({
      {"foreach slots past 255", 0, op(51, 0, 4, 254), 0,
       "if (stack[254], stack[255], stack[256] = next(stack[0], stack[256])) {\n"
       "  goto label2;\n} else {\n  goto label5;\n}\n"},
      {"foreach from slot 255", 0, op(51, 255, 4, 255), 0,
       "if (stack[255], stack[256], stack[257] = next(stack[255], stack[257])) {\n"
       "  goto label2;\n} else {\n  goto label5;\n}\n"},
      {"foreach exit below zero", 1, op(51, 1, minus(6), 2), 2,
       "    if (stack[2], stack[3], stack[4] = next(stack[1], stack[4])) {\n"
       "      goto label3;\n    } else {\n      goto label4294967292;\n    }\n"},
      {"foreach exit on itself", 1, op(51, 1, minus(1), 2), 0,
       "label1:\nif (stack[2], stack[3], stack[4] = next(stack[1], stack[4])) {\n"
       "  goto label3;\n} else {\n  goto label1;\n}\n"},
      {"post foreach", 0, op(52, 1, 2, 3, 4), 2, "    // POST_FOREACH\n"},
      {"pushtrap to next", 3, op(55, 0, 0), 0,
       "pushStoreExceptionStackIndex(0);\npushExceptionCatchLabel(label4);\n"},
      {"pushtrap level 2", 0, op(55, 255, 9), 2,
       "    pushStoreExceptionStackIndex(255);\n    pushExceptionCatchLabel(label10);\n"},
      {"pushtrap below zero", 0, op(55, 1, minus(2)), 0,
       "pushStoreExceptionStackIndex(1);\npushExceptionCatchLabel(label4294967295);\n"},
      {"pushtrap on itself", 2, op(55, 1, minus(1)), 1,
       "label2:\n  pushStoreExceptionStackIndex(1);\n  pushExceptionCatchLabel(label2);\n"},
      {"poptrap once", 0, op(56, 1), 0, "popException;\n"},
      {"poptrap thrice level 2", 0, op(56, 3), 2,
       "    popException;\n    popException;\n    popException;\n"},
      {"poptrap none", 0, op(56, 0, 5), 2, "    "},
      {"throw", 0, op(57, 4, 9), 0, "throw(stack[4]);\n"},
      {"throw slot 255", 0, op(57, 255), 1, "  throw(stack[255]);\n"},
      {"close", 0, op(60, 9, 3, 9, 9), 0, "closeOuters(3);\n"},
      {"close -1", 0, op(60, 0, kMinusOne), 1, "  closeOuters(4294967295);\n"},
  });
}

// A count of 0 leaves the indentation without a line end, as the empty null run does, so the label
// of the jump at index 1, which targets itself, follows on the same line.
TEST(IterationOpcodes, PopTrapThatWritesNothingJoinsTheNextLine) {
  PrototypeDescription f;
  f.instructions = {op(56, 0), op(28, 0, minus(1))};
  EXPECT_EQ(bodyText(f, 1), "  label1:\n  goto label1;\n");
}

TEST(IterationOpcodes, ForeachBodyTargetIsAlwaysTwoFurther) {
  PrototypeDescription f;
  // Exit target equal to the body target: a single label line.
  f.instructions = {op(51, 0, 1, 1), op(52), op(57, 1), op(51, 0, 0, 1), op(60, 0, 2)};
  EXPECT_EQ(bodyText(f, 0),
            "if (stack[1], stack[2], stack[3] = next(stack[0], stack[3])) {\n"
            "  goto label2;\n} else {\n  goto label2;\n}\n"
            "// POST_FOREACH\n"
            "label2:\n"
            "throw(stack[1]);\n"
            "if (stack[1], stack[2], stack[3] = next(stack[0], stack[3])) {\n"
            "  goto label5;\n} else {\n  goto label4;\n}\n"
            "label4:\n"
            "closeOuters(2);\n");
}

}  // namespace
}  // namespace cnut

namespace cnut {
namespace {

// Integer literals (the compiler keeps -2147483648 in the literal table) print as unsigned
// decimals without quotes wherever a literal is printed.
TEST(IntegerLiterals, PrintUnquotedWhereverALiteralIsPrinted) {
  PrototypeDescription context;
  // Strings and integers share one table, and each entry's own type decides whether quotes are
  // printed. 0x80000000 is the bit pattern of -2147483648 and is expected as 2147483648; zero is
  // included so that it prints as a value and isn't taken for an absent one.
  context.literals = {"name", 0x80000000u, 0u, 0xFFFFFFFFu};
  // Runs integers through the opcodes that print a literal: both loads, the two lookups by literal
  // key, the two equality tests and append. Each must use the same formatting, or an integer would
  // come out quoted in one place and plain in another.
  expectCases(context,
              {
                  {"load", op(1, 3, 1), 0, "stack[3] = 2147483648;\n"},
                  {"load zero", op(1, 3, 2), 0, "stack[3] = 0;\n"},
                  {"load all bits", op(1, 3, 3), 0, "stack[3] = 4294967295;\n"},
                  {"load string beside them", op(1, 3, 0), 0, "stack[3] = \"name\";\n"},
                  {"double load", op(4, 2, 1, 3, 0), 1,
                   "  stack[2] = 2147483648;\n  stack[3] = \"name\";\n"},
                  {"getk", op(9, 3, 1, 6), 0, "stack[3] = stack[6][2147483648];\n"},
                  {"prepcallk", op(8, 3, 1, 1, 4), 0,
                   "stack[4] = stack[1];\nstack[3] = stack[4][2147483648];\n"},
                  {"eq literal", op(15, 4, 1, 5, 1), 0, "stack[4] = (stack[5] == 2147483648);\n"},
                  {"ne literal", op(16, 4, 3, 5, 1), 0, "stack[4] = (stack[5] != 4294967295);\n"},
                  {"append literal", op(34, 3, 1, 1), 0, "stack[3].append(2147483648);\n"},
              });
}

}  // namespace
}  // namespace cnut
