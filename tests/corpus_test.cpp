// Real compiler output run through the real program: every compiled script of the corpus must
// convert cleanly and reproduce its reviewed golden file byte for byte. The golden files were
// checked against a conversion written independently of the library, so a change to the
// generated text cannot pass by agreeing with itself.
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
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/prototype_reader.h"
#include "support/corpus_files.h"
#include "support/program_run.h"
#include "support/stored_tree.h"

namespace cnut {
namespace {

namespace fs = std::filesystem;
using testing::Finished;
using testing::Launch;
using testing::readBytes;
using testing::run;
using testing::TempDir;

const fs::path kCorpusDir = CNUT2NUT_CORPUS_DIR;
const fs::path kGoldenDir = CNUT2NUT_GOLDEN_DIR;

// The compiled scripts of the corpus by name (file name without ".cnut"), sorted; empty when
// the corpus is missing, which CorpusCoverage reports.
std::vector<std::string> corpusNames() {
  std::vector<std::string> names;
  for (const auto& path : testing::listCorpus(kCorpusDir).scripts) {
    names.push_back(path.stem().string());
  }
  return names;
}

// The first column of the corpus README's table: the scripts the corpus is meant to hold.
std::vector<std::string> readmeNames() {
  std::istringstream readme(readBytes(kCorpusDir / "README.md"));
  std::vector<std::string> names;
  std::string line;
  while (std::getline(readme, line)) {
    // Rows read "| name | what it exercises |"; the rule line "|---|---|" has no space.
    if (line.rfind("| ", 0) != 0) continue;
    std::string name = line.substr(2, line.find(' ', 2) - 2);
    if (name != "script") names.push_back(std::move(name));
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
  std::string setupProblem;  // why the conversion could not even be tried; empty when it ran
  int status = -1;           // exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
  std::string text;                     // the ".nut" file the program wrote
  std::vector<std::string> leftBehind;  // every entry of the work directory afterwards
};

// Converts a copy of corpus script `name` in a fresh directory with the real program.
Conversion convertCopy(const std::string& name) {
  Conversion result;
  TempDir temp("cnut2nut-corpus");
  if (temp.path().empty()) {
    result.setupProblem = "cannot make a temporary folder";
    return result;
  }
  const fs::path source = kCorpusDir / (name + ".cnut");
  const fs::path input = temp.path() / (name + ".cnut");
  std::error_code error;
  fs::copy_file(source, input, error);
  if (error) {
    result.setupProblem =
        "cannot copy the compiled script " + source.string() + " (" + error.message() + ")";
    return result;
  }

  Launch launch;
  launch.args = {input.string()};
  const Finished finished = run(launch);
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
// exercise every known opcode. A missing corpus leaves CorpusConversion without cases, so this
// is where it fails.
TEST(CorpusCoverage, IsPresentAndUsesEveryKnownOpcode) {
  const testing::CorpusListing corpus = testing::listCorpus(kCorpusDir);
  ASSERT_TRUE(corpus.problem.empty()) << corpus.problem;
  const std::vector<std::string> names = corpusNames();
  std::bitset<256> seen;
  for (const auto& name : names) {
    const std::string bytes = readBytes(kCorpusDir / (name + ".cnut"));
    const testing::StoredTree root(bytes);
    ASSERT_TRUE(root) << name << ".cnut does not read";
    collectOpcodes(*root, seen);
  }
  for (int code = 0; code <= 60; ++code) EXPECT_TRUE(seen[code]) << "opcode " << code;
  for (int code = 61; code < 256; ++code) EXPECT_FALSE(seen[code]) << "opcode " << code;
}

// A partial copy of the corpus would still pass the tests above on what is left.
TEST(CorpusCoverage, HoldsEveryScriptItsReadmeListsWithItsSource) {
  const std::vector<std::string> listed = readmeNames();
  ASSERT_FALSE(listed.empty()) << "no script table in " << (kCorpusDir / "README.md")
                               << " (or no such file)";
  EXPECT_EQ(corpusNames(), listed)
      << "compiled scripts in " << kCorpusDir << " against the table of its README.md";
  for (const auto& name : listed) {
    EXPECT_TRUE(fs::is_regular_file(kCorpusDir / (name + ".nut")))
        << "no source " << (kCorpusDir / (name + ".nut"));
  }
}

class CorpusConversion : public ::testing::TestWithParam<std::string> {};
// With no corpus there are no cases; CorpusCoverage fails instead, naming the folder.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusConversion);

TEST_P(CorpusConversion, ProgramReproducesTheReviewedGoldenFileByteForByte) {
  const std::string& name = GetParam();
  const fs::path goldenPath = kGoldenDir / (name + ".nut");
  ASSERT_TRUE(fs::is_regular_file(goldenPath)) << "missing golden file " << goldenPath;
  const std::string golden = readBytes(goldenPath);
  // A checkout that turned the line ends into LF would make every comparison fail.
  ASSERT_NE(golden.find("\r\n"), std::string::npos) << "golden file lost its CR LF line ends";

  const Conversion run = convertCopy(name);
  ASSERT_EQ(run.setupProblem, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.leftBehind, (std::vector<std::string>{name + ".cnut", name + ".nut"}));
  ASSERT_FALSE(run.text.empty());

  const std::string& text = run.text;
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
  EXPECT_TRUE(text == golden) << firstDifference(golden, text);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusConversion, ::testing::ValuesIn(corpusNames()), testName);

// ---------------------------------------------------------------------------------------
// Golden files: one reviewed output per corpus script, stored exactly as the program writes it
// (CR LF line ends).

// A golden file without its compiled script would never be compared.
TEST(GoldenFiles, EveryCorpusScriptHasOneAndEveryStoredOneIsChecked) {
  std::vector<std::string> stored;
  std::error_code error;
  for (fs::directory_iterator it(kGoldenDir, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".nut") stored.push_back(it->path().stem().string());
  }
  ASSERT_FALSE(error) << "cannot read the golden folder " << kGoldenDir << " (" << error.message()
                      << ")";
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored, corpusNames())
      << "golden files in " << kGoldenDir << " against the scripts in " << kCorpusDir;
}

}  // namespace
}  // namespace cnut
