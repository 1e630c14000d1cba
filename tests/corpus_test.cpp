// Real compiler output run through the real program: every compiled script of the corpus must
// convert cleanly to the text the generator makes of it, and a few reviewed outputs are kept
// as golden files that the program must reproduce byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/document.h"
#include "reader/prototype_reader.h"
#include "support/program_run.h"

namespace cnut {
namespace {

namespace fs = std::filesystem;
using testing::Finished;
using testing::Launch;
using testing::readBytes;
using testing::run;
using testing::TempDir;
using testing::withCrLf;

const fs::path kCorpusDir = CNUT2NUT_CORPUS_DIR;
const fs::path kGoldenDir = CNUT2NUT_GOLDEN_DIR;

// The compiled scripts of the corpus by name (file name without ".cnut"), sorted.
std::vector<std::string> corpusNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(kCorpusDir, error)) {
    if (entry.path().extension() == ".cnut") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Where two texts part, told by line, so a failure does not print whole documents.
std::string firstDifference(std::string_view expected, std::string_view actual) {
  std::size_t line = 1;
  std::size_t lineStart = 0;
  std::size_t k = 0;
  while (k < expected.size() && k < actual.size() && expected[k] == actual[k]) {
    if (expected[k] == '\n') {
      ++line;
      lineStart = k + 1;
    }
    ++k;
  }
  auto lineAt = [lineStart](std::string_view text) {
    std::string_view rest = text.substr(std::min(lineStart, text.size()));
    std::string shown(rest.substr(0, rest.find('\n')));
    if (!shown.empty() && shown.back() == '\r') shown.replace(shown.size() - 1, 1, "\\r");
    return shown;
  };
  return "first difference in line " + std::to_string(line) + " (byte " + std::to_string(k) +
         ")\n  expected: \"" + lineAt(expected) + "\"\n  actual:   \"" + lineAt(actual) +
         "\"\n  sizes: expected " + std::to_string(expected.size()) + ", actual " +
         std::to_string(actual.size());
}

struct Conversion {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
  std::string text;                     // the ".nut" file the program wrote
  std::vector<std::string> leftBehind;  // every entry of the work directory afterwards
};

// Converts a copy of corpus script `name` in a fresh directory with the real program.
std::optional<Conversion> convertCopy(const std::string& name) {
  TempDir temp("cnut2nut-corpus");
  if (temp.path().empty()) return std::nullopt;
  const fs::path input = temp.path() / (name + ".cnut");
  std::error_code error;
  fs::copy_file(kCorpusDir / (name + ".cnut"), input, error);
  if (error) return std::nullopt;

  Launch launch;
  launch.args = {input.string()};
  const Finished finished = run(launch);
  Conversion result;
  if (finished.exited) result.status = finished.status;
  result.out = finished.out;
  result.err = finished.err;
  result.text = readBytes(temp.path() / (name + ".nut"));
  for (const auto& entry : fs::directory_iterator(temp.path(), error)) {
    result.leftBehind.push_back(entry.path().filename().string());
  }
  std::sort(result.leftBehind.begin(), result.leftBehind.end());
  return result;
}

// Collects every opcode used anywhere in a prototype tree.
void collectOpcodes(const FunctionPrototype& function, std::bitset<256>& seen) {
  for (const auto& ins : function.instructions) seen.set(ins.op);
  for (const auto& nested : function.functions) collectOpcodes(nested, seen);
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// ---------------------------------------------------------------------------------------
// The whole corpus

// The corpus is what makes the conversion test below mean something: it must be there and
// exercise every known opcode.
TEST(CorpusCoverage, IsPresentAndUsesEveryKnownOpcode) {
  const std::vector<std::string> names = corpusNames();
  ASSERT_FALSE(names.empty()) << "no compiled scripts in " << kCorpusDir;
  std::bitset<256> seen;
  for (const auto& name : names) {
    const std::string bytes = readBytes(kCorpusDir / (name + ".cnut"));
    ByteStream stream(bytes);
    const std::optional<FunctionPrototype> root = readClosureFile(stream);
    ASSERT_TRUE(root) << name << ".cnut does not read";
    collectOpcodes(*root, seen);
  }
  for (int code = 0; code <= 60; ++code) EXPECT_TRUE(seen[code]) << "opcode " << code;
  for (int code = 61; code < 256; ++code) EXPECT_FALSE(seen[code]) << "opcode " << code;
}

class CorpusConversion : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusConversion, ConvertsCleanlyToTheGeneratedDocument) {
  const std::string& name = GetParam();
  const std::string bytes = readBytes(kCorpusDir / (name + ".cnut"));
  ByteStream stream(bytes);
  const std::optional<FunctionPrototype> root = readClosureFile(stream);
  ASSERT_TRUE(root) << name << ".cnut does not read";
  const std::string expected = withCrLf(sourceText(*root));

  const std::optional<Conversion> run = convertCopy(name);
  ASSERT_TRUE(run) << "could not set up or start the program";
  EXPECT_EQ(run->status, 0);
  EXPECT_EQ(run->out, "");
  EXPECT_EQ(run->err, "");
  EXPECT_EQ(run->leftBehind, (std::vector<std::string>{name + ".cnut", name + ".nut"}));
  ASSERT_FALSE(run->text.empty());

  const std::string& text = run->text;
  EXPECT_EQ(text.find("// unknown op:"), std::string::npos);
  // Every line, the last one included, ends with CR LF; a CR only ever comes before an LF.
  EXPECT_TRUE(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
      << "the last line has no line end";
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\n') {
      ASSERT_TRUE(k > 0 && text[k - 1] == '\r') << "bare line feed at byte " << k;
    } else if (text[k] == '\r') {
      ASSERT_TRUE(k + 1 < text.size() && text[k + 1] == '\n') << "lone carriage return at " << k;
    }
  }
  EXPECT_TRUE(text == expected) << firstDifference(expected, text);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusConversion, ::testing::ValuesIn(corpusNames()), testName);

// ---------------------------------------------------------------------------------------
// Golden files: outputs read line by line against the instruction bytes and the scripts'
// sources, stored exactly as the program writes them (CR LF line ends).

class GoldenOutput : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenOutput, ProgramReproducesTheReviewedTextByteForByte) {
  const std::string& name = GetParam();
  const std::string golden = readBytes(kGoldenDir / (name + ".nut"));
  ASSERT_FALSE(golden.empty()) << "missing golden file " << (kGoldenDir / (name + ".nut"));
  // A checkout that turned the line ends into LF would make every comparison fail.
  ASSERT_NE(golden.find("\r\n"), std::string::npos) << "golden file lost its CR LF line ends";

  const std::optional<Conversion> run = convertCopy(name);
  ASSERT_TRUE(run) << "could not set up or start the program";
  EXPECT_EQ(run->status, 0);
  EXPECT_EQ(run->out, "");
  EXPECT_EQ(run->err, "");
  EXPECT_TRUE(run->text == golden) << firstDifference(golden, run->text);
}

// A class-heavy script, a generator and coroutine script, the longest script, the one with
// closures nested five levels deep, and the one whose literal tables hold integers.
INSTANTIATE_TEST_SUITE_P(Reviewed, GoldenOutput,
                         ::testing::Values("metamethods_full", "generators_threads",
                                           "inventory_system", "closures_outers", "integer_limits"),
                         testName);

}  // namespace
}  // namespace cnut
