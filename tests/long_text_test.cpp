// Texts taken from the input that are longer than one part: each part is written in room of
// its own, the text arrives whole, and no area grows for it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "generator/compiled_pattern.h"
#include "generator/function_text.h"
#include "generator/opcode_text.h"
#include "generator/text_output.h"
#include "support/closure_encoder.h"
#include "support/piece_fits.h"
#include "support/program_run.h"
#include "support/prototype_description.h"
#include "support/stored_tree.h"
#include "support/strict_room.h"
#include "support/text_sink.h"

namespace cnut {
namespace {

using testing::CollectedOutput;
using testing::expectFitsAndMatches;
using testing::expectPieceFits;
using testing::op;
using testing::PrototypeDescription;
using testing::StrictRoom;
using testing::treeOf;
using testing::withCrLf;

// `count` line feeds escaped, as a literal's text holds them.
std::string escapedLineFeeds(std::size_t count) {
  std::string escaped;
  for (std::size_t k = 0; k < count; ++k) escaped += "\\n";
  return escaped;
}

// A text field of any length fits the room made for it, at the lengths around one part
// too: the longest written whole and the shortest written in parts.
TEST(LongTexts, TextFieldsOfAnyLengthFit) {
  const std::string kLong(1 << 20, 'w');
  const std::string kPart(4096, 'p');
  const std::string kPastPart = kPart + "q";
  for (std::string_view text :
       {std::string_view(""), std::string_view("a"), std::string_view(kPart).substr(1),
        std::string_view(kPart), std::string_view(kPastPart), std::string_view(kLong)}) {
    SCOPED_TRACE(text.size());
    expectFitsAndMatches(FMT_COMPILE("{}"), text);
    expectFitsAndMatches(FMT_COMPILE("<{} {} {}>"), text, text, std::uint8_t{200});
  }
  // An empty view without storage is copied from nowhere ({fmt} cannot be asked about it).
  StrictRoom room;
  EXPECT_EQ(room.text(pattern::write(room, room.start(), FMT_COMPILE("<{}>"), std::string_view())),
            "<>");
}

// Pieces of texts from the input around one part long, written where the area has about
// the room they need left: the quotes and every part stay inside the room they make.
TEST(LongTexts, PiecesStayWithinTheRoomTheyMake) {
  const std::string lineFeeds(4097, '\n');
  const std::string shortLineFeeds(4096, '\n');
  const std::string plain(8193, 'x');
  PrototypeDescription function;
  function.literals = {std::string_view(lineFeeds), std::string_view(shortLineFeeds),
                       std::string_view(plain)};
  function.outerValues = {{0, 0, lineFeeds}};
  const testing::StoredTree tree = treeOf(function);

  // Its last part ends the area where the text before it fills all but 8,195 bytes: the
  // closing quote needs room of its own there.
  expectPieceFits(LiteralField{*tree, 0}, "\"" + escapedLineFeeds(4097) + "\"");
  expectPieceFits(LiteralField{*tree, 1}, "\"" + escapedLineFeeds(4096) + "\"");
  expectPieceFits(LiteralField{*tree, 2}, "\"" + plain + "\"");
  expectPieceFits(OuterNameField{*tree, 0}, "\"" + withCrLf(lineFeeds) + "\"");
  expectPieceFits(TextWithCrLf{lineFeeds}, withCrLf(lineFeeds));
  expectPieceFits(TextWithCrLf{plain}, plain);
}

// Texts far longer than the area an output starts with arrive whole, their line feeds
// stored as CR LF.
TEST(LongTexts, ArriveWholeWithTheirLineEnds) {
  const std::string lineFeeds(100000, '\n');
  PrototypeDescription function;
  function.literals = {std::string_view(lineFeeds)};
  function.outerValues = {{0, 0, lineFeeds}};
  function.instructions = {op(1, 0, 0), op(32, 1, 0), op(1, 2, 0)};
  const std::string escaped = escapedLineFeeds(100000);
  const std::string expected = "stack[0] = \"" + escaped + "\";\n" + "stack[1] = getOuter(\"" +
                               lineFeeds + "\");\n" + "stack[2] = \"" + escaped + "\";\n";
  CollectedOutput collected;
  writeBody(collected.out, *treeOf(function), 0);
  // Compared whole: a failure would print 600 KB.
  EXPECT_TRUE(collected.raw() == withCrLf(expected));
}

// However long a line or a header, no area grows past kLargestArea: the text goes on in
// parts and arrives whole. Under a limit of half its size it stops mid-line, handing on no
// more than the limit.
TEST(LongTexts, NoAreaGrowsForLongLinesOrDeepHeaders) {
  PrototypeDescription deep;
  for (int k = 0; k < 1500; ++k) deep.parameterList.push_back(fmt::format("p{}", k));
  const std::string blanks(2000, ' ');
  std::string deepHeader = blanks + "// parameterList:\n";
  for (int k = 0; k < 1500; ++k) deepHeader += blanks + fmt::format("//   p{}\n", k);
  deepHeader += blanks + "// localVarInfoList:\n" + blanks + "// generator: false\n" + blanks +
                "// variable param count: 0\n";

  const std::string lineFeeds(std::size_t{3} << 19, '\n');
  PrototypeDescription loads;
  loads.literals = {std::string_view(lineFeeds)};
  loads.outerValues = {{0, 0, lineFeeds}};
  loads.instructions = {op(1, 0, 0), op(32, 1, 0)};
  const std::string longLines = "stack[0] = \"" + escapedLineFeeds(lineFeeds.size()) + "\";\n" +
                                "stack[1] = getOuter(\"" + lineFeeds + "\");\n";
  const std::string word(std::size_t{3} << 20, 'w');

  PrototypeDescription rootLoad;
  rootLoad.instructions = {op(25, 0)};
  const testing::StoredTree deepTree = treeOf(deep);
  const testing::StoredTree loadsTree = treeOf(loads);
  const testing::StoredTree rootLoadTree = treeOf(rootLoad);
  struct Case {
    const char* what;
    std::function<void(TextOutput&)> write;
    std::string expected;
  };
  const Case kCases[] = {
      {"a header of 3 MB at level 1000",
       [&](TextOutput& out) { writeHeader(out, *deepTree, 1000); }, deepHeader},
      {"a literal and an outer name of 1.5 MB",
       [&](TextOutput& out) { writeBody(out, *loadsTree, 0); }, longLines},
      {"an entry indented 3 MB deep",
       [&](TextOutput& out) { writeBody(out, *rootLoadTree, 3u << 19); },
       std::string(std::size_t{3} << 20, ' ') + "stack[0] = getroottable();\n"},
      {"a text of 3 MB", [&](TextOutput& out) { out.line(0, FMT_COMPILE("<{}>"), word); },
       "<" + word + ">\n"},
  };
  constexpr std::size_t kLimit = std::size_t{3} << 19;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    CollectedOutput collected;
    c.write(collected.out);
    // Compared whole: a failure would print megabytes.
    EXPECT_TRUE(collected.text() == c.expected);
    EXPECT_GT(collected.sink.pieces().size(), 1u);
    EXPECT_LE(collected.sink.largestArea(), TextOutput::kLargestArea);

    ASSERT_GT(withCrLf(c.expected).size(), kLimit + kLimit / 2);
    CollectedOutput limited(kLimit);
    EXPECT_THROW(
        {
          c.write(limited.out);
          limited.out.finish();
        },
        OutputLimitExceeded);
    std::size_t delivered = 0;
    for (const std::string& piece : limited.sink.pieces()) delivered += piece.size();
    EXPECT_GT(delivered, 0u);
    EXPECT_LE(delivered, kLimit);
  }
}

}  // namespace
}  // namespace cnut
