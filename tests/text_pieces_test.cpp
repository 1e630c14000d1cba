/*
 * Checks the exact text the generator gives for indentation, string and number literals, outer
 * names and instruction operands. Most tests describe a function, which is encoded to bytes and
 * read back by the program's reader before the writers print it into a collecting sink, so an
 * expectation covers the whole path from bytes to text. The sink's text() turns CR LF into a line
 * feed and throws on a line end of another form, so expectations are written with plain line
 * feeds. Helpers that go through raw() compare the stored bytes instead.
 */
#include "generator/opcode_text.h"
#include "support/text_forms.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cfloat>
#include <limits>
#include <locale>
#include <ostream>
#include <string>
#include <vector>

#include "generator/function_text.h"
#include "generator/text_output.h"
#include "support/closure_encoder.h"
#include "support/piece_fits.h"
#include "support/program_run.h"
#include "support/prototype_description.h"
#include "support/stored_tree.h"
#include "support/text_forms.h"
#include "support/text_sink.h"

namespace cnut {
namespace {

using cnut::testing::CollectedOutput;
using cnut::testing::floatBits;
using cnut::testing::LiteralValue;
using cnut::testing::op;
using cnut::testing::PrototypeDescription;
using cnut::testing::treeOf;
using namespace std::string_literals;

// The body of a function made of `instructions`, with console lines discarded.
std::string quietBody(std::vector<Instruction> instructions, std::uint32_t level = 0) {
  // CollectedOutput keeps console lines in an object that goes away with it, so the unknown
  // opcodes used below print nothing to standard output.
  PrototypeDescription function;
  function.instructions.assign(instructions.begin(), instructions.end());
  CollectedOutput collected;
  // The tree is a temporary that lives until this statement ends, which is long enough because the
  // text is already in the output when writeBody returns.
  writeBody(collected.out, *treeOf(function), level);
  return collected.text();
}

TEST(IndentText, TwoSpacesPerLevel) {
  EXPECT_EQ(indentText(0), "");
  EXPECT_EQ(indentText(1), "  ");
  EXPECT_EQ(indentText(3), "      ");
  EXPECT_EQ(indentText(8), std::string(16, ' '));
  EXPECT_EQ(indentText(9), std::string(18, ' '));
  EXPECT_EQ(indentText(1000), std::string(2000, ' '));
}

// Every line of an entry starts with the function's indentation, at any depth.
TEST(IndentText, LinesOfDeepFunctionsAreIndented) {
  for (std::uint32_t level : {0u, 1u, 7u, 8u, 9u, 16u, 300u}) {
    const std::string indent(std::size_t{level} * 2, ' ');
    // The jump is instruction 1 with offset 0, so its target is 1 + 1 + 0 = 2. That is one past
    // the last instruction, and no label line is expected for it.
    EXPECT_EQ(quietBody({op(10, 1, 2), op(30, 3, 0)}, level),
              indent + "stack[1] = stack[2];\n" + indent + "if (!stack[3]) {\n" + indent +
                  "  goto label2;\n" + indent + "}\n")
        << level;
  }
}

TEST(IndentText, IndentKeepsWhatIsThere) {
  // indent appends at the current position and does not pad to a column: "x" gets four spaces from
  // level 2 and nothing from level 0.
  CollectedOutput collected;
  collected.out.put(FMT_COMPILE("x"));
  collected.out.indent(2);
  collected.out.indent(0);
  EXPECT_EQ(collected.text(), "x    ");
}

// One row of the table. The label becomes part of the test's name, so it must be unique and hold
// only letters and digits. The texts are std::string because some contain NUL bytes.
struct EscapeCase {
  const char* label;
  std::string input;
  std::string expected;
};

// GoogleTest finds this overload through the argument's namespace and shows the label in its
// messages instead of a dump of the struct.
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.label;
}

class EscapeStringLiteral : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeStringLiteral, MapsEachByteOnItsOwn) {
  const EscapeCase& c = GetParam();
  const std::string input = c.input;
  EXPECT_EQ(escapeStringLiteral(c.input), c.expected);
  // The same text where a literal is printed.
  PrototypeDescription function;
  // The second route loads literal 0 with an instruction, so the string passes through writeBody.
  // A lone CR or line feed left unescaped there would make text() throw.
  function.literals = {std::string_view(c.input)};
  function.instructions = {op(1, 0, 0)};
  CollectedOutput collected;
  writeBody(collected.out, *treeOf(function), 0);
  EXPECT_EQ(collected.text(), "stack[0] = \"" + c.expected + "\";\n");
}

// Rows with embedded NULs need the s suffix, since a plain literal would end at the first NUL. The
// pair 95 5C shows that bytes are not read as multi-byte characters: 5C is doubled even after a
// lead byte. Control bytes without a short escape, such as 0x07 and 0x1B, stay raw.
INSTANTIATE_TEST_SUITE_P(
    Table, EscapeStringLiteral,
    ::testing::Values(
        EscapeCase{"Empty", "", ""}, EscapeCase{"Plain", "hello world", "hello world"},
        EscapeCase{"BackslashThenLetter", "a\\n", "a\\\\n"},
        EscapeCase{"RealLineFeed", "a\nb", "a\\nb"},
        EscapeCase{"DoubleQuote", "say \"hi\"", "say \\\"hi\\\""},
        EscapeCase{"SingleQuoteStays", "it's", "it's"}, EscapeCase{"Backspace", "\b", "\\b"},
        EscapeCase{"FormFeed", "\f", "\\f"}, EscapeCase{"CarriageReturn", "\r\n", "\\r\\n"},
        EscapeCase{"Tab", "\t", "\\t"},
        // Escapes inserted for one byte are not escaped again by a later rule.
        EscapeCase{"BackslashBeforeQuote", "\\\"", "\\\\\\\""},
        EscapeCase{"BackslashBeforeTab", "\\\t", "\\\\\\t"},
        EscapeCase{"MultiByteTrailBackslash", "\x95\x5C", "\x95\x5C\x5C"},
        EscapeCase{"RawControlBytes", "\x00\x07\x0B\x1B\x7F"s, "\x00\x07\x0B\x1B\x7F"s},
        EscapeCase{"EmbeddedNul", "a\0\"b"s, "a\0\\\"b"s},
        EscapeCase{"HighBytes", "\x80\xA0\xFE\xFF", "\x80\xA0\xFE\xFF"},
        EscapeCase{"OnlyEscapes", "\\\\\n\n", "\\\\\\\\\\n\\n"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return info.param.label; });

TEST(EscapeStringLiteralAllBytes, EveryByteMatchesItsRule) {
  // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    std::string expected = byte;
    switch (b) {
      case 0x5C: expected = "\\\\"; break;
      case 0x22: expected = "\\\""; break;
      case 0x08: expected = "\\b"; break;
      case 0x0C: expected = "\\f"; break;
      case 0x0A: expected = "\\n"; break;
      case 0x0D: expected = "\\r"; break;
      case 0x09: expected = "\\t"; break;
    }
    // The brackets keep the tested byte away from both ends of the string, next to the quotes.
    EXPECT_EQ(escapeStringLiteral("<" + byte + ">"), "<" + expected + ">") << "byte " << b;
  }
}

// Strings are scanned a word at a time: a byte with an escape must be found wherever it
// stands, whatever stands beside it, in strings of every length around the word sizes.
TEST(EscapeStringLiteralAllBytes, EveryByteAtEveryPositionOfShortAndLongStrings) {
  // A plain byte-by-byte statement of the rule, used as the reference for the program's own scan.
  auto escapedByte = [](char c) -> std::string {
    switch (c) {
      case '\\': return "\\\\";
      case '"': return "\\\"";
      case '\b': return "\\b";
      case '\f': return "\\f";
      case '\n': return "\\n";
      case '\r': return "\\r";
      case '\t': return "\\t";
      default: return std::string(1, c);
    }
  };
  // No filler has an escape of its own, so only the byte at `at` can change the length. 0x0E
  // stands just above CR, the highest control byte with an escape, and 0xFF has its top bit set.
  for (char filler : {'a', '\x7F', '\xFF', '\x0E'}) {
    for (std::size_t length = 1; length <= 20; ++length) {
      for (std::size_t at = 0; at < length; ++at) {
        for (int b = 0; b < 256; ++b) {
          std::string input(length, filler);
          input[at] = static_cast<char>(b);
          std::string expected;
          for (char c : input) expected += escapedByte(c);
          // ASSERT stops at the first mismatch; the loops make 4 * 210 * 256 = 215040 strings, too
          // many to report one by one.
          ASSERT_EQ(escapeStringLiteral(input), expected)
              << "length " << length << ", byte " << b << " at " << at;
        }
      }
    }
  }
}

TEST(EscapeStringLiteralAllBytes, LongStringsOfEscapesOnly) {
  std::string quotes;
  std::string tabs;
  // Each byte becomes two, the most a string can grow: 13 bytes give 26.
  for (int k = 0; k < 13; ++k) {
    quotes += "\\\"";
    tabs += "\\t";
  }
  EXPECT_EQ(escapeStringLiteral(std::string(13, '"')), quotes);
  EXPECT_EQ(escapeStringLiteral(std::string(13, '\t')), tabs);
}

TEST(LiteralText, QuotesTheEscapedEntry) {
  PrototypeDescription function;
  // Entry 1 is a backslash followed by the letter n, entry 2 a real line feed. Doubling the
  // backslash keeps the two apart in the output.
  function.literals = {"", "a\\n", "line\nfeed", "q\"uote's", "\x95\x5C"};
  EXPECT_EQ(literalText(function, 0), "\"\"");
  EXPECT_EQ(literalText(function, 1), "\"a\\\\n\"");
  EXPECT_EQ(literalText(function, 2), "\"line\\nfeed\"");
  EXPECT_EQ(literalText(function, 3), "\"q\\\"uote's\"");
  EXPECT_EQ(literalText(function, 4), "\"\x95\x5C\x5C\"");
}

TEST(LiteralText, NeverHoldsARawLineBreakOrTab) {
  PrototypeDescription function;
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  function.literals = {std::string_view(everyByte)};
  const std::string text = literalText(function, 0);
  EXPECT_EQ(text.find_first_of("\n\r\t"), std::string::npos);
  EXPECT_EQ(text.front(), '"');
  EXPECT_EQ(text.back(), '"');
  // Two quotes, 256 bytes, and one extra byte for each of the seven that have an escape: 265.
  EXPECT_EQ(text.size(), 2 + 256 + 7);
}

TEST(LiteralText, BadIndexGivesTextWithoutReadingOutside) {
  PrototypeDescription function;
  function.literals = {"only"};
  // With one literal stored, 1 is the first index out of range and 4294967295 the largest an
  // operand can hold.
  for (std::uint32_t index : {1u, 2u, 255u, 4294967295u}) {
    const std::string text = literalText(function, index);
    EXPECT_FALSE(text.empty()) << index;
    EXPECT_EQ(text.find('\n'), std::string::npos) << index;
    EXPECT_NE(text.find(std::to_string(index)), std::string::npos) << text;
  }
  // With no literals at all, even index 0 is out of range.
  EXPECT_FALSE(literalText(PrototypeDescription{}, 0).empty());
}

TEST(OuterName, NamesAsStoredOrMarksTheBadIndex) {
  PrototypeDescription function;
  // Unlike literals, outer names are not escaped: the quote and backslash in the second name come
  // out as they are.
  function.outerValues = {{0, 0, "count"}, {1, 2, "a\"b\\c"}};
  EXPECT_EQ(outerNameText(function, 0), "\"count\"");
  EXPECT_EQ(outerNameText(function, 1), "\"a\"b\\c\"");
  const std::string bad = outerNameText(function, 4294967295u);
  EXPECT_NE(bad.find("4294967295"), std::string::npos) << bad;
  // The marker has no quotes, so it can't be taken for a stored name.
  EXPECT_EQ(bad.find('"'), std::string::npos) << bad;
}

// Numbers as they reach the document: unsigned 32-bit decimals, "%3d" columns, six-decimal
// floats, no grouping.

TEST(NumberRendering, IntegersAreUnsigned32Bit) {
  // Printed as signed 32-bit numbers, this and the next value would be -1 and -2.
  EXPECT_EQ(quietBody({op(2, 0, 4294967295u)}), "stack[0] = 4294967295;\n");
  EXPECT_EQ(quietBody({op(2, 0, 4294967294u)}), "stack[0] = 4294967294;\n");
  EXPECT_EQ(quietBody({op(2, 255, 0)}), "stack[255] = 0;\n");
  EXPECT_EQ(quietBody({op(2, 1, 1234567890u)}), "stack[1] = 1234567890;\n");
}

TEST(NumberRendering, ThreeColumnFieldsPadButNeverCut) {
  EXPECT_EQ(quietBody({op(99, 0, 7)}), "// unknown op:  99   0   7   0   0\n");
  EXPECT_EQ(quietBody({op(99, 12, 123, 1, 255)}), "// unknown op:  99  12 123   1 255\n");
  // A value wider than three digits widens its own column and moves the later ones right; no digit
  // is lost. Operands not given to op print as 0.
  EXPECT_EQ(quietBody({op(99, 0, 12345)}), "// unknown op:  99   0 12345   0   0\n");
  EXPECT_EQ(quietBody({op(99, 0, 4294967295u)}), "// unknown op:  99   0 4294967295   0   0\n");
}

TEST(NumberRendering, PercentSignStandsAlone) {
  // The operands come out in reverse: the last argument, 3, is the left side. The percent sign
  // must not be doubled as in a printf format.
  EXPECT_EQ(quietBody({op(21, 1, 2, 3)}), "stack[1] = (stack[3] % stack[2]);\n");
}

// A locale that groups digits and uses a comma as decimal point.
struct GroupingPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3, not the digit, which means groups of three. Under this locale
  // 1234567 would read 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberRendering, GlobalLocaleHasNoInfluence) {
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
  // The text is made while the grouping locale is global, and the old one is put back before the
  // comparison so that later tests don't run under it. The new locale owns the facet and deletes
  // it.
  const std::string text = quietBody({op(2, 0, 1234567u), op(3, 1, floatBits(1234567.5f)),
                                      op(99, 0, 1234567u), op(0, 0, 1000000u)});
  std::locale::global(previous);
  EXPECT_EQ(text,
            "stack[0] = 1234567;\n"
            "stack[1] = 1234567.500000;\n"
            "// unknown op:  99   0 1234567   0   0\n"
            "// line 1000000\n");
}

}  // namespace
}  // namespace cnut

namespace cnut {
namespace {

TEST(LiteralText, IntegerLiteralIsItsUnsignedDecimalWithoutQuotes) {
  PrototypeDescription function;
  // The stored kind decides about quotes, not the look of the value: the string "7" keeps them.
  function.literals = {0x80000000u, 0u, 0xFFFFFFFFu, std::string_view("7")};
  EXPECT_EQ(literalText(function, 0), "2147483648");
  EXPECT_EQ(literalText(function, 1), "0");
  EXPECT_EQ(literalText(function, 2), "4294967295");
  EXPECT_EQ(literalText(function, 3), "\"7\"");
}

// An 8-byte stream's integer literal prints the unsigned decimal of all 64 bits: -2147483648
// loaded as a literal is 2^64 - 2^31.
TEST(LiteralText, WideIntegerLiteralIsItsUnsigned64BitDecimal) {
  PrototypeDescription function;
  // Cut to 32 bits, these would print 2147483648, 0 and 4294967295, so each row shows that the
  // upper half is kept.
  function.literals = {std::uint64_t{0xFFFFFFFF80000000u}, std::uint64_t{0x100000000u},
                       std::uint64_t{0xFFFFFFFFFFFFFFFFu}};
  EXPECT_EQ(literalText(function, 0), "18446744071562067968");
  EXPECT_EQ(literalText(function, 1), "4294967296");
  EXPECT_EQ(literalText(function, 2), "18446744073709551615");
}

}  // namespace
}  // namespace cnut

namespace cnut {
namespace {

using testing::expectPieceFits;

TEST(TextPieces, WidestTextsStayWithinTheRoomTheyMake) {
  const std::string escapes(40, '\n');
  const std::string lineFeeds(37, '\n');
  PrototypeDescription function;
  // Long or extreme values of each kind: 40 line feeds escape to 80 characters plus quotes, and
  // -DBL_MAX takes 317 characters (sign, 309 digits, point, six decimals). The smallest negative
  // double rounds to zero but keeps its sign.
  function.literals = {std::string_view(escapes),
                       std::uint32_t{4294967295u},
                       std::string_view(),
                       std::uint64_t{0xFFFFFFFFFFFFFFFFu},
                       LiteralValue::floating(-DBL_MAX),
                       LiteralValue::floating(-std::numeric_limits<double>::denorm_min())};
  function.outerValues = {{0, 0, lineFeeds}};
  const std::string escaped = "\"" + escapeStringLiteral(escapes) + "\"";
  // Kept in a variable because the fields below refer to the tree in several statements.
  const testing::StoredTree tree = treeOf(function);

  expectPieceFits(LiteralField{*tree, 0}, escaped);
  expectPieceFits(LiteralField{*tree, 1}, "4294967295");
  expectPieceFits(LiteralField{*tree, 2}, "\"\"");
  expectPieceFits(LiteralField{*tree, 3}, "18446744073709551615");
  expectPieceFits(LiteralField{*tree, 4}, fmt::format("{:.6f}", -DBL_MAX));
  expectPieceFits(LiteralField{*tree, 5}, "-0.000000");
  expectPieceFits(LiteralField{*tree, 4294967295u}, "<literal 4294967295 out of range>");
  expectPieceFits(BadIndex{"function", 4294967295u}, "<function 4294967295 out of range>");

  // A line feed in an outer name is stored as CR LF, not as an escape, so 37 of them take 74 bytes
  // between the quotes.
  expectPieceFits(OuterNameField{*tree, 0}, "\"" + testing::withCrLf(lineFeeds) + "\"");
  expectPieceFits(OuterNameField{*tree, 1}, "<outer 1 out of range>");
  expectPieceFits(TextWithCrLf{lineFeeds}, testing::withCrLf(lineFeeds));
}

}  // namespace
}  // namespace cnut
