// On Linux the shell expands wildcards before the program starts; the program itself takes
// `*` and `?` as the characters of a name.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/closure_encoder.h"
#include "support/program_run.h"
#include "support/sample_scripts.h"

namespace cnut {
namespace {

namespace fs = std::filesystem;

void put(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << file;
}

std::set<std::string> names(const fs::path& dir) {
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) found.insert(entry.path().filename());
  return found;
}

TEST(LiteralPatternTest, StarAndQuestionMarkAreLookedUpAsTyped) {
  testing::TempDir temp("cnut2nut-literal");
  ASSERT_FALSE(temp.path().empty());
  const std::string script = testing::encodeClosureFile(testing::unknownOpcodeScript());
  const std::string oneRun =
      "Error: squirrel reverse compile(op = 61).\nError: squirrel reverse compile(op = 255).\n";
  put(temp.path() / "a1.cnut", script);
  put(temp.path() / "ab.cnut", script);

  testing::Launch launch;
  launch.workDir = temp.path().string();
  for (const char* pattern : {"a*.cnut", "a?.cnut", "*"}) {
    launch.args = {pattern};
    EXPECT_TRUE(testing::ranWith(testing::run(launch), 1, "")) << pattern;
  }
  EXPECT_EQ(names(temp.path()), (std::set<std::string>{"a1.cnut", "ab.cnut"}));

  // A file named with the characters themselves is the one converted, and only it.
  put(temp.path() / "a*.cnut", script);
  launch.args = {"a*.cnut"};
  EXPECT_TRUE(testing::ranWith(testing::run(launch), 0, oneRun));
  EXPECT_EQ(names(temp.path()), (std::set<std::string>{"a1.cnut", "ab.cnut", "a*.cnut", "a*.nut"}));
}

}  // namespace
}  // namespace cnut
