// The one conversion every front end calls: its text and console lines, and each outcome with
// its cause, offset and words.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "driver/conversion.h"
#include "reader/prototype_reader.h"
#include "reader/tree_storage.h"
#include "support/closure_encoder.h"
#include "support/corpus_files.h"
#include "support/hostile_scripts.h"
#include "support/program_run.h"
#include "support/prototype_description.h"
#include "support/sample_scripts.h"
#include "support/text_sink.h"

namespace cnut {
namespace {

namespace fs = std::filesystem;
using testing::CollectingConsole;
using testing::CollectingSink;
using testing::encodeClosureFile;
using testing::op;
using testing::PrototypeDescription;
using testing::readBytes;
using Kind = ConversionOutcome::Kind;

constexpr std::uint64_t kTwoGiB = std::uint64_t{2} << 30;

// A sink that counts the areas asked for, and can refuse to enlarge one.
class WatchedSink final : public TextSink {
 public:
  explicit WatchedSink(bool refuseMemory = false) : refuseMemory_(refuseMemory) {}
  TextArea area() override {
    ++calls;
    return inner_.area();
  }
  TextArea handOn(std::string_view piece) override {
    ++calls;
    return inner_.handOn(piece);
  }
  TextArea enlarge(std::size_t kept, std::size_t capacity) override {
    ++calls;
    if (refuseMemory_) throw std::bad_alloc();
    return inner_.enlarge(kept, capacity);
  }
  int calls = 0;

 private:
  bool refuseMemory_;
  CollectingSink inner_;
};

// Each folder's golden files are looked for in its own golden folder, then in those of the
// builds whose text it shares where it has none: 64u with 64 its integers, every build with
// the 32-bit one, a big-endian script with its twin compiled on a PC. Scripts with no golden
// file anywhere are checked by the end-to-end tests.
TEST(Conversion, CorpusScriptsGiveTheirGoldenBytes) {
  struct Folder {
    const char* name;
    std::vector<const char*> goldens;
  };
  const Folder folders[] = {{"", {""}},           {"64", {"64", ""}},
                            {"64d", {"64d", ""}}, {"64u", {"64u", "64", ""}},
                            {"be32", {""}},       {"be64", {"64", ""}}};
  int compared = 0;
  for (const Folder& folder : folders) {
    const testing::CorpusListing listing =
        testing::listCorpus(fs::path(CNUT2NUT_CORPUS_DIR) / folder.name);
    ASSERT_TRUE(listing.problem.empty()) << listing.problem;
    TreeStorage tables;  // kept from script to script, as the front ends keep theirs
    for (const fs::path& script : listing.scripts) {
      const fs::path name = script.filename().replace_extension(".nut");
      fs::path golden;
      for (const char* candidate : folder.goldens) {
        golden = fs::path(CNUT2NUT_GOLDEN_DIR) / candidate / name;
        if (fs::exists(golden)) break;
        golden.clear();
      }
      if (golden.empty()) continue;
      const std::string bytes = readBytes(script);
      CollectingSink sink;
      CollectingConsole console;
      const ConversionOutcome outcome = convertScript(bytes, tables, sink, console);
      ASSERT_TRUE(outcome.converted()) << script << ": " << outcomeCause(outcome);
      EXPECT_EQ(outcomeMessage(outcome, bytes.size(), kTwoGiB), "");
      EXPECT_TRUE(sink.raw() == readBytes(golden)) << script << " against " << golden;
      EXPECT_EQ(console.lines(), "") << script;
      ++compared;
    }
  }
  // Every folder but the 2-byte one has a golden file for each script.
  EXPECT_GT(compared, 29 * 5);
}

TEST(Conversion, UnknownOpcodesGoToTheConsoleInOrder) {
  const std::string bytes = encodeClosureFile(testing::unknownOpcodeScript());
  TreeStorage tables;
  CollectingSink sink;
  CollectingConsole console;
  EXPECT_TRUE(convertScript(bytes, tables, sink, console).converted());
  EXPECT_EQ(console.lines(),
            "Error: squirrel reverse compile(op = 61).\n"
            "Error: squirrel reverse compile(op = 255).\n");
  EXPECT_NE(sink.raw().find("\r\n"), std::string::npos);
}

// Offsets worked out from the file's layout: an 18-byte header read in one piece, then the
// first section's 4-byte tag; the 4-byte tail tag "LIAT" closes the file.
TEST(Conversion, ReadFailuresGiveTheirCauseAndOffsetAndNothingElse) {
  const std::string script = readBytes(fs::path(CNUT2NUT_CORPUS_DIR) / "adventure_long.cnut");
  ASSERT_EQ(script.size(), 16258u);
  ASSERT_EQ(script.substr(script.size() - 4), "LIAT");
  std::string signature = script;
  signature[0] = 'x';
  std::string tail = script;
  tail[tail.size() - 1] = 'X';
  struct Case {
    const char* name;
    std::string bytes;
    Kind kind;
    std::string_view cause;
    std::size_t offset;
    std::string message;
  };
  const Case cases[] = {
      {"empty", "", Kind::kEmpty, "empty", 0, "an empty file"},
      {"inside the header", script.substr(0, 10), Kind::kReadFailed, "cut-short", 0,
       "cut short at byte 0"},
      {"after the header", script.substr(0, 18), Kind::kReadFailed, "cut-short", 18,
       "cut short at byte 18"},
      {"inside the first tag", script.substr(0, 20), Kind::kReadFailed, "cut-short", 18,
       "cut short at byte 18"},
      {"inside the tail", script.substr(0, script.size() - 2), Kind::kReadFailed, "cut-short",
       16254, "cut short at byte 16,254"},
      {"no signature", signature, Kind::kReadFailed, "header", 0, "not a compiled Squirrel script"},
      {"a wrong tail", tail, Kind::kReadFailed, "tag", 16254,
       "damaged: a section mark missing at byte 16,254"},
  };
  for (const Case& c : cases) {
    TreeStorage tables;
    WatchedSink sink;
    CollectingConsole console;
    const ConversionOutcome outcome = convertScript(c.bytes, tables, sink, console);
    EXPECT_EQ(outcome.kind, c.kind) << c.name;
    EXPECT_EQ(outcomeCause(outcome), c.cause) << c.name;
    if (c.kind == Kind::kReadFailed) {
      EXPECT_EQ(outcome.failure.offset, c.offset) << c.name;
    }
    EXPECT_EQ(outcomeMessage(outcome, c.bytes.size(), kTwoGiB), c.message) << c.name;
    // A front end opens its output only when asked for the first area.
    EXPECT_EQ(sink.calls, 0) << c.name;
    EXPECT_EQ(console.lines(), "") << c.name;
  }
}

TEST(Conversion, ReadFailuresOfOtherCausesAreNamed) {
  const std::uint32_t counts[8] = {0xFFFFFFFFu, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    const char* name;
    std::string bytes;
    std::string_view cause;
    std::string_view words;
  };
  const Case cases[] = {
      {"a count past the bytes", testing::rootWithCounts(counts), "count-too-large",
       "damaged: a table counts more entries than the file holds at byte "},
      {"nesting past the limit", testing::nestedChain(kMaxNestingDepth + 1, false),
       "nesting-too-deep", "functions nested deeper than 1,000 at byte "},
  };
  for (const Case& c : cases) {
    TreeStorage tables;
    WatchedSink sink;
    CollectingConsole console;
    const ConversionOutcome outcome = convertScript(c.bytes, tables, sink, console);
    EXPECT_EQ(outcomeCause(outcome), c.cause) << c.name;
    EXPECT_EQ(outcomeMessage(outcome, c.bytes.size(), kTwoGiB),
              std::string(c.words) + groupedDigits(outcome.failure.offset))
        << c.name;
    EXPECT_EQ(sink.calls, 0) << c.name;
  }
}

TEST(Conversion, TextPastTheLimitFailsWithTheLimitInWords) {
  PrototypeDescription leaf;
  leaf.parameterList = {"this", "a", "b"};
  leaf.stackSize = 4;
  leaf.instructions = {op(2, 3, 42), op(17, 3, 1, 2), op(23, 0, 3)};
  const std::string bytes = encodeClosureFile(testing::repeatedClosures(5, 40, leaf));
  // 64 bytes per input byte plus 16 MiB: 64 * 2,375 + 16,777,216.
  ASSERT_EQ(bytes.size(), 2375u);
  TreeStorage tables;
  CollectingSink sink;
  CollectingConsole console;
  const ConversionOutcome outcome = convertScript(bytes, tables, sink, console);
  EXPECT_EQ(outcome.kind, Kind::kOutputLimit);
  EXPECT_EQ(outcomeCause(outcome), "output-limit");
  EXPECT_EQ(outcomeMessage(outcome, bytes.size(), kTwoGiB),
            "the text would pass its limit of 16,929,216 bytes");
}

TEST(Conversion, MemoryRefusedToTheTextIsOutOfMemory) {
  const std::string bytes = encodeClosureFile(testing::unknownOpcodeScript());
  TreeStorage tables;
  WatchedSink sink(/*refuseMemory=*/true);
  CollectingConsole console;
  const ConversionOutcome outcome = convertScript(bytes, tables, sink, console);
  EXPECT_EQ(outcome.kind, Kind::kOutOfMemory);
  EXPECT_EQ(outcomeCause(outcome), "out-of-memory");
  EXPECT_EQ(outcomeMessage(outcome, bytes.size(), kTwoGiB), "ran out of memory (2 GiB at most)");
}

// A console that fails is the front end's business: its error reaches the caller.
TEST(Conversion, OtherErrorsOfTheConsolePassThrough) {
  struct FailingConsole final : Console {
    void print(std::string_view) override { throw std::runtime_error("console gone"); }
  } console;
  const std::string bytes = encodeClosureFile(testing::unknownOpcodeScript());
  TreeStorage tables;
  CollectingSink sink;
  EXPECT_THROW(convertScript(bytes, tables, sink, console), std::runtime_error);
}

TEST(ConversionWords, EveryReaderCauseHasItsNameAndWords) {
  struct Case {
    FailureCause cause;
    std::string_view name;
    std::string_view message;
  };
  const Case cases[] = {
      {FailureCause::kCutShort, "cut-short", "cut short at byte 18,432"},
      {FailureCause::kHeader, "header", "not a compiled Squirrel script"},
      {FailureCause::kTag, "tag", "damaged: a section mark missing at byte 18,432"},
      {FailureCause::kCountTooLarge, "count-too-large",
       "damaged: a table counts more entries than the file holds at byte 18,432"},
      {FailureCause::kObjectKind, "object-kind",
       "damaged: a value of the wrong kind at byte 18,432"},
      {FailureCause::kLiteralTooLong, "literal-too-long",
       "damaged: a literal too long at byte 18,432"},
      {FailureCause::kOuterValue, "outer-value",
       "damaged: an outer value of no known kind at byte 18,432"},
      {FailureCause::kNestingTooDeep, "nesting-too-deep",
       "functions nested deeper than 1,000 at byte 18,432"},
      {FailureCause::kOutOfMemory, "out-of-memory", "ran out of memory (2 GiB at most)"},
  };
  for (const Case& c : cases) {
    ConversionOutcome outcome;
    outcome.kind = Kind::kReadFailed;
    outcome.failure = ReadFailure{c.cause, 18432};
    EXPECT_EQ(outcomeCause(outcome), c.name);
    EXPECT_EQ(outcomeMessage(outcome, 20000, kTwoGiB), c.message) << c.name;
  }
}

TEST(ConversionWords, DigitsAreGroupedInThrees) {
  const std::pair<std::uint64_t, std::string_view> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {18432, "18,432"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {~std::uint64_t{0}, "18,446,744,073,709,551,615"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(groupedDigits(n), text) << n;
}

TEST(ConversionWords, SizesPastTheMemoryAreRefusedInWords) {
  EXPECT_EQ(sizeRefusal(0, kTwoGiB), "");
  // A 256 MiB script converts in 2 GiB.
  EXPECT_EQ(sizeRefusal(std::uint64_t{256} << 20, kTwoGiB), "");
  EXPECT_EQ(sizeRefusal(kTwoGiB, kTwoGiB), "larger than this page can hold (2 GiB)");
  EXPECT_EQ(sizeRefusal(~std::uint64_t{0}, kTwoGiB), "larger than this page can hold (2 GiB)");
  EXPECT_EQ(sizeRefusal(std::uint64_t{2} << 30, std::uint64_t{1536} << 20),
            "larger than this page can hold (1,536 MiB)");
  // The input and four times it for its tree, beside 64 MiB of working room:
  // (2 GiB - 64 MiB) / 4 = 520,093,696 bytes (496 MiB) is the largest that passes.
  const std::uint64_t largest = 520093696;
  EXPECT_EQ(sizeRefusal(largest, kTwoGiB), "");
  EXPECT_EQ(sizeRefusal(largest + 1, kTwoGiB), "larger than this page can hold (2 GiB)");
}

}  // namespace
}  // namespace cnut
