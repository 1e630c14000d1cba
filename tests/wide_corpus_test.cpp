// Scripts compiled by 64-bit builds of the compiler (8-byte integers; one also with 8-byte
// floats) run through the real program: each converts to exactly what its 32-bit twin
// converts to, or, where the compiler emitted other instructions or constants, to a reviewed
// golden file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "support/corpus_files.h"
#include "support/program_run.h"

namespace cnut {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;

const fs::path kCorpusDir = CNUT2NUT_CORPUS_DIR;
const fs::path kGoldenDir = CNUT2NUT_GOLDEN_DIR;

struct WideBuild {
  const char* folder;
  // The scripts whose text differs from their 32-bit twins', each with a golden file.
  std::set<std::string> differing;
};

const WideBuild kBuilds[] = {
    {"64", {"integer_limits"}},
    {"64d",
     {"integer_limits", "inventory_system", "metamethods_full", "numbers_edge", "strings_unicode"}},
};

struct Converted {
  int status = -1;
  std::string text;
};

// Converts a copy of `script`, so that nothing is written beside the corpus.
Converted convert(const fs::path& script) {
  Converted result;
  testing::TempDir temp("cnut2nut-wide");
  const fs::path input = temp.path() / script.filename();
  std::error_code error;
  fs::copy_file(script, input, error);
  EXPECT_FALSE(error) << "cannot copy " << script << " (" << error.message() << ")";
  if (error) return result;
  testing::Launch launch;
  launch.args = {input.string()};
  const testing::Finished finished = testing::run(launch);
  if (finished.exited) result.status = finished.status;
  result.text = readBytes(fs::path(input).replace_extension(".nut"));
  return result;
}

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& path : testing::listCorpus(dir).scripts) names.push_back(path.stem().string());
  return names;
}

// Every wide script has a 32-bit twin, and every 32-bit script a wide one.
TEST(WideCorpus, HoldsATwinOfEveryScript) {
  for (const WideBuild& build : kBuilds) {
    SCOPED_TRACE(build.folder);
    const testing::CorpusListing listing = testing::listCorpus(kCorpusDir / build.folder);
    ASSERT_TRUE(listing.problem.empty()) << listing.problem;
    EXPECT_EQ(namesIn(kCorpusDir / build.folder), namesIn(kCorpusDir));
  }
}

TEST(WideCorpus, TwinsConvertToTheSameBytes) {
  for (const WideBuild& build : kBuilds) {
    for (const std::string& name : namesIn(kCorpusDir / build.folder)) {
      if (build.differing.count(name) != 0) continue;
      SCOPED_TRACE(std::string(build.folder) + "/" + name);
      const Converted wide = convert(kCorpusDir / build.folder / (name + ".cnut"));
      const Converted narrow = convert(kCorpusDir / (name + ".cnut"));
      EXPECT_EQ(wide.status, 0);
      EXPECT_EQ(narrow.status, 0);
      ASSERT_FALSE(narrow.text.empty());
      EXPECT_TRUE(wide.text == narrow.text);
    }
  }
}

TEST(WideCorpus, ScriptsThatDifferConvertToTheirGoldenFiles) {
  for (const WideBuild& build : kBuilds) {
    for (const std::string& name : build.differing) {
      SCOPED_TRACE(std::string(build.folder) + "/" + name);
      const std::string golden = readBytes(kGoldenDir / build.folder / (name + ".nut"));
      ASSERT_NE(golden.find("\r\n"), std::string::npos) << "missing, or lost its CR LF line ends";
      const Converted wide = convert(kCorpusDir / build.folder / (name + ".cnut"));
      EXPECT_EQ(wide.status, 0);
      EXPECT_TRUE(wide.text == golden);
      // They differ from their twins indeed, or they would belong to the test above.
      EXPECT_FALSE(wide.text == convert(kCorpusDir / (name + ".cnut")).text);
    }
  }
}

// A golden file that is stored but not listed above would never be compared.
TEST(WideCorpus, EveryStoredGoldenFileIsChecked) {
  for (const WideBuild& build : kBuilds) {
    SCOPED_TRACE(build.folder);
    std::set<std::string> stored;
    std::error_code error;
    for (fs::directory_iterator it(kGoldenDir / build.folder, error), end; !error && it != end;
         it.increment(error)) {
      stored.insert(it->path().stem().string());
    }
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(stored, build.differing);
  }
}

}  // namespace
}  // namespace cnut
