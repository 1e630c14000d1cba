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

struct FolderRun {
  int status = -1;
  std::string console;
  std::vector<std::string> texts;  // of the folder's scripts, in name order
};

// Converts copies of all the scripts of `dir` in one run.
FolderRun convertFolder(const fs::path& dir) {
  FolderRun result;
  testing::TempDir temp("cnut2nut-folder");
  testing::Launch launch;
  const std::vector<std::string> names = namesIn(dir);
  for (const std::string& name : names) {
    std::error_code error;
    fs::copy_file(dir / (name + ".cnut"), temp.path() / (name + ".cnut"), error);
    EXPECT_FALSE(error) << "cannot copy " << name << " (" << error.message() << ")";
    launch.args.push_back((temp.path() / (name + ".cnut")).string());
  }
  const testing::Finished finished = testing::run(launch);
  if (finished.exited) result.status = finished.status;
  result.console = finished.out + finished.err;
  for (const std::string& name : names)
    result.texts.push_back(readBytes(temp.path() / (name + ".nut")));
  return result;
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
  const std::vector<std::string> names = namesIn(kCorpusDir);
  const FolderRun narrow = convertFolder(kCorpusDir);
  EXPECT_EQ(narrow.status, 0);
  ASSERT_EQ(narrow.texts.size(), names.size());
  for (const WideBuild& build : kBuilds) {
    SCOPED_TRACE(build.folder);
    ASSERT_EQ(namesIn(kCorpusDir / build.folder), names);
    const FolderRun wide = convertFolder(kCorpusDir / build.folder);
    EXPECT_EQ(wide.status, 0);
    ASSERT_EQ(wide.texts.size(), names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (build.differing.count(names[k]) != 0) continue;
      SCOPED_TRACE(names[k]);
      ASSERT_FALSE(narrow.texts[k].empty());
      EXPECT_TRUE(wide.texts[k] == narrow.texts[k]);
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

// Scripts of a 64-bit Windows Unicode build (2-byte characters): the ASCII-only ones convert
// to exactly what their 64-bit twins convert to; the script read as UTF-8 to what its 64-bit
// twin gives apart from the source name; the rest to reviewed golden files.
const char* const kUnicodeFolder = "64u";
const std::set<std::string> kUnicodeGolden = {"strings_shiftjis", "strings_unicode", "utf16_edges"};
const char* const kUnicodeBom = "strings_unicode_bom";

TEST(UnicodeCorpus, HoldsTheTwinsAndTheTwoScriptsOfItsOwn) {
  std::vector<std::string> expected = namesIn(kCorpusDir / "64");
  expected.push_back(kUnicodeBom);
  expected.push_back("utf16_edges");
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> names = namesIn(kCorpusDir / kUnicodeFolder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
}

TEST(UnicodeCorpus, AsciiTwinsConvertToTheSameBytes) {
  const std::vector<std::string> names = namesIn(kCorpusDir / "64");
  const FolderRun wide = convertFolder(kCorpusDir / "64");
  EXPECT_EQ(wide.status, 0);
  ASSERT_EQ(wide.texts.size(), names.size());
  const std::vector<std::string> unicodeNames = namesIn(kCorpusDir / kUnicodeFolder);
  const FolderRun unicode = convertFolder(kCorpusDir / kUnicodeFolder);
  EXPECT_EQ(unicode.status, 0);
  ASSERT_EQ(unicode.texts.size(), unicodeNames.size());
  for (std::size_t k = 0; k < unicodeNames.size(); ++k) {
    const std::string& name = unicodeNames[k];
    if (kUnicodeGolden.count(name) != 0 || name == kUnicodeBom) continue;
    SCOPED_TRACE(name);
    const auto twin = std::find(names.begin(), names.end(), name);
    ASSERT_NE(twin, names.end());
    const std::string& twinText = wide.texts[static_cast<std::size_t>(twin - names.begin())];
    ASSERT_FALSE(twinText.empty());
    EXPECT_TRUE(unicode.texts[k] == twinText);
  }
}

TEST(UnicodeCorpus, ScriptReadAsUtf8MatchesItsTwinButForTheSourceName) {
  const Converted bom = convert(kCorpusDir / kUnicodeFolder / (std::string(kUnicodeBom) + ".cnut"));
  const Converted twin = convert(kCorpusDir / "64" / "strings_unicode.cnut");
  EXPECT_EQ(bom.status, 0);
  EXPECT_EQ(twin.status, 0);
  const std::string from = "// original filename: strings_unicode.nut\r\n";
  const std::string to = "// original filename: strings_unicode_bom.nut\r\n";
  ASSERT_EQ(twin.text.rfind(from, 0), 0u);
  EXPECT_TRUE(bom.text == to + twin.text.substr(from.size()));
}

TEST(UnicodeCorpus, OtherScriptsConvertToTheirGoldenFiles) {
  for (const std::string& name : kUnicodeGolden) {
    SCOPED_TRACE(name);
    const std::string golden = readBytes(kGoldenDir / kUnicodeFolder / (name + ".nut"));
    ASSERT_NE(golden.find("\r\n"), std::string::npos) << "missing, or lost its CR LF line ends";
    const Converted unicode = convert(kCorpusDir / kUnicodeFolder / (name + ".cnut"));
    EXPECT_EQ(unicode.status, 0);
    EXPECT_TRUE(unicode.text == golden);
  }
}

// A check of the stored files, not of the program, whose conversions are held to these
// goldens above: the non-ASCII bytes of a source without a byte order mark are code units of
// their own, so these goldens are their 32-bit twins' reviewed goldens with every byte from
// 0x80 up written as the UTF-8 of the code unit of that value.
TEST(UnicodeCorpus, StoredGoldensOfUnmarkedSourcesAreTheirTwinsWidenedByteByByte) {
  for (const char* name : {"strings_shiftjis", "strings_unicode"}) {
    SCOPED_TRACE(name);
    std::string widened;
    for (const char c : readBytes(kGoldenDir / (std::string(name) + ".nut"))) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) {
        widened += c;
      } else {
        widened += static_cast<char>(0xC0 | byte >> 6);
        widened += static_cast<char>(0x80 | (byte & 0x3F));
      }
    }
    ASSERT_GT(widened.size(), 0u);
    EXPECT_TRUE(readBytes(kGoldenDir / kUnicodeFolder / (std::string(name) + ".nut")) == widened);
  }
}

TEST(UnicodeCorpus, EveryStoredGoldenFileIsChecked) {
  std::set<std::string> stored;
  std::error_code error;
  for (fs::directory_iterator it(kGoldenDir / kUnicodeFolder, error), end; !error && it != end;
       it.increment(error)) {
    stored.insert(it->path().stem().string());
  }
  EXPECT_FALSE(error) << error.message();
  EXPECT_EQ(stored, kUnicodeGolden);
}

// Scripts compiled on big-endian machines convert to exactly the bytes their little-endian
// twins give, which are their reviewed goldens where the twin has one, console lines and
// exit status included.
struct BigEndianBuild {
  const char* folder;
  const char* twinFolder;  // under the corpus, and under the goldens
};
const BigEndianBuild kBigEndianBuilds[] = {{"be32", ""}, {"be64", "64"}};

TEST(BigEndianCorpus, HoldsATwinOfEveryScript) {
  for (const BigEndianBuild& build : kBigEndianBuilds) {
    SCOPED_TRACE(build.folder);
    const testing::CorpusListing listing = testing::listCorpus(kCorpusDir / build.folder);
    ASSERT_TRUE(listing.problem.empty()) << listing.problem;
    EXPECT_EQ(namesIn(kCorpusDir / build.folder), namesIn(kCorpusDir / build.twinFolder));
  }
}

// Every file of the folder is big-endian indeed, or the folder would prove nothing.
TEST(BigEndianCorpus, EveryScriptIsBigEndian) {
  for (const BigEndianBuild& build : kBigEndianBuilds) {
    for (const fs::path& script : testing::listCorpus(kCorpusDir / build.folder).scripts) {
      SCOPED_TRACE(script.filename().string());
      EXPECT_EQ(readBytes(script).substr(0, 6), "\xFA\xFASQIR");
    }
  }
}

TEST(BigEndianCorpus, ConvertsToTheTwinsBytesAndConsole) {
  for (const BigEndianBuild& build : kBigEndianBuilds) {
    SCOPED_TRACE(build.folder);
    const std::vector<std::string> names = namesIn(kCorpusDir / build.folder);
    const FolderRun big = convertFolder(kCorpusDir / build.folder);
    const FolderRun twin = convertFolder(kCorpusDir / build.twinFolder);
    EXPECT_EQ(big.status, 0);
    EXPECT_EQ(big.status, twin.status);
    EXPECT_EQ(big.console, twin.console);
    ASSERT_EQ(big.texts.size(), names.size());
    ASSERT_EQ(twin.texts.size(), names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
      SCOPED_TRACE(names[k]);
      const fs::path golden = kGoldenDir / build.twinFolder / (names[k] + ".nut");
      const std::string expected = fs::exists(golden) ? readBytes(golden) : twin.texts[k];
      ASSERT_NE(expected.find("\r\n"), std::string::npos);
      EXPECT_TRUE(big.texts[k] == expected);
    }
  }
}

}  // namespace
}  // namespace cnut
