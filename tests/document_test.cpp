#include "generator/function_text.h"
#include "support/text_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "generator/text_output.h"
#include "support/closure_encoder.h"
#include "support/program_run.h"
#include "support/prototype_description.h"
#include "support/stored_tree.h"
#include "support/text_sink.h"

namespace cnut {
namespace {

using cnut::testing::CollectedOutput;
using cnut::testing::floatBits;
using cnut::testing::op;
using cnut::testing::PrototypeDescription;
using cnut::testing::treeOf;

// Keeps the two outputs of one body apart, so a test can show that a report went to the console
// and its comment line to the text.
struct Rendered {
  std::string text;
  std::string console;
};

// `level` is the nesting depth, worth two blanks each. The tree that treeOf returns is a temporary
// that lives to the end of the full expression, which is long enough for writeBody to finish with
// it.
Rendered renderBody(const PrototypeDescription& function, std::uint32_t level) {
  testing::CollectedOutput collected;
  writeBody(collected.out, *treeOf(function), level);
  return {collected.text(), collected.console.lines()};
}

// Everything but the instructions keeps its default, so a test whose instructions refer to
// literals, outer values or nested functions has to add those itself.
PrototypeDescription withInstructions(std::vector<Instruction> instructions) {
  PrototypeDescription function;
  function.instructions.assign(instructions.begin(), instructions.end());
  return function;
}

// Prefixes every line of `text` with `indent`.
std::string indented(const std::string& text, const std::string& indent) {
  // getline drops the line feed and the loop puts one back, so a text without a final line feed
  // would gain one. Empty text stays empty, and a blank line would get the indentation too.
  std::istringstream lines(text);
  std::string line;
  std::string result;
  while (std::getline(lines, line)) result += indent + line + "\n";
  return result;
}

// ---------------------------------------------------------------------------------------
// Header block

PrototypeDescription headerExample() {
  PrototypeDescription function;
  function.sourceName = "test.nut";
  function.name = "main";
  function.parameterList = {"this", "a"};
  // Each entry is a name, its stack slot and two more numbers. Only the name and the slot show up
  // in the header: {"x", 2, 1, 5} becomes "stack[2] : x".
  function.localVarInfoList = {{"this", 0, 0, 5}, {"a", 1, 0, 5}, {"x", 2, 1, 5}};
  return function;
}

const char* const kHeaderExample =
    "// original filename: test.nut\n"
    "// entry point name: main\n"
    "// parameterList:\n"
    "//   this\n"
    "//   a\n"
    "// localVarInfoList:\n"
    "//   stack[2] : x\n"
    "//   stack[1] : a\n"
    "//   stack[0] : this\n"
    "// generator: false\n"
    "// variable param count: 0\n";

TEST(HeaderText, WorkedExampleAtLevelZero) {
  EXPECT_EQ(headerText(headerExample(), 0), kHeaderExample);
}

TEST(HeaderText, WorkedExampleAtLevelTwo) {
  const std::string text = headerText(headerExample(), 2);
  EXPECT_EQ(text, indented(kHeaderExample, "    "));
  // Two levels give 4 blanks, and the first line has 31 bytes with its line feed, so 35 bytes
  // cover it exactly.
  EXPECT_EQ(text.substr(0, 35), "    // original filename: test.nut\n");
}

// Fills the fields that belong to the body or to nested functions, including an unknown opcode 99,
// and expects the same header as without them.
TEST(HeaderText, ShowsNothingButItsFields) {
  PrototypeDescription function = headerExample();
  function.literals = {"lit"};
  function.outerValues = {{1, 2, "outer"}};
  function.lineInfos = {{10, 0}};
  function.defaultParams = {3};
  function.instructions = {op(25, 0), op(99)};
  function.functions = {headerExample()};
  function.stackSize = 9;
  EXPECT_EQ(headerText(function, 0), kHeaderExample);
}

// An empty name removes its whole line rather than leaving a label with nothing after it. Both
// names, the source name alone and the entry point name alone are left out in turn, so the two
// lines must depend on their own field only.
TEST(HeaderText, EmptyNamesLeaveOutTheirLines) {
  PrototypeDescription function = headerExample();
  function.sourceName = {};
  function.name = {};
  const std::string text = headerText(function, 0);
  EXPECT_EQ(text.rfind("// parameterList:\n", 0), 0u) << text;
  EXPECT_EQ(text, std::string(kHeaderExample).substr(57));

  function.name = "main";
  EXPECT_EQ(headerText(function, 0), std::string(kHeaderExample).substr(31));
  function.name = {};
  function.sourceName = "test.nut";
  EXPECT_EQ(headerText(function, 0),
            "// original filename: test.nut\n" + std::string(kHeaderExample).substr(57));
}

// Unlike the two name lines, the list headings and the last two lines are written even for a
// default description, so the header is never shorter than these four lines.
TEST(HeaderText, EmptyListsKeepTheirHeadings) {
  EXPECT_EQ(headerText(PrototypeDescription{}, 1),
            "  // parameterList:\n"
            "  // localVarInfoList:\n"
            "  // generator: false\n"
            "  // variable param count: 0\n");
}

// Values of an 8-byte stream print whole.
TEST(HeaderText, WideNumbersPrintInFull) {
  PrototypeDescription function;
  // The values lie just past 32 bits and at the very top of 64: 0x100000000 prints as 4294967296.
  // A cut to 32 bits would show 0, and a signed reading of the second would show -1.
  function.localVarInfoList = {{"wide", 0x100000000u}, {"all", 0xFFFFFFFFFFFFFFFFu}};
  function.varParamCount = 0x8000000000000000u;
  EXPECT_EQ(headerText(function, 0),
            "// parameterList:\n"
            "// localVarInfoList:\n"
            "//   stack[18446744073709551615] : all\n"
            "//   stack[4294967296] : wide\n"
            "// generator: false\n"
            "// variable param count: 9223372036854775808\n");
}

// Order follows storage, reversed, and not the slot number: slots 0, 4294967295, 7, 3 come out as
// 3, 7, 4294967295, 0. An entry with an empty name keeps its line, with a blank after the colon.
TEST(HeaderText, LocalsLastStoredFirstWithUnsignedNumbers) {
  PrototypeDescription function;
  function.localVarInfoList = {{"first", 0}, {"second", 4294967295u}, {"", 7}, {"last", 3}};
  function.generator = true;
  function.varParamCount = 1;
  EXPECT_EQ(headerText(function, 0),
            "// parameterList:\n"
            "// localVarInfoList:\n"
            "//   stack[3] : last\n"
            "//   stack[7] : \n"
            "//   stack[4294967295] : second\n"
            "//   stack[0] : first\n"
            "// generator: true\n"
            "// variable param count: 1\n");
  // Only the list and the count are replaced, so `generator` is still true in the second
  // expectation.
  function.localVarInfoList = {};
  function.varParamCount = 4294967295u;
  EXPECT_EQ(headerText(function, 0),
            "// parameterList:\n"
            "// localVarInfoList:\n"
            "// generator: true\n"
            "// variable param count: 4294967295\n");
}

// Names go into comment lines without escaping. A line feed in a name therefore starts a new line
// with no indentation and no comment sign, and braces or percent signs must not be taken for
// format directives.
TEST(HeaderText, NamesAreInsertedAsStored) {
  PrototypeDescription function;
  function.sourceName = "dir\\a \"b\".nut";
  function.name = "two\nlines";
  function.parameterList = {"", "p\nq", "{}", "%d%s"};
  function.localVarInfoList = {{"x\"y\\z", 1}, {"{0}", 2}};
  EXPECT_EQ(headerText(function, 1),
            "  // original filename: dir\\a \"b\".nut\n"
            "  // entry point name: two\n"
            "lines\n"
            "  // parameterList:\n"
            "  //   \n"
            "  //   p\n"
            "q\n"
            "  //   {}\n"
            "  //   %d%s\n"
            "  // localVarInfoList:\n"
            "  //   stack[2] : {0}\n"
            "  //   stack[1] : x\"y\\z\n"
            "  // generator: false\n"
            "  // variable param count: 0\n");
}

TEST(HeaderText, BytesOfAnyValuePassUnchanged) {
  PrototypeDescription function;
  // The explicit length 5 is needed because the first byte is NUL, which would end a plain C
  // string at once. The expected text has length 29 for the same reason: 18 bytes of heading, 5 of
  // "//   ", the 5 name bytes and a line feed.
  function.parameterList = {std::string("\x00\x95\x5C\xFF\t", 5)};
  EXPECT_EQ(headerText(function, 0),
            std::string("// parameterList:\n//   \x00\x95\x5C\xFF\t\n", 29) +
                "// localVarInfoList:\n// generator: false\n// variable param count: 0\n");
}

// ---------------------------------------------------------------------------------------
// Body loop

TEST(BodyText, WorkedExampleAtLevelOne) {
  // The jump at index 0 has operand 1, so it leads to 0 + 1 + 1 = 2 and the label stands before
  // the third instruction. The unknown opcode 77 yields a comment with all four operands and a
  // line on the console.
  const PrototypeDescription function =
      withInstructions({op(28, 0, 1), op(2, 0, 5), op(25, 1), op(77, 1, 2, 3, 4)});
  const Rendered body = renderBody(function, 1);
  EXPECT_EQ(body.text,
            "  goto label2;\n"
            "  stack[0] = 5;\n"
            "label2:\n"
            "  stack[1] = getroottable();\n"
            "  // unknown op:  77   1   2   3   4\n");
  EXPECT_EQ(body.console, "Error: squirrel reverse compile(op = 77).\n");
}

// The string form takes no console, so its reports go to the process's standard output. Capturing
// has to start before the call and end after it.
TEST(BodyText, StringFormReportsOnStandardOutput) {
  const PrototypeDescription function = withInstructions({op(25, 1), op(200, 1, 2, 3, 4)});
  ::testing::internal::CaptureStdout();
  const std::string text = bodyText(function, 0);
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(text, "stack[1] = getroottable();\n// unknown op: 200   1   2   3   4\n");
  EXPECT_EQ(console, "Error: squirrel reverse compile(op = 200).\n");
}

TEST(BodyText, NoInstructionsGiveNothing) {
  const Rendered body = renderBody(PrototypeDescription{}, 3);
  EXPECT_EQ(body.text, "");
  EXPECT_EQ(body.console, "");
}

// A goto is written whatever its target, but a label line appears only for an index inside the
// function. With 8 instructions, targets 4294967295, 11 and 8 get a goto and no label. Two jumps
// to 4 share a single label line.
TEST(BodyText, LabelsOnlyForExistingTargets) {
  const PrototypeDescription function = withInstructions({
      op(28, 0, 4294967294u),   // 0 + 1 - 2 wraps below zero
      op(28, 0, 4294967295u),   // to itself
      op(28, 0, 1),             // 4
      op(28, 0, 0),             // 4 again
      op(25, 0), op(28, 0, 5),  // 11, past the end
      op(28, 0, 4294967289u),   // 6 + 1 - 7 = 0
      op(28, 0, 0),             // 8, just past the end
  });
  const Rendered body = renderBody(function, 0);
  EXPECT_EQ(body.text,
            "label0:\n"
            "goto label4294967295;\n"
            "label1:\n"
            "goto label1;\n"
            "goto label4;\n"
            "goto label4;\n"
            "label4:\n"
            "stack[0] = getroottable();\n"
            "goto label11;\n"
            "goto label0;\n"
            "goto label8;\n");
  EXPECT_EQ(body.console, "");
}

// The foreach rows show two targets: one from the operand, and one fixed at its index plus 2. For
// op(51, 1, 2, 2) at index 0 these are 0 + 1 + 2 = 3 and 2. With operand 4 the first is 5, past
// the end, and only 2 is left.
TEST(BodyText, EveryKindOfJumpLabelsItsTarget) {
  struct Case {
    Instruction jump;
    std::vector<std::uint32_t> labels;
  };
  // Instruction 0 jumps; instructions 1 to 4 load slots 1 to 4. The last two rows jump to 5,
  // exactly one past the last instruction: a target without a line to label.
  const std::vector<Case> cases = {
      {op(28, 0, 1), {2}},       {op(29, 1, 2, 2, 3), {3}}, {op(30, 1, 3), {4}},
      {op(43, 1, 1, 2), {2}},    {op(44, 1, 2, 2), {3}},    {op(51, 1, 2, 2), {2, 3}},
      {op(51, 1, 0, 2), {1, 2}}, {op(55, 0, 3), {4}},       {op(28, 0, 4), {}},
      {op(51, 1, 4, 2), {2}},
  };
  for (const Case& c : cases) {
    PrototypeDescription function = withInstructions({c.jump});
    for (std::uint8_t slot = 1; slot <= 4; ++slot) function.instructions.push_back(op(25, slot));
    const std::string text = renderBody(function, 0).text;
    std::size_t labels = 0;
    for (std::size_t at = text.find("label"); at != std::string::npos;
         at = text.find("label", at + 1)) {
      // "label" also occurs inside "goto label2;", so only a match at the start of a line counts
      // as a label line.
      if (at == 0 || text[at - 1] == '\n') ++labels;
    }
    EXPECT_EQ(labels, c.labels.size()) << text;
    for (std::uint32_t target : c.labels) {
      // Instruction n loads slot n, so the label number and the slot of the next line have to
      // agree. This catches a label with the right number placed before the wrong instruction.
      const std::string line =
          fmt::format("\nlabel{}:\nstack[{}] = getroottable();\n", target, target);
      EXPECT_NE(text.find(line), std::string::npos) << "op " << int{c.jump.op} << "\n" << text;
    }
  }
}

// Jumps are JMP, JCMP, JZ, AND, OR, FOREACH and PUSHTRAP (28, 29, 30, 43, 44, 51, 55), and
// nothing else: every other byte, unknown ones included, with operands that would name the
// next instruction (and, for a foreach, the one after), leaves the body without labels.
TEST(BodyText, NoOtherOpcodeLabelsAnInstruction) {
  const std::vector<int> jumps = {28, 29, 30, 43, 44, 51, 55};
  // `code` is an int because an 8-bit counter could never reach 256 and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    if (std::find(jumps.begin(), jumps.end(), code) != jumps.end()) continue;
    // Operand 0 would lead from index 0 to 1, and a foreach would also name 2. The two loads after
    // it make both indices real, so a label wrongly taken from any of these opcodes would have a
    // line to stand on.
    const PrototypeDescription function =
        withInstructions({op(static_cast<std::uint8_t>(code), 1, 0, 1, 0), op(25, 1), op(25, 2)});
    CollectedOutput collected;
    writeBody(collected.out, *treeOf(function), 0);
    const std::string text = collected.text();
    // rfind with position 0 matches only at the very start of the text; the next check covers the
    // start of every later line.
    EXPECT_EQ(text.rfind("label", 0), std::string::npos) << "op " << code << "\n" << text;
    EXPECT_EQ(text.find("\nlabel"), std::string::npos) << "op " << code << "\n" << text;
  }
}

// Each function numbers its labels from its own first instruction, so label3 appears in both here:
// the nested one from 0 + 1 + 2, the outer one from 4 + 1 - 2. The nested header has the
// indentation of the line that creates the closure, the nested body one level more, and labels
// have none.
TEST(BodyText, LabelLinesStayAtColumnZeroInsideNestedFunctions) {
  PrototypeDescription nested;
  nested.parameterList = {"this", "a"};
  nested.instructions = {op(28, 0, 2), op(25, 1), op(28, 0, 4294967293u), op(25, 3)};
  PrototypeDescription root =
      withInstructions({op(48, 4, 0), op(25, 0), op(25, 1), op(25, 2), op(28, 0, 4294967294u)});
  root.functions = {nested};
  const Rendered body = renderBody(root, 1);
  EXPECT_EQ(body.text,
            "  // function info\n"
            "  // parameterList:\n"
            "  //   this\n"
            "  //   a\n"
            "  // localVarInfoList:\n"
            "  // generator: false\n"
            "  // variable param count: 0\n"
            "  stack[4] = function (a) {\n"
            "label0:\n"
            "    goto label3;\n"
            "    stack[1] = getroottable();\n"
            "    goto label0;\n"
            "label3:\n"
            "    stack[3] = getroottable();\n"
            "  }\n"
            "  stack[0] = getroottable();\n"
            "  stack[1] = getroottable();\n"
            "label3:\n"
            "  stack[2] = getroottable();\n"
            "  goto label3;\n");
  EXPECT_EQ(body.console, "");
}

// The nested jump leads to its own index 2, while the root also has an index 2 but no jump.
// Targets collected for one function must not leak into the one around it.
TEST(BodyText, NestedTargetsDoNotLabelTheOuterFunction) {
  PrototypeDescription nested;
  nested.instructions = {op(28, 0, 1), op(25, 0), op(25, 1)};  // names its own 2
  PrototypeDescription root = withInstructions({op(48, 0, 0), op(25, 5), op(25, 6)});
  root.functions = {nested};
  const std::string text = renderBody(root, 0).text;
  EXPECT_NE(text.find("label2:\n  stack[1] = getroottable();\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("label2:\nstack[6]"), std::string::npos) << text;
  // With the colon, "label2:" matches label lines and not the goto, so equal first and last
  // positions mean there is exactly one.
  EXPECT_EQ(text.find("label2:"), text.rfind("label2:")) << text;
}

// An instruction with nothing to do still writes its indentation but no line end. At level 1 the
// first two leave 4 blanks, and "label2:" then follows them instead of starting at column zero.
// The last one leaves 2 blanks at the end of the text. At level 0 the same entries write nothing.
TEST(BodyText, EntryOfIndentationOnlyJoinsTheNextLine) {
  PrototypeDescription function = withInstructions({
      op(24, 0, 0),  // no slots to clear
      op(56, 0),     // no traps to pop
      op(25, 1),
      op(28, 0, 4294967294u),  // back to 2
      op(24, 3, 0),
  });
  function.stackSize = 0;
  const Rendered body = renderBody(function, 1);
  EXPECT_EQ(body.text,
            "    label2:\n"
            "  stack[1] = getroottable();\n"
            "  goto label2;\n"
            "  ");

  // The stack size has no influence on a clear of zero slots: 0 and 10 give the same text.
  function.stackSize = 10;
  EXPECT_EQ(renderBody(function, 1).text, body.text);
  EXPECT_EQ(renderBody(function, 0).text,
            "label2:\n"
            "stack[1] = getroottable();\n"
            "goto label2;\n");
}

// An abandoned instruction writes neither text nor indentation and reports nothing on the console,
// so label1 and label2 stand directly one below the other. Its jump operand is dropped with it:
// the one at index 1 would lead to 1 + 1 + 1 = 3, yet no label3 appears.
TEST(BodyText, AbandonedInstructionsLeaveEmptyEntries) {
  const PrototypeDescription function = withInstructions({
      op(28, 0, 0),        // 1
      op(29, 0, 1, 0, 1),  // no operator for code 1: abandoned, and its 3 is no target
      op(34, 0, 0, 5),     // kind 5 does not exist: abandoned
      op(25, 2), op(28, 0, 4294967293u),  // 2
  });
  const Rendered body = renderBody(function, 1);
  EXPECT_EQ(body.text,
            "  goto label1;\n"
            "label1:\n"
            "label2:\n"
            "  stack[2] = getroottable();\n"
            "  goto label2;\n");
  EXPECT_EQ(body.console, "");
}

// Instructions without a translation still occupy their index, otherwise later jumps would lead to
// the wrong line. label0 belongs to the abandoned instruction at index 0, so it stands right
// before the comment of index 1.
TEST(BodyText, AbandonedAndUnknownInstructionsKeepTheirIndex) {
  const PrototypeDescription function = withInstructions({
      op(29, 0, 0, 0, 200),    // abandoned
      op(99),                  // unknown
      op(28, 0, 4294967295u),  // to itself: 2
      op(28, 0, 4294967292u),  // 3 + 1 - 4 = 0
  });
  const Rendered body = renderBody(function, 0);
  EXPECT_EQ(body.text,
            "label0:\n"
            "// unknown op:  99   0   0   0   0\n"
            "label2:\n"
            "goto label2;\n"
            "goto label0;\n");
  EXPECT_EQ(body.console, "Error: squirrel reverse compile(op = 99).\n");
}

// Opcode and operands are right-aligned to three characters. A longer number such as 4294967295 is
// written whole and pushes the rest to the right. Opcode 60 sits at the border and is translated.
TEST(BodyText, OpcodesAboveSixtyAreReportedAndCommented) {
  const PrototypeDescription function = withInstructions({
      op(61),
      op(255, 0, 4294967295u),
      op(128, 255, 1000, 9, 100),
      op(60, 0, 3),
  });
  const Rendered body = renderBody(function, 2);
  EXPECT_EQ(body.text,
            "    // unknown op:  61   0   0   0   0\n"
            "    // unknown op: 255   0 4294967295   0   0\n"
            "    // unknown op: 128 255 1000   9 100\n"
            "    closeOuters(3);\n");
  EXPECT_EQ(body.console,
            "Error: squirrel reverse compile(op = 61).\n"
            "Error: squirrel reverse compile(op = 255).\n"
            "Error: squirrel reverse compile(op = 128).\n");
}

TEST(BodyText, EveryOpcodeUpToSixtyHasATranslation) {
  std::string console;
  for (int code = 0; code <= 60; ++code) {
    PrototypeDescription function = withInstructions({op(static_cast<std::uint8_t>(code))});
    // All operands are 0, so an instruction that refers to a literal, an outer value or a nested
    // function finds an entry at index 0.
    function.literals = {"l"};
    function.outerValues = {{0, 0, "o"}};
    function.functions = {PrototypeDescription{}};
    const Rendered body = renderBody(function, 0);
    // Only the unknown-op comment and the console line are ruled out here; an instruction that is
    // known but abandoned for its operands passes as well.
    EXPECT_EQ(body.text.find("unknown op"), std::string::npos) << code;
    console += body.console;
  }
  EXPECT_EQ(console, "");
}

// A nested function is written at the point where its closure instruction stands. Its reports
// therefore fall between those of the outer function: 70, then 71 and 73 from the two inner
// levels, then 72.
TEST(BodyText, ConsoleLinesFollowDocumentOrder) {
  PrototypeDescription inner = withInstructions({op(73)});
  PrototypeDescription nested = withInstructions({op(71), op(48, 0, 0)});
  nested.functions = {inner};
  PrototypeDescription root = withInstructions({op(70), op(48, 1, 0), op(72)});
  root.functions = {nested};
  const Rendered body = renderBody(root, 0);
  EXPECT_EQ(body.console,
            "Error: squirrel reverse compile(op = 70).\n"
            "Error: squirrel reverse compile(op = 71).\n"
            "Error: squirrel reverse compile(op = 73).\n"
            "Error: squirrel reverse compile(op = 72).\n");
  const auto at = [&](const char* needle) { return body.text.find(needle); };
  EXPECT_LT(at("  // unknown op:  71"), at("    // unknown op:  73"));
  EXPECT_LT(at("    // unknown op:  73"), at("// unknown op:  72"));
  // The root's own report comes first in the text at level 0, with no header or indentation before
  // it, so its position is exactly 0.
  EXPECT_EQ(at("// unknown op:  70"), 0u);
}

TEST(BodyText, ConsoleLineDoesNotReplaceTheCommentLine) {
  EXPECT_EQ(renderBody(withInstructions({op(90, 1)}), 0).text,
            "// unknown op:  90   1   0   0   0\n");
}

// ---------------------------------------------------------------------------------------
// Whole document

TEST(SourceText, WithoutInstructionsIsTheHeaderAlone) {
  const PrototypeDescription function = headerExample();
  EXPECT_EQ(sourceText(function), kHeaderExample);
}

// No blank line or separator comes between the two parts, so the document equals headerText plus
// bodyText at level 0. The clear of zero slots at index 1 is the jump's target: its label is
// written although the entry itself adds nothing.
TEST(SourceText, HeaderFollowedDirectlyByBody) {
  PrototypeDescription function = headerExample();
  function.instructions = {op(28, 0, 0), op(24, 0, 0), op(2, 1, 7)};
  const std::string expected = std::string(kHeaderExample) +
                               "goto label1;\n"
                               "label1:\n"
                               "stack[1] = 7;\n";
  EXPECT_EQ(sourceText(function), expected);
  EXPECT_EQ(sourceText(function), headerText(function, 0) + bodyText(function, 0));

  CollectedOutput collected;
  writeSource(collected.out, *treeOf(function));
  EXPECT_EQ(collected.text(), expected);
}

// The header has nothing to report, so the only console line is the one for opcode 66.
TEST(SourceText, ConsoleGetsOnlyTheBodyReports) {
  PrototypeDescription function = headerExample();
  function.instructions = {op(66, 0, 0)};
  CollectedOutput collected;
  writeSource(collected.out, *treeOf(function));
  EXPECT_EQ(collected.text(), std::string(kHeaderExample) + "// unknown op:  66   0   0   0   0\n");
  EXPECT_EQ(collected.console.lines(), "Error: squirrel reverse compile(op = 66).\n");
}

// ---------------------------------------------------------------------------------------
// Output size limit and streaming

// A large document: many small entries, labels, a long nested function and one instruction
// that alone writes megabytes.
PrototypeDescription largeFunction() {
  PrototypeDescription nested = headerExample();
  nested.literals = {"nested \"literal\"\n"};
  for (std::uint32_t k = 0; k < 40000; ++k) {
    // Every third instruction jumps back to the start of its block of 50: at k = 51 the operand
    // stands for -2, and 51 + 1 - 2 = 50. The remainder never exceeds k, so no target falls below
    // zero and each goto has its label.
    nested.instructions.push_back(k % 3 == 0 ? op(28, 0, 4294967295u - k % 50) : op(1, k % 7, 0));
  }
  PrototypeDescription root = headerExample();
  root.literals = {"a", "b\tc"};
  // Above the 150000 slots that the single large clear further down asks for.
  root.stackSize = 200000;
  root.functions = {nested};
  for (std::uint32_t k = 0; k < 120000; ++k) {
    switch (k % 6) {
      // The cast keeps the low 8 bits, so the slots repeat: k = 258 loads slot 2.
      case 0: root.instructions.push_back(op(25, static_cast<std::uint8_t>(k))); break;
      case 1: root.instructions.push_back(op(2, 3, k * 2654435761u)); break;
      case 2: root.instructions.push_back(op(3, 4, floatBits(static_cast<float>(k) / 7))); break;
      // Leads back by k % 1000 from the instruction's own index: k = 3003 gives 3000. The two
      // extra instructions shift later indices, so k = 51003 stands at 51004 and leads to 51001.
      // The targets still lie inside the function.
      case 3: root.instructions.push_back(op(28, 0, 4294967295u - k % 1000)); break;
      // k is even in this branch, so k % 4 is 0 or 2 and the clears alternate between writing
      // nothing and writing lines.
      case 4: root.instructions.push_back(op(24, 0, k % 4)); break;
      default: root.instructions.push_back(op(1, 9, k % 2)); break;
    }
    // Goes in right after the regular instruction for k, at index 50001, so the long nested
    // function is written in the middle of the root's text.
    if (k == 50000) root.instructions.push_back(op(48, 2, 0));
    if (k == 70000) root.instructions.push_back(op(24, 0, 150000));
  }
  return root;
}

// The bytes a file gets of the whole document.
std::string storedSource(const PrototypeDescription& function) {
  CollectedOutput collected;
  writeSource(collected.out, *treeOf(function));
  // Uses raw() because limits count stored bytes: each line end is two of them, CR and LF.
  return collected.raw();
}

// Megabytes of lines that are all different and whose text follows from a rule: a header
// without names, then `count` loads of numbers.
PrototypeDescription numberedLoads(std::uint32_t count) {
  PrototypeDescription function;
  function.stackSize = 200;
  for (std::uint32_t k = 0; k < count; ++k) {
    // The product wraps modulo 2^32, and since the multiplier is odd, different k give different
    // values. k = 1 gives 2654435761 and k = 2 gives 1013904226, so a lost, doubled or swapped
    // stretch of lines shows up in a comparison.
    function.instructions.push_back(op(2, static_cast<std::uint8_t>(k % 200), k * 2654435761u));
  }
  return function;
}

// States the rule of numberedLoads a second time without the writers under test. Slot, multiplier
// and statement form have to change in both functions together.
std::string numberedLoadsText(std::uint32_t count) {
  std::string text =
      "// parameterList:\n// localVarInfoList:\n// generator: false\n"
      "// variable param count: 0\n";
  for (std::uint32_t k = 0; k < count; ++k) {
    text += fmt::format("stack[{}] = {};\n", k % 200, std::uint32_t(k * 2654435761u));
  }
  return text;
}

// Enough lines to pass 4 MiB, which PiecesJoinToTheWholeText asserts. Streaming and the 3 MiB
// limit test need a document of that size.
constexpr std::uint32_t kLoads = 300000;

// The limit is inclusive: a document of exactly that many stored bytes passes, and one byte less
// throws.
TEST(TextOutputLimit, TextUpToTheLimitIsAccepted) {
  PrototypeDescription function = headerExample();
  function.instructions = {op(25, 0), op(28, 0, 4294967294u), op(2, 1, 4294967295u)};
  const std::string expected = storedSource(function);

  CollectedOutput exact(expected.size());
  writeSource(exact.out, *treeOf(function));
  EXPECT_EQ(exact.raw(), expected);

  CollectedOutput tight(expected.size() - 1);
  EXPECT_THROW(writeSource(tight.out, *treeOf(function)), OutputLimitExceeded);
}

TEST(TextOutputLimit, BodyStopsOnceItPassesTheLimit) {
  const testing::StoredTree function =
      treeOf(withInstructions(std::vector<Instruction>(1000, op(25, 1))));
  // 28 bytes with CR LF, so 1000 entries need a limit of exactly 28000.
  const std::size_t entry = std::string("stack[1] = getroottable();\r\n").size();
  CollectedOutput exact(1000 * entry);
  EXPECT_NO_THROW(writeBody(exact.out, *function, 0));

  // 285 bytes: ten entries fit and the eleventh passes the limit.
  CollectedOutput tight(10 * entry + 5);
  EXPECT_THROW(writeBody(tight.out, *function, 0), OutputLimitExceeded);

  // Where pieces are handed on: the limit is passed within the instruction that passes it,
  // and no text after it reaches the sink.
  const testing::StoredTree large =
      treeOf(withInstructions(std::vector<Instruction>(100000, op(25, 1))));
  // 1,120,005 bytes is more than one piece of 1 MiB, so some text reaches the sink before the
  // limit is hit within entry 40001. The same limit with a shorter body could end before any piece
  // was handed on.
  CollectedOutput past(40000 * entry + 5);
  EXPECT_THROW(writeBody(past.out, *large, 0), OutputLimitExceeded);
  std::size_t delivered = 0;
  for (const auto& piece : past.sink.pieces()) delivered += piece.size();
  EXPECT_GT(delivered, 0u);
  EXPECT_LE(delivered, 40001 * entry);
}

// 20 bytes are fewer than the first header line takes, so the exception comes from the header and
// not from an instruction.
TEST(TextOutputLimit, HeaderAloneCanPassTheLimit) {
  CollectedOutput collected(20);
  EXPECT_THROW(writeSource(collected.out, *treeOf(headerExample())), OutputLimitExceeded);
}

// An entry that writes nothing counts one character against the limit; one that writes
// only its indentation counts that, like any text. Text before them, handed on in pieces
// of 1 MiB, counts as well.
TEST(TextOutputLimit, EntriesWithoutTextCountOneCharacterEach) {
  // Every case writes its loads and then five copies of one instruction. `counted` must be the
  // smallest limit that passes, so it is tried as it is and then one lower.
  struct Case {
    const char* what;
    Instruction instruction;
    std::uint32_t level;
    std::uint32_t rootLoadsBefore;  // entries "stack[1] = getroottable();" before the five
    std::size_t counted;            // for all the entries
  };
  // An entry of the loads at level 0, and at level 12 with its 24 blanks.
  constexpr std::size_t kLoad = 28;
  constexpr std::size_t kLoadAt12 = 24 + kLoad;
  // An abandoned instruction counts 1 at level 3 as well, since it writes no indentation. A clear
  // of zero slots counts its indentation, 2 at level 1 for a total of 10, and falls back to 1 at
  // level 0, where there is none. So even a body that produces no text at all reaches a limit.
  const Case kCases[] = {
      {"abandoned (no bitwise operator 1)", op(22, 0, 0, 0, 1), 0, 0, 5},
      {"abandoned at level 3", op(22, 0, 0, 0, 1), 3, 0, 5},
      {"no nulls at level 0: nothing written", op(24, 0, 0), 0, 0, 5},
      {"no nulls at level 1: the indentation", op(24, 0, 0), 1, 0, 10},
      {"abandoned after more than 1 MiB of text", op(22, 0, 0, 0, 1), 0, 40000, 40000 * kLoad + 5},
      // 1,048,572 bytes before the last entry, 1,048,596 with it: the checkpoint that
      // reaches the limit is the one that hands on the first piece.
      {"no nulls at level 12, the last filling the first piece", op(24, 0, 0), 12, 20163,
       20163 * kLoadAt12 + 5 * 24},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<Instruction> instructions(c.rootLoadsBefore, op(25, 1));
    instructions.insert(instructions.end(), 5, c.instruction);
    const testing::StoredTree function = treeOf(withInstructions(instructions));
    CollectedOutput exact(c.counted);
    EXPECT_NO_THROW(writeBody(exact.out, *function, c.level));
    CollectedOutput tight(c.counted - 1);
    EXPECT_THROW(writeBody(tight.out, *function, c.level), OutputLimitExceeded);
  }
}

// Console lines count against the limit with the text: a document whose text alone fits
// fails once its console lines pass the rest, and the line that would pass it is not
// printed.
TEST(TextOutputLimit, ConsoleLinesCountWithTheText) {
  const testing::StoredTree function =
      treeOf(withInstructions(std::vector<Instruction>(1000, op(61, 0, 0))));
  // An entry is 36 stored bytes with CR LF. The console line below is 42 bytes and ends with a
  // plain line feed, so each instruction costs 78.
  const std::size_t entry = std::string("// unknown op:  61   0   0   0   0\r\n").size();
  const std::size_t line = std::string("Error: squirrel reverse compile(op = 61).\n").size();

  CollectedOutput exact(1000 * (entry + line));
  EXPECT_NO_THROW(writeBody(exact.out, *function, 0));
  EXPECT_EQ(exact.console.lines().size(), 1000 * line);

  CollectedOutput tight(1000 * (entry + line) - 1);
  EXPECT_THROW(writeBody(tight.out, *function, 0), OutputLimitExceeded);

  // One byte short of room for the last console line: 999 complete instructions take 77922, the
  // thousandth line would bring that to 77964, and the limit is 77963. So 999 lines are printed
  // whichever of comment and console line is counted first.
  CollectedOutput beforeLastLine(999 * entry + 1000 * line - 1);
  EXPECT_THROW(writeBody(beforeLastLine.out, *function, 0), OutputLimitExceeded);
  EXPECT_EQ(beforeLastLine.console.lines().size(), 999 * line);
}

// An empty body counts nothing, not even the one character of an entry without text. The second
// call reuses the same output and fails on the two blanks of indentation at level 1.
TEST(TextOutputLimit, ZeroLimitAcceptsAnEmptyBody) {
  CollectedOutput collected(0);
  EXPECT_NO_THROW(writeBody(collected.out, *treeOf(PrototypeDescription{}), 4));
  EXPECT_THROW(writeBody(collected.out, *treeOf(withInstructions({op(24, 0, 0)})), 1),
               OutputLimitExceeded);
}

// Sizes are compared first because they make a short failure message. The whole texts go through
// EXPECT_TRUE, since EXPECT_EQ would print megabytes.
TEST(TextOutputStreaming, PiecesJoinToTheWholeText) {
  const std::string whole = numberedLoadsText(kLoads);
  ASSERT_GT(whole.size(), std::size_t{4} << 20);

  CollectedOutput collected;
  writeSource(collected.out, *treeOf(numberedLoads(kLoads)));
  EXPECT_EQ(collected.raw().size(), testing::withCrLf(whole).size());
  const std::vector<std::string>& pieces = collected.sink.pieces();
  EXPECT_GT(pieces.size(), 2u);
  for (const auto& piece : pieces) EXPECT_FALSE(piece.empty());
  const std::string joined = collected.text();
  EXPECT_EQ(joined.size(), whole.size());
  EXPECT_TRUE(joined == whole) << "the joined pieces differ from the whole text";
}

// Pieces already given to the sink leave the writer's memory but stay in the count; if the count
// restarted with every piece, this document would never reach its limit.
TEST(TextOutputStreaming, LimitCountsTextAlreadyHandedOn) {
  const testing::StoredTree function = treeOf(numberedLoads(kLoads));
  const std::size_t total = testing::withCrLf(numberedLoadsText(kLoads)).size();
  const auto delivered = [](const CollectedOutput& collected) {
    std::size_t size = 0;
    for (const auto& piece : collected.sink.pieces()) size += piece.size();
    return size;
  };

  CollectedOutput exact(total);
  EXPECT_NO_THROW(writeSource(exact.out, *function));
  EXPECT_EQ(delivered(exact), total);

  CollectedOutput tight(total - 1);
  EXPECT_THROW(writeSource(tight.out, *function), OutputLimitExceeded);
  // The exception comes before the last piece is handed on, so the sink holds less than the whole
  // document.
  EXPECT_LT(delivered(tight), total);

  // Stops early rather than after the whole document, and hands on nothing past the limit.
  const std::size_t limit = std::size_t{3} << 20;
  CollectedOutput early(limit);
  EXPECT_THROW(writeSource(early.out, *function), OutputLimitExceeded);
  EXPECT_GT(delivered(early), 0u);
  EXPECT_LE(delivered(early), limit);
}

TEST(TextOutputStreaming, SmallDocumentArrivesAtFinish) {
  PrototypeDescription function = headerExample();
  function.instructions = {op(25, 0)};
  CollectedOutput collected;
  writeSource(collected.out, *treeOf(function));
  // ASSERT rather than EXPECT, because the next statement reads the first piece and there must be
  // one. Text this short fills no piece, so it only arrives when the output is finished.
  ASSERT_EQ(collected.sink.pieces().size(), 1u) << "not handed on by writeSource's finish";
  EXPECT_EQ(testing::CollectingSink::lineFeedText(collected.sink.pieces()[0]),
            std::string(kHeaderExample) + "stack[0] = getroottable();\n");
}

// A large document streams in pieces whatever its text: labels, a long nested function and
// one instruction that alone writes megabytes come out as its parts do alone.
TEST(TextOutputStreaming, LargeDocumentIsItsPartsJoined) {
  const PrototypeDescription large = largeFunction();
  const testing::StoredTree tree = treeOf(large);
  CollectedOutput collected;
  writeSource(collected.out, *tree);
  EXPECT_GT(collected.sink.pieces().size(), 2u);
  EXPECT_TRUE(collected.text() == headerText(*tree, 0) + bodyText(*tree, 0));
}

// An output given up on its sink leaves nothing there for the next output.
TEST(TextOutputStreaming, OutputThatFailedLeavesNothingForTheNext) {
  PrototypeDescription function = headerExample();
  function.instructions = {op(25, 0), op(2, 1, 4294967295u), op(99, 1, 2, 3, 4)};
  const std::string expected = storedSource(function);
  // Its console line counts against the limit too.
  const std::size_t limit =
      expected.size() + std::string("Error: squirrel reverse compile(op = 99).\n").size();

  testing::CollectingSink sink;
  testing::CollectingConsole console;
  {
    // The inner scope destroys the failed output before the next one is made on the same sink.
    // Neither the exception nor the destruction may hand on the text it was still holding.
    TextOutput failing(sink, console, limit - 1);
    EXPECT_THROW(writeSource(failing, *treeOf(function)), OutputLimitExceeded);
  }
  TextOutput next(sink, console, limit);
  // Finishing an empty body would push out anything left over from the failed output, so the sink
  // must still be empty afterwards. The same output then writes the whole document at the exact
  // limit, which shows that the empty body counted nothing and that writing may go on after
  // finish().
  writeBody(next, *treeOf(PrototypeDescription{}), 0);
  next.finish();
  EXPECT_EQ(sink.raw(), "");
  writeSource(next, *treeOf(function));
  EXPECT_EQ(sink.raw(), expected);
}

}  // namespace
}  // namespace cnut

namespace cnut {
namespace {

using testing::withCrLf;

// Files store CR LF: every line feed of the document comes after a CR, including line feeds
// that arrive inside names taken from the input.
TEST(LineEnds, EveryLineFeedIsStoredAsCrLf) {
  // Line feeds are placed in every kind of name that reaches the text, in the root and in a nested
  // function. The literal holds one too, but it is written as an escape and so is missing from the
  // list of names looked for below.
  PrototypeDescription nested;
  nested.name = "inner\nname";
  nested.parameterList = {"this", "a\nb", "c"};
  nested.defaultParams = {4};
  nested.localVarInfoList = {{"loc\nal", 1, 0, 2}};
  nested.instructions = {op(28, 0, 0), op(61, 1, 2, 3, 4)};

  PrototypeDescription root;
  root.sourceName = "src\n.nut";
  root.name = "main";
  root.parameterList = {"this", "p\n"};
  root.localVarInfoList = {{"x\ny", 2, 0, 9}, {"z", 3, 0, 9}};
  root.literals = {"lit\nera\r\nl"};
  root.outerValues = {{0, 1, "out\ner"}};
  root.stackSize = 10;
  root.instructions = {op(1, 1, 0),        op(31, 255, 0, 2), op(31, 3, 0, 2), op(32, 4, 0),
                       op(29, 1, 2, 3, 3), op(24, 5, 3),      op(56, 3),       op(48, 6, 0),
                       op(51, 3, 1, 4),    op(4, 1, 0, 2, 0)};
  root.functions = {nested};

  CollectedOutput collected;
  writeSource(collected.out, *treeOf(root));
  const std::string stored = collected.raw();
  EXPECT_NE(stored.find("// original filename: src\r\n.nut\r\n"), std::string::npos) << stored;
  for (const char* name :
       {"inner\r\nname", "a\r\nb", "loc\r\nal", "x\r\ny", "p\r\n", "out\r\ner"}) {
    EXPECT_NE(stored.find(name), std::string::npos) << name;
  }
  // No bare line feed and no lone CR anywhere else.
  EXPECT_NO_THROW(testing::CollectingSink::lineFeedText(stored));
}

// The collected text gives line feeds back only where the file has CR LF, so that every
// test written with line feeds still checks the line ends.
TEST(LineEnds, CollectedTextRefusesABareLineFeedOrALoneCarriageReturn) {
  using testing::CollectingSink;
  EXPECT_EQ(CollectingSink::lineFeedText("a\r\nb\r\n\r\n"), "a\nb\n\n");
  EXPECT_EQ(CollectingSink::lineFeedText(""), "");
  // Covers a bare line feed at the start, between lines and at the end, and a lone CR in the
  // middle, at the end and before a proper CR LF. "\n\r" has both characters in the wrong order.
  for (const char* stored : {"\n", "a\nb", "a\r\nb\n", "a\rb", "a\r", "\r\r\n", "\n\r"}) {
    EXPECT_THROW(CollectingSink::lineFeedText(stored), std::logic_error) << stored;
  }
}

// Names are scanned a word at a time for line feeds: one must be widened wherever it stands,
// and no other byte may be taken for one.
TEST(LineEnds, LineFeedsInNamesAreWidenedAtEveryPosition) {
  // Lengths up to 20 cover names shorter than an 8-byte word, names of whole words and names with
  // a rest after them. All 256 byte values are tried because a word-wise scan can mistake a
  // neighbour of the line feed, or a byte with the top bit set, for one.
  for (std::size_t length = 1; length <= 20; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (int b = 0; b < 256; ++b) {
        std::string name(length, 'x');
        name[at] = static_cast<char>(b);
        // ASSERT stops at the first mismatch; the loops make 53,760 comparisons, and a broken scan
        // would fail in a great many of them.
        ASSERT_EQ(pieceText(TextWithCrLf{name}), withCrLf(name))
            << "length " << length << ", byte " << b << " at " << at;
      }
    }
  }
}

// Text of any size comes out whole, also where a single piece outgrows the room so far.
TEST(TextOutputStreaming, PiecesLargerThanTheAreaArriveWhole) {
  CollectedOutput collected;
  TextOutput& out = collected.out;
  std::string expected;
  // Small and huge pieces alternate, so text is appended both to a nearly empty area and after one
  // that had to be handed on. put adds no indentation and no line end, so each piece shares a line
  // with the size written after it, as in "b[1]".
  for (std::size_t size : {std::size_t{1}, std::size_t{300}, std::size_t{5} << 20, std::size_t{7},
                           std::size_t{3} << 20}) {
    const std::string piece(size, static_cast<char>('a' + size % 26));
    out.put(FMT_COMPILE("{}"), piece);
    out.line(0, FMT_COMPILE("[{}]"), size);
    expected += piece + fmt::format("[{}]\n", size);
  }
  EXPECT_EQ(collected.text(), expected);
}

}  // namespace
}  // namespace cnut
