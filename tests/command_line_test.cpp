// Runs the real program in a fresh directory per test and checks everything it leaves
// behind: exit status, the exact console bytes, an empty standard error, and every entry of
// the directory afterwards (so stray temporary files show up as differences).

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "driver/convert_file.h"
#include "driver/input_files.h"
#include "driver/platform.h"
#include "generator/function_text.h"
#include "generator/text_output.h"
#include "reader/prototype_reader.h"
#include "support/closure_encoder.h"
#include "support/hostile_scripts.h"
#include "support/program_run.h"
#include "support/sample_scripts.h"
#include "support/text_forms.h"

namespace cnut {
namespace {

namespace fs = std::filesystem;
using testing::Console;
using testing::encodeClosureFile;
using testing::Finished;
using testing::floatBits;
using testing::largeScript;
using testing::Launch;
using testing::op;
using testing::PrototypeDescription;
using testing::ranWith;
using testing::run;
using testing::unknownOpcodeScript;
using testing::withCrLf;

// ---------------------------------------------------------------------------------------
// Inputs and expected texts

// A script touching the main kinds of output: literals, numbers a grouping locale would
// split, a float, jumps with their labels and a nested function one level deeper.
PrototypeDescription sampleScript(const std::string& tag) {
  PrototypeDescription inner;
  inner.sourceName = tag + ".nut";
  inner.name = "inner";
  inner.parameterList = {"this", "x"};
  inner.localVarInfoList = {{"this", 0, 0, 3}, {"x", 1, 0, 3}};
  inner.instructions = {op(2, 2, 7654321), op(30, 2, 0), op(23, 1, 0, 2)};
  inner.stackSize = 3;

  PrototypeDescription root;
  root.sourceName = tag + ".nut";
  root.name = "main";
  root.literals = {tag, "greeting"};
  root.parameterList = {"this"};
  root.localVarInfoList = {{"this", 0, 0, 8}, {"f", 4, 5, 8}};
  root.lineInfos = {{1, 0}, {2, 3}};
  root.instructions = {op(1, 1, 0),  op(2, 2, 1234567), op(3, 3, floatBits(1234.5f)),
                       op(30, 2, 1), op(28, 0, 0),      op(48, 4, 0),
                       op(1, 1, 1),  op(23, 255)};
  root.functions = {inner};
  root.stackSize = 5;
  return root;
}

// The text the generator makes, without its diagnostics reaching this process's console.
std::string quietSourceText(const PrototypeDescription& root) {
  testing::CollectedOutput collected;
  writeSource(collected.out, *testing::treeOf(root));
  return collected.text();
}

// A text cut short or two texts run together differ from the expected one in either.
bool sameLineCountAndLastLine(std::string_view text, std::string_view expected) {
  const auto lastLine = [](std::string_view t) {
    const std::size_t end = t.size() > 0 ? t.size() - 1 : 0;
    const std::size_t start = t.rfind('\n', end == 0 ? 0 : end - 1);
    return t.substr(start == std::string_view::npos ? 0 : start);
  };
  return std::count(text.begin(), text.end(), '\n') ==
             std::count(expected.begin(), expected.end(), '\n') &&
         lastLine(text) == lastLine(expected);
}

// Kinds of damage the reader must refuse as a whole file.
std::vector<std::pair<std::string, std::string>> brokenInputs() {
  return testing::brokenVersionsOf(encodeClosureFile(sampleScript("broken")));
}

// ---------------------------------------------------------------------------------------
// A fresh directory per test

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "cnut2nut-cli-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Open to the unprivileged runs; they still cannot write here.
    fs::permissions(dir_, fs::perms(0755));
  }

  void TearDown() override {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
      }
    }
    fs::remove_all(dir_, ec);
  }

  std::string path(const std::string& relative) const { return (dir_ / relative).string(); }

  void put(const std::string& relative, std::string_view bytes) const {
    const fs::path target = dir_ / relative;
    fs::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << target;
  }

  void putScript(const std::string& relative, const PrototypeDescription& root) const {
    put(relative, encodeClosureFile(root));
  }

  void makeDir(const std::string& relative) const { fs::create_directories(dir_ / relative); }

  // How another thread changes the input while it is converted.
  enum class Change {
    CutAndRestored,  // the same file shrinks to a random length and grows back
    Replaced,        // new files of two scripts take its name in turn
  };
  // Converts a script of about `instructions` instructions again and again while another
  // thread keeps changing it.
  void raceConversions(Change change, std::uint32_t instructions, int rounds,
                       std::size_t filesPerRun);

  Finished runHere(std::vector<std::string> args, Launch launch = {}) const {
    launch.args = std::move(args);
    if (launch.workDir.empty()) launch.workDir = dir_.string();
    return run(launch);
  }

  // Larger files are named by size and hash, so a failure message stays readable.
  static std::string describeFile(const std::string& bytes) {
    if (bytes.size() <= 64) return bytes;
    return "<" + std::to_string(bytes.size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>{}(bytes)) + ">";
  }

  static std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Every entry below the test directory: files by content, other kinds by a marker.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(dir_); it != fs::recursive_directory_iterator();
         ++it) {
      const std::string name = it->path().lexically_relative(dir_).string();
      const fs::file_status status = it->symlink_status();
      if (fs::is_symlink(status)) {
        entries[name] = "<link to " + fs::read_symlink(it->path()).string() + ">";
      } else if (fs::is_directory(status)) {
        entries[name] = "<directory>";
      } else if (fs::is_regular_file(status)) {
        entries[name] = describeFile(readFile(it->path()));
      } else if (fs::is_fifo(status)) {
        entries[name] = "<fifo>";
      } else {
        entries[name] = "<other>";
      }
    }
    return entries;
  }

  fs::path dir_;
};

// ---------------------------------------------------------------------------------------
// Usage line

TEST_F(CommandLineTest, WithoutArgumentsPrintsUsageWithTheProgramFileName) {
  const std::string binaryName = fs::path(CNUT2NUT_BINARY).filename().string();
  EXPECT_TRUE(ranWith(runHere({}), 1, "usage: " + binaryName + " filename.cnut\n"));

  // The name comes from argv[0] as given, whatever the executable file is called.
  makeDir("bin");
  fs::create_symlink(CNUT2NUT_BINARY, dir_ / "bin" / "other-name");
  Launch viaLink;
  viaLink.program = "bin/other-name";
  viaLink.argv0 = "bin/other-name";
  EXPECT_TRUE(ranWith(runHere({}, viaLink), 1, "usage: other-name filename.cnut\n"));

  const std::pair<const char*, const char*> names[] = {
      {"/usr/local/bin/deep/tool", "tool"},
      {"./tool", "tool"},
      {"tool", "tool"},
      {"dir.d/tool.exe", "tool.exe"},
      {"../name with spaces", "name with spaces"},
  };
  for (const auto& [argv0, shown] : names) {
    Launch launch;
    launch.argv0 = argv0;
    EXPECT_TRUE(ranWith(runHere({}, launch), 1, fmt::format("usage: {} filename.cnut\n", shown)))
        << "argv[0] = " << argv0;
  }
  EXPECT_EQ(snapshot(),
            (std::map<std::string, std::string>{
                {"bin", "<directory>"}, {"bin/other-name", "<link to " CNUT2NUT_BINARY ">"}}));
}

TEST_F(CommandLineTest, WithoutAnyNameTheUsageLineNamesTheProgram) {
  Launch empty;
  empty.noArguments = true;
  EXPECT_TRUE(ranWith(runHere({}, empty), 1, "usage: cnut2nut filename.cnut\n"));

  Launch blank;
  blank.argv0 = "";
  EXPECT_TRUE(ranWith(runHere({}, blank), 1, "usage: cnut2nut filename.cnut\n"));
  EXPECT_TRUE(snapshot().empty());
}

// ---------------------------------------------------------------------------------------
// Sequences of arguments: converted in order, stopping at the first failure

struct SequenceCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::vector<std::string> converted;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << c.name;
}

class ArgumentSequenceTest : public CommandLineTest,
                             public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(ArgumentSequenceTest, ConvertsUpToTheFirstFailure) {
  const SequenceCase& c = GetParam();
  putScript("a.cnut", sampleScript("a"));
  putScript("b.cnut", sampleScript("b"));
  put("empty.cnut", "");
  makeDir("folder.cnut");
  put("broken.cnut", encodeClosureFile(sampleScript("x")).substr(0, 40));
  const std::map<std::string, std::string> texts = {
      {"a.nut", withCrLf(sourceText(sampleScript("a")))},
      {"b.nut", withCrLf(sourceText(sampleScript("b")))}};

  std::map<std::string, std::string> expected = snapshot();
  for (const auto& output : c.converted) expected[output] = describeFile(texts.at(output));
  EXPECT_TRUE(ranWith(runHere(c.args), c.status, ""));
  EXPECT_EQ(snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    , ArgumentSequenceTest,
    ::testing::Values(
        SequenceCase{"TwoGoodFiles", {"a.cnut", "b.cnut"}, 0, {"a.nut", "b.nut"}},
        SequenceCase{"SameFileTwice", {"a.cnut", "a.cnut"}, 0, {"a.nut"}},
        SequenceCase{"DirectoryThenGood", {"folder.cnut", "b.cnut"}, 1, {}},
        SequenceCase{"GoodThenEmpty", {"a.cnut", "empty.cnut", "b.cnut"}, 1, {"a.nut"}},
        SequenceCase{"Missing", {"missing.cnut"}, 1, {}},
        SequenceCase{"MissingThenGood", {"missing.cnut", "a.cnut"}, 1, {}},
        SequenceCase{"GoodThenMissing", {"a.cnut", "missing.cnut", "b.cnut"}, 1, {"a.nut"}},
        SequenceCase{"BrokenThenGood", {"broken.cnut", "a.cnut"}, 1, {}},
        SequenceCase{"GoodThenBroken", {"a.cnut", "broken.cnut", "b.cnut"}, 1, {"a.nut"}},
        SequenceCase{"EmptyArgument", {"", "a.cnut"}, 1, {}},
        SequenceCase{"GoodThenEmptyArgument", {"a.cnut", ""}, 1, {"a.nut"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Output file contents

TEST_F(CommandLineTest, OutputStoresEveryLineFeedAsCarriageReturnLineFeed) {
  const PrototypeDescription script = sampleScript("crlf");
  putScript("crlf.cnut", script);
  EXPECT_TRUE(ranWith(runHere({"crlf.cnut"}), 0, ""));

  const std::string text = sourceText(script);
  const std::string stored = readFile(dir_ / "crlf.nut");
  EXPECT_EQ(stored, withCrLf(text));
  // No bare line feed and no doubled carriage return anywhere.
  for (std::size_t k = 0; k < stored.size(); ++k) {
    if (stored[k] == '\n') {
      ASSERT_TRUE(k > 0 && stored[k - 1] == '\r') << "at byte " << k;
    }
    if (stored[k] == '\r') {
      ASSERT_TRUE(k + 1 < stored.size() && stored[k + 1] == '\n') << "at byte " << k;
    }
  }
}

TEST_F(CommandLineTest, LargeOutputIsWrittenWholeAcrossManyPieces) {
  const PrototypeDescription script = largeScript();
  putScript("large.cnut", script);
  EXPECT_TRUE(ranWith(runHere({"large.cnut"}), 0, ""));

  const std::string expected = withCrLf(sourceText(script));
  ASSERT_GT(expected.size(), std::size_t{4} << 20);
  const std::string stored = readFile(dir_ / "large.nut");
  ASSERT_EQ(stored.size(), expected.size());
  EXPECT_TRUE(stored == expected) << "contents differ";
}

// Small outputs between ones of several pieces, all in one run: every piece is made in the
// room of the one before while the writer thread is still busy with earlier outputs, and
// no output may get another's bytes.
TEST_F(CommandLineTest, OutputsOfMixedSizesInOneRunAreEachWhole) {
  const PrototypeDescription medium = largeScript(100000);
  std::vector<std::string> args;
  std::map<std::string, std::string> expected;
  for (int k = 0; k < 12; ++k) {
    const std::string name = "s" + std::to_string(k);
    const PrototypeDescription script = k % 4 == 1 ? medium : sampleScript(name);
    putScript(name + ".cnut", script);
    args.push_back(name + ".cnut");
    expected[name + ".nut"] = withCrLf(sourceText(script));
  }
  ASSERT_LT(fs::file_size(dir_ / "s1.cnut"), std::uintmax_t{1} << 20);
  ASSERT_GT(expected["s1.nut"].size(), std::size_t{2} << 20);

  EXPECT_TRUE(ranWith(runHere(args), 0, ""));
  for (const auto& [name, text] : expected) {
    const std::string stored = readFile(dir_ / name);
    EXPECT_TRUE(stored == text) << name << " differs";
  }
}

// An input of more than a megabyte, whose text goes out in many pieces while its messages
// go to the console: both come out exactly as when the text is made in one go.
TEST_F(CommandLineTest, LargeScriptWithMessagesGivesTheSameTextAndMessages) {
  const PrototypeDescription script = testing::manyFunctionsScript(4000);
  putScript("many.cnut", script);
  ASSERT_GT(fs::file_size(dir_ / "many.cnut"), std::uintmax_t{1} << 20);

  testing::CollectedOutput whole;
  writeSource(whole.out, *testing::treeOf(script));
  const std::string expected = whole.raw();
  const std::string messages = whole.console.lines();
  ASSERT_NE(messages.find("squirrel reverse compile"), std::string::npos);

  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(ranWith(runHere({"many.cnut"}), 0, messages));
    const std::string stored = readFile(dir_ / "many.nut");
    ASSERT_EQ(stored.size(), expected.size());
    EXPECT_TRUE(stored == expected) << "contents differ";
  }
}

TEST_F(CommandLineTest, NumbersNeverDependOnTheLocale) {
  putScript("n.cnut", sampleScript("n"));
  Launch launch;
  launch.environment = {"LANG=ja_JP.SJIS", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8"};
  EXPECT_TRUE(ranWith(runHere({"n.cnut"}, launch), 0, ""));

  const std::string stored = readFile(dir_ / "n.nut");
  EXPECT_EQ(stored, withCrLf(sourceText(sampleScript("n"))));
  EXPECT_NE(stored.find("1234567"), std::string::npos);
  EXPECT_NE(stored.find("7654321"), std::string::npos);
  EXPECT_NE(stored.find("1234.500000"), std::string::npos);
}

TEST_F(CommandLineTest, ExistingOutputIsReplacedCompletely) {
  putScript("x.cnut", sampleScript("x"));
  put("x.nut", std::string(300000, 'z'));
  EXPECT_TRUE(ranWith(runHere({"x.cnut"}), 0, ""));
  EXPECT_EQ(readFile(dir_ / "x.nut"), withCrLf(sourceText(sampleScript("x"))));
  EXPECT_EQ(snapshot().size(), 2u);
}

TEST_F(CommandLineTest, UnknownOpcodesAreReportedOnStandardOutputAndStillConverted) {
  putScript("odd.cnut", unknownOpcodeScript());
  putScript("plain.cnut", sampleScript("plain"));
  // One line per unknown instruction, in order, and the other file converts normally.
  EXPECT_TRUE(ranWith(runHere({"odd.cnut", "plain.cnut", "odd.cnut"}), 0,
                      "Error: squirrel reverse compile(op = 61).\n"
                      "Error: squirrel reverse compile(op = 255).\n"
                      "Error: squirrel reverse compile(op = 61).\n"
                      "Error: squirrel reverse compile(op = 255).\n"));
  EXPECT_EQ(readFile(dir_ / "odd.nut"), withCrLf(quietSourceText(unknownOpcodeScript())));
  EXPECT_EQ(readFile(dir_ / "plain.nut"), withCrLf(sourceText(sampleScript("plain"))));
  EXPECT_EQ(snapshot().size(), 4u);
}

TEST_F(CommandLineTest, BrokenInputLeavesAnExistingOutputAsItWas) {
  for (const auto& [kind, bytes] : brokenInputs()) {
    SCOPED_TRACE(kind);
    put("x.cnut", bytes);
    put("x.nut", "old text\r\nkept\r\n");
    put("y.cnut", bytes);
    const auto before = snapshot();
    EXPECT_TRUE(ranWith(runHere({"x.cnut"}), 1, ""));
    EXPECT_TRUE(ranWith(runHere({"y.cnut"}), 1, ""));
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(CommandLineTest, OutputPermissionsFollowTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}, mode_t{027}, mode_t{0777}}) {
    SCOPED_TRACE(mask);
    putScript("p.cnut", sampleScript("p"));
    fs::remove(dir_ / "p.nut");
    Launch launch;
    launch.umask = mask;
    EXPECT_TRUE(ranWith(runHere({"p.cnut"}, launch), 0, ""));
    struct stat info {};
    ASSERT_EQ(::stat(path("p.nut").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);
    EXPECT_TRUE(S_ISREG(info.st_mode));
  }
}

// ---------------------------------------------------------------------------------------
// Output names: the extension runs from the last "." of the last element

struct NamingCase {
  const char* name;
  std::string input;
  std::string output;
};

void PrintTo(const NamingCase& c, std::ostream* os) {
  *os << c.name;
}

class OutputNameTest : public CommandLineTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(OutputNameTest, OutputLandsBesideTheInput) {
  const NamingCase& c = GetParam();
  const PrototypeDescription script = sampleScript("named");
  putScript(c.input, script);
  auto expected = snapshot();
  expected[fs::path(c.output).lexically_normal().string()] =
      describeFile(withCrLf(sourceText(script)));

  EXPECT_TRUE(ranWith(runHere({c.input}), 0, ""));
  EXPECT_EQ(snapshot(), expected);
}

TEST_P(OutputNameTest, AbsolutePathsWorkFromAnyDirectory) {
  const NamingCase& c = GetParam();
  const PrototypeDescription script = sampleScript("absolute");
  putScript(c.input, script);
  auto expected = snapshot();
  expected[fs::path(c.output).lexically_normal().string()] =
      describeFile(withCrLf(sourceText(script)));

  Launch elsewhere;
  elsewhere.workDir = "/";
  EXPECT_TRUE(ranWith(runHere({path(c.input)}, elsewhere), 0, ""));
  EXPECT_EQ(snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    , OutputNameTest,
    ::testing::Values(
        NamingCase{"Plain", "a.cnut", "a.nut"}, NamingCase{"NoExtension", "script", "script.nut"},
        NamingCase{"TwoDots", "a.b.cnut", "a.b.nut"}, NamingCase{"HiddenName", ".hidden", ".nut"},
        NamingCase{"TrailingDot", "a.", "a.nut"},
        NamingCase{"OtherExtension", "x.cnut.bak", "x.cnut.nut"},
        NamingCase{"UpperCase", "X.CNUT", "X.nut"},
        NamingCase{"DotInDirectory", "sub.d/data", "sub.d/data.nut"},
        NamingCase{"DotInDirectoryAndName", "sub.d/x.cnut", "sub.d/x.nut"},
        NamingCase{"ParentElement", "sub.d/../up.cnut", "up.nut"},
        NamingCase{"CurrentElement", "./sub.d/./c.cnut", "sub.d/c.nut"},
        NamingCase{"Spaces", "my script.v2.cnut", "my script.v2.nut"},
        NamingCase{"ShiftJisBytes", "sjis\x83\x5C.cnut", "sjis\x83\x5C.nut"},
        NamingCase{"LongestName", std::string(250, 'n') + ".cnut", std::string(250, 'n') + ".nut"},
        NamingCase{"LongestNameWithoutExtension", std::string(251, 'm'),
                   std::string(251, 'm') + ".nut"}),
    [](const auto& info) { return std::string(info.param.name); });

// On Linux the shell expands wildcards before the program starts; the program itself takes
// `*` and `?` as the characters of a name.
TEST_F(CommandLineTest, StarAndQuestionMarkAreLookedUpAsTyped) {
  const std::string script = encodeClosureFile(unknownOpcodeScript());
  const std::string oneRun =
      "Error: squirrel reverse compile(op = 61).\nError: squirrel reverse compile(op = 255).\n";
  put("a1.cnut", script);
  put("ab.cnut", script);
  const auto before = snapshot();
  for (const char* pattern : {"a*.cnut", "a?.cnut", "*"}) {
    EXPECT_TRUE(ranWith(runHere({pattern}), 1, "")) << pattern;
  }
  EXPECT_EQ(snapshot(), before);

  // A file named with the characters themselves is the one converted, and only it.
  put("a*.cnut", script);
  auto expected = snapshot();
  expected["a*.nut"] = describeFile(withCrLf(quietSourceText(unknownOpcodeScript())));
  EXPECT_TRUE(ranWith(runHere({"a*.cnut"}), 0, oneRun));
  EXPECT_EQ(snapshot(), expected);
}

// ---------------------------------------------------------------------------------------
// Inputs that must not become their own output

TEST_F(CommandLineTest, InputThatWouldBeItsOwnOutputIsRefusedAndKept) {
  const std::string bytes = encodeClosureFile(sampleScript("self"));
  put("x.nut", bytes);
  put("sub/y.nut", bytes);
  put("real.nut", bytes);
  fs::create_symlink("real.nut", dir_ / "real.cnut");
  put("hard.nut", bytes);
  fs::create_hard_link(dir_ / "hard.nut", dir_ / "hard.cnut");
  // Named .nut itself, it leads elsewhere: only its name tells that it is its own output.
  put("store/script.cnut", bytes);
  fs::create_symlink("store/script.cnut", dir_ / "link.nut");
  putScript("good.cnut", sampleScript("good"));
  const auto before = snapshot();

  for (const char* input :
       {"x.nut", "sub/y.nut", "./x.nut", "real.cnut", "hard.cnut", "link.nut", "./link.nut"}) {
    SCOPED_TRACE(input);
    EXPECT_TRUE(ranWith(runHere({input, "good.cnut"}), 1, ""));
    EXPECT_EQ(snapshot(), before);
  }
  EXPECT_TRUE(ranWith(runHere({path("x.nut")}), 1, ""));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(CommandLineTest, OutputThatIsALinkToTheInputIsReplacedNotWrittenThrough) {
  const PrototypeDescription script = sampleScript("linked");
  putScript("l.cnut", script);
  fs::create_symlink("l.cnut", dir_ / "l.nut");
  auto expected = snapshot();
  expected["l.nut"] = describeFile(withCrLf(sourceText(script)));
  EXPECT_TRUE(ranWith(runHere({"l.cnut"}), 0, ""));
  EXPECT_EQ(snapshot(), expected);
}

// ---------------------------------------------------------------------------------------
// Things that are not readable regular files

TEST_F(CommandLineTest, SymbolicLinkToAScriptIsFollowed) {
  const PrototypeDescription script = sampleScript("target");
  putScript("store/real.cnut", script);
  fs::create_symlink("store/real.cnut", dir_ / "link.cnut");
  fs::create_symlink("link.cnut", dir_ / "chain.cnut");
  auto expected = snapshot();
  // The output is named after the argument, beside it.
  expected["link.nut"] = describeFile(withCrLf(sourceText(script)));
  expected["chain.nut"] = describeFile(withCrLf(sourceText(script)));
  EXPECT_TRUE(ranWith(runHere({"link.cnut", "chain.cnut"}), 0, ""));
  EXPECT_EQ(snapshot(), expected);
}

TEST_F(CommandLineTest, SpecialFilesAndFailedStatusQueriesAreRefusedWithoutWaiting) {
  fs::create_symlink("nowhere.cnut", dir_ / "dangling.cnut");
  ASSERT_EQ(::mkfifo(path("pipe.cnut").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir_ / "zero.cnut");
  fs::create_symlink("/dev/null", dir_ / "null.cnut");
  fs::create_symlink("/dev/urandom", dir_ / "random.cnut");
  fs::create_symlink("loop2.cnut", dir_ / "loop1.cnut");
  fs::create_symlink("loop1.cnut", dir_ / "loop2.cnut");
  putScript("file.cnut", sampleScript("file"));
  putScript("good.cnut", sampleScript("good"));
  const auto before = snapshot();

  const std::string refused[] = {
      "dangling.cnut",      "pipe.cnut", "zero.cnut", "null.cnut",        "random.cnut",
      "loop1.cnut",         ".",         "..",        "file.cnut/x.cnut", std::string(300, 'q'),
      "missing/dir/a.cnut",
  };
  for (const std::string& input : refused) {
    SCOPED_TRACE(input.substr(0, 40));
    EXPECT_TRUE(ranWith(runHere({input, "good.cnut"}), 1, ""));
    EXPECT_EQ(snapshot(), before);
  }
}

// ---------------------------------------------------------------------------------------
// Inputs that change while they are converted

// The size the file reported is only a hint: reading goes on to the end of the file as it is
// then, whether it shrank or grew in between. One buffer serves every read.
TEST_F(CommandLineTest, InputIsReadToItsEndWhateverSizeItReportedBefore) {
  const std::string full = encodeClosureFile(sampleScript("changing"));
  std::string large;
  while (large.size() < (std::size_t{1} << 20)) large += full;
  struct Change {
    const char* name;
    std::string before;
    std::string after;
  };
  const Change changes[] = {
      {"unchanged", full, full},
      {"shrank", full, full.substr(0, full.size() / 2)},
      {"shrank to nothing", full, ""},
      {"shrank inside its header", full, full.substr(0, kHeaderSize / 2)},
      {"grew by one byte", full, full + "x"},
      {"grew far past its size", full.substr(0, 10), large},
      {"small again after large", large, full},
  };
  ReadBuffer buffer;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    put("c.cnut", change.before);
    DiskInputFiles in;
    const std::optional<InputFile::Regular> file = in.open(dir_ / "c.cnut");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->size, change.before.size());
    put("c.cnut", change.after);
    ASSERT_TRUE(buffer.readStart(in, kHeaderSize));
    ASSERT_TRUE(buffer.readRest(in, file->size));
    EXPECT_TRUE(buffer.bytes() == change.after) << buffer.bytes().size() << " bytes read";
  }
}

// Another thread keeps changing the input while the program converts it again and again,
// in one run after another: every run either converts or refuses it, never dies of a
// signal, and leaves no temporary file. A replaced file is one script or the other, so an
// output that appears is exactly the text of one of them. A file cut short and restored
// in place holds a prefix of its script, but Linux does not make a read atomic against a
// truncation or a write: a read can return zeros where bytes are being cut and rewritten,
// and those bytes can still form a script (zeroed instructions are instructions). So
// there an output must be the whole text of what was read: as many lines as the script's
// text, ending as it ends. The larger size takes many reads.
TEST_F(CommandLineTest, InputChangingDuringConversionNeverCrashesOrLeavesFiles) {
  struct Race {
    Change change;
    std::uint32_t instructions;
    int rounds;
    std::size_t filesPerRun;
  };
  for (const Race race :
       {Race{Change::CutAndRestored, 20000, 25, 20}, Race{Change::CutAndRestored, 140000, 12, 8},
        Race{Change::Replaced, 20000, 15, 20}, Race{Change::Replaced, 140000, 8, 8}}) {
    SCOPED_TRACE(::testing::Message()
                 << (race.change == Change::Replaced ? "replaced " : "cut ") << race.instructions);
    raceConversions(race.change, race.instructions, race.rounds, race.filesPerRun);
    fs::remove(dir_ / "r.nut");
  }
}

void CommandLineTest::raceConversions(Change change, std::uint32_t instructions, int rounds,
                                      std::size_t filesPerRun) {
  // Two scripts that differ from their first instruction on.
  std::string inputs[2];
  std::string texts[2];
  for (std::uint32_t v = 0; v < 2; ++v) {
    PrototypeDescription script = sampleScript("racing");
    for (std::uint32_t k = 0; k < instructions + v; ++k) {
      script.instructions.push_back(op(2, k % 5, k + v));
    }
    script.instructions.push_back(op(23, 255));
    inputs[v] = encodeClosureFile(script);
    texts[v] = withCrLf(sourceText(script));
  }
  put("r.cnut", inputs[0]);
  makeDir("spare");

  struct Changer {
    std::atomic<bool> stop{false};
    std::thread thread;
    ~Changer() {
      stop = true;
      if (thread.joinable()) thread.join();
    }
  } changer;
  if (change == Change::CutAndRestored) {
    const int fd = ::open(path("r.cnut").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    changer.thread = std::thread([&full = inputs[0], fd, &stop = changer.stop] {
      for (std::size_t k = 0; !stop.load(); ++k) {
        const std::size_t cut = (k * 7919) % full.size();
        if (::ftruncate(fd, static_cast<off_t>(cut)) != 0) break;
        const ssize_t written =
            ::pwrite(fd, full.data() + cut, full.size() - cut, static_cast<off_t>(cut));
        if (written != static_cast<ssize_t>(full.size() - cut)) break;
      }
      ::close(fd);
    });
  } else {
    const std::string spare = path("spare/r.cnut");
    const std::string target = path("r.cnut");
    changer.thread = std::thread([&inputs, spare, target, &stop = changer.stop] {
      for (std::size_t k = 1; !stop.load(); ++k) {
        const std::string& bytes = inputs[k % 2];
        const int fd = ::open(spare.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) break;
        const bool whole =
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::close(fd);
        if (!whole || ::rename(spare.c_str(), target.c_str()) != 0) break;
      }
    });
  }

  const std::vector<std::string> args(filesPerRun, "r.cnut");
  for (int round = 0; round < rounds; ++round) {
    // The first round runs the program; the others run its converter in this process, as
    // the program does, which is the same race at a fraction of the cost under the
    // sanitizers.
    int status = 1;
    if (round == 0) {
      const Finished result = runHere(args);
      ASSERT_TRUE(result.exited && !result.timedOut) << "signal " << result.signal;
      ASSERT_TRUE(result.status == 0 || result.status == 1) << result.status;
      ASSERT_EQ(result.out, "");
      ASSERT_EQ(result.err, "");
      status = result.status;
    } else {
      FileConverter converter;
      const bool converted = std::all_of(args.begin(), args.end(), [&](const std::string& input) {
        return converter.convert(dir_ / input);
      });
      status = converted && converter.finish() ? 0 : 1;
    }
    // Every file named is a regular file that exists: only a cut one may be refused.
    if (change == Change::Replaced) {
      ASSERT_EQ(status, 0);
    }
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      ASSERT_TRUE(name == "r.cnut" || name == "r.nut" || name == "spare") << "stray entry " << name;
    }
    if (fs::exists(dir_ / "r.nut")) {
      const std::string stored = readFile(dir_ / "r.nut");
      const bool whole = change == Change::Replaced ? stored == texts[0] || stored == texts[1]
                                                    : sameLineCountAndLastLine(stored, texts[0]);
      ASSERT_TRUE(whole) << "not the text of a whole script: " << describeFile(stored);
    }
  }
}

// Temporary names are the process's own: names that an earlier process with the same number
// left behind are stepped over and kept, and an output never committed leaves nothing.
TEST_F(CommandLineTest, TemporaryOutputStepsOverLeftoversAndVanishesWithoutCommit) {
  for (int k = 0; k < 10; ++k) {
    put(fmt::format(".t.nut.{}-{}", ::getpid(), k), "left behind");
  }
  const auto before = snapshot();
  {
    OutputFile dropped(dir_ / "t.nut");
    ASSERT_TRUE(dropped.isOpen());
    EXPECT_TRUE(dropped.write("never committed"));
  }
  EXPECT_EQ(snapshot(), before);

  OutputFile file(dir_ / "t.nut");
  ASSERT_TRUE(file.isOpen());
  EXPECT_TRUE(file.write("new "));
  EXPECT_TRUE(file.write("text"));
  EXPECT_TRUE(file.commit());
  auto expected = before;
  expected["t.nut"] = "new text";
  EXPECT_EQ(snapshot(), expected);
}

// A write that fails leaves a file missing bytes, so a later write that the system takes must
// not make it good again: the output is never committed and the old target stays. The file
// size limit, lowered for the first write only, makes the system refuse it there, at once or
// after a few bytes.
TEST_F(CommandLineTest, FailedWriteIsNotMadeGoodByALaterOne) {
  struct Limits {
    struct rlimit saved {};
    struct sigaction savedAction {};
    Limits() {
      ::getrlimit(RLIMIT_FSIZE, &saved);
      struct sigaction ignored {};
      ignored.sa_handler = SIG_IGN;
      ::sigaction(SIGXFSZ, &ignored, &savedAction);
    }
    ~Limits() {
      ::setrlimit(RLIMIT_FSIZE, &saved);
      ::sigaction(SIGXFSZ, &savedAction, nullptr);
    }
    bool cap(rlim_t size) const {
      const struct rlimit capped = {size, saved.rlim_max};
      return ::setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
  } limits;
  put("t.nut", "old text");
  const auto before = snapshot();
  for (const rlim_t limit : {rlim_t{0}, rlim_t{4}}) {
    SCOPED_TRACE(limit);
    {
      OutputFile file(dir_ / "t.nut");
      ASSERT_TRUE(file.isOpen());
      ASSERT_TRUE(limits.cap(limit));
      EXPECT_FALSE(file.write("0123456789"));
      ASSERT_TRUE(limits.cap(limits.saved.rlim_cur));
      EXPECT_FALSE(file.write("abc"));
      EXPECT_FALSE(file.commit());
      EXPECT_EQ(readFile(dir_ / "t.nut"), "old text");
    }
    EXPECT_EQ(snapshot(), before);
  }
  // Control: the same steps without the limit replace the target.
  OutputFile file(dir_ / "t.nut");
  ASSERT_TRUE(file.isOpen());
  EXPECT_TRUE(file.write("0123456789"));
  EXPECT_TRUE(file.write("abc"));
  EXPECT_TRUE(file.commit());
  EXPECT_EQ(readFile(dir_ / "t.nut"), "0123456789abc");
}

// The write loop of every output file, over a system that stores at most 4 bytes a call and,
// at one call, answers as a failing one may: nothing stored (a full device can), an error, or
// more than it was given. The first such answer ends the write; no call follows it.
TEST(OutputFileWriteTest, EndsAtTheFirstCallThatStoresNothingOrFails) {
  struct Case {
    const char* what;
    int oddCall;  // counted from 1; 0 for none
    std::optional<std::size_t> answer;
    bool written;
    const char* stored;
    int calls;
  };
  const Case cases[] = {
      {"every byte stored", 0, {}, true, "0123456789", 3},
      {"nothing stored at the second call", 2, 0, false, "0123", 2},
      {"nothing stored at the first call", 1, 0, false, "", 1},
      {"an error at the first call", 1, std::nullopt, false, "", 1},
      {"an error at the last call", 3, std::nullopt, false, "01234567", 3},
      {"more stored than given", 3, 3, false, "01234567", 3},
  };
  for (const Case& c : cases) {
    std::string stored;
    int calls = 0;
    const bool written =
        writeAll("0123456789", [&](std::string_view rest) -> std::optional<std::size_t> {
          // Ends a loop that would go on asking.
          if (++calls > 100) return std::nullopt;
          if (calls == c.oddCall) return c.answer;
          const std::size_t taken = std::min<std::size_t>(rest.size(), 4);
          stored.append(rest.substr(0, taken));
          return taken;
        });
    EXPECT_EQ(written, c.written) << c.what;
    EXPECT_EQ(stored, c.stored) << c.what;
    EXPECT_EQ(calls, c.calls) << c.what;
  }
  EXPECT_TRUE(writeAll("", [](std::string_view) -> std::optional<std::size_t> { return {}; }));
}

// ---------------------------------------------------------------------------------------
// Outputs that cannot be written: nothing half-written, no temporary files left

TEST_F(CommandLineTest, OutputPathHeldByADirectoryFailsCleanly) {
  putScript("x.cnut", sampleScript("x"));
  put("x.nut/keep", "kept");
  putScript("after.cnut", sampleScript("after"));
  const auto before = snapshot();
  EXPECT_TRUE(ranWith(runHere({"x.cnut", "after.cnut"}), 1, ""));
  EXPECT_EQ(snapshot(), before);

  makeDir("y.nut");
  putScript("y.cnut", sampleScript("y"));
  const auto withEmptyDirectory = snapshot();
  EXPECT_TRUE(ranWith(runHere({"y.cnut"}), 1, ""));
  EXPECT_EQ(snapshot(), withEmptyDirectory);
}

TEST_F(CommandLineTest, UnwritableDirectoryFailsCleanly) {
  Launch unprivileged;
  unprivileged.unprivileged = true;

  // The same files in a writable directory convert, so the failure below is the directory's.
  putScript("open/a.cnut", sampleScript("a"));
  fs::permissions(dir_ / "open", fs::perms(0777));
  EXPECT_TRUE(ranWith(runHere({"open/a.cnut"}, unprivileged), 0, ""));
  EXPECT_EQ(readFile(dir_ / "open/a.nut"), withCrLf(sourceText(sampleScript("a"))));

  putScript("closed/a.cnut", sampleScript("a"));
  put("closed/b.nut", "previous");
  putScript("closed/b.cnut", sampleScript("b"));
  fs::permissions(dir_ / "closed/b.nut", fs::perms(0666));
  fs::permissions(dir_ / "closed", fs::perms(0555));
  putScript("unreadable.cnut", sampleScript("u"));
  fs::permissions(dir_ / "unreadable.cnut", fs::perms(0));
  putScript("open/later.cnut", sampleScript("later"));
  std::vector<std::string> inputs = {"closed/a.cnut", "closed/b.cnut", "unreadable.cnut"};
  if (::geteuid() == 0) {
    // Its status cannot even be queried by the other user.
    putScript("secret/s.cnut", sampleScript("s"));
    fs::permissions(dir_ / "secret", fs::perms(0700));
    inputs.push_back("secret/s.cnut");
  }
  const auto before = snapshot();

  // A writable old output in a read-only directory is still not written in place.
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    EXPECT_TRUE(ranWith(runHere({input, "open/later.cnut"}, unprivileged), 1, ""));
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(CommandLineTest, WriteFailureKeepsTheOldOutput) {
  putScript("x.cnut", sampleScript("x"));
  put("x.nut", "old content\r\n");
  const auto before = snapshot();

  // The file size limit makes writing fail part-way; the process must not die of it.
  const rlim_t size = withCrLf(sourceText(sampleScript("x"))).size();
  for (const rlim_t limit : {rlim_t{0}, rlim_t{1}, size / 2, size - 1}) {
    SCOPED_TRACE(limit);
    Launch limited;
    limited.fileSizeLimit = limit;
    EXPECT_TRUE(ranWith(runHere({"x.cnut"}, limited), 1, ""));
    EXPECT_EQ(snapshot(), before);
  }
  // Control: the limit is on the whole text, which fits exactly.
  Launch exact;
  exact.fileSizeLimit = size;
  EXPECT_TRUE(ranWith(runHere({"x.cnut"}, exact), 0, ""));
  EXPECT_EQ(readFile(dir_ / "x.nut"), withCrLf(sourceText(sampleScript("x"))));
}

TEST_F(CommandLineTest, WriteFailurePartWayThroughALargeOutputKeepsTheOldOutput) {
  putScript("large.cnut", largeScript());
  put("large.nut", "old content\r\n");
  const auto before = snapshot();
  // The first piece is written whole or in part; a later one fails.
  for (const rlim_t limit : {rlim_t{1} << 20, rlim_t{3} << 20}) {
    SCOPED_TRACE(limit);
    Launch limited;
    limited.fileSizeLimit = limit;
    EXPECT_TRUE(ranWith(runHere({"large.cnut"}, limited), 1, ""));
    EXPECT_EQ(snapshot(), before);
  }
}

// Outputs are written while the next file is converted, yet a run still ends at the first
// output that fails: a later file leaves no output and no message.
TEST_F(CommandLineTest, FailedOutputEndsTheRunBeforeLaterFilesSpeak) {
  putScript("x.cnut", sampleScript("x"));
  put("x.nut/keep", "kept");
  putScript("large.cnut", largeScript());
  putScript("loud.cnut", unknownOpcodeScript());
  const auto before = snapshot();

  // Failing where it replaces its target, a folder; a later file with messages, and one
  // without, whose output nothing but the failure keeps from being made.
  putScript("quiet.cnut", sampleScript("quiet"));
  const auto withQuiet = snapshot();
  for (const char* later : {"loud.cnut", "quiet.cnut"}) {
    SCOPED_TRACE(later);
    EXPECT_TRUE(ranWith(runHere({"x.cnut", later}), 1, ""));
    EXPECT_EQ(snapshot(), withQuiet);
  }
  fs::remove(dir_ / "quiet.cnut");
  // Failing part-way through its pieces; the later output would fit the limit.
  Launch limited;
  limited.fileSizeLimit = rlim_t{1} << 20;
  EXPECT_TRUE(ranWith(runHere({"large.cnut", "loud.cnut"}, limited), 1, ""));
  EXPECT_EQ(snapshot(), before);
  // A large script with messages after the failure stays as quiet and leaves nothing either.
  putScript("many.cnut", testing::manyFunctionsScript(4000));
  const auto withMany = snapshot();
  EXPECT_TRUE(ranWith(runHere({"x.cnut", "many.cnut"}), 1, ""));
  EXPECT_EQ(snapshot(), withMany);
}

// A file's own messages go out as they always have: not when its output cannot even be
// created, but when the output fails only later, where it replaces its target.
TEST_F(CommandLineTest, OwnMessagesFollowWhetherTheOutputCouldBeCreated) {
  const std::string messages =
      "Error: squirrel reverse compile(op = 61).\n"
      "Error: squirrel reverse compile(op = 255).\n";
  putScript("held/loud.cnut", unknownOpcodeScript());
  put("held/loud.nut/keep", "kept");
  EXPECT_TRUE(ranWith(runHere({"held/loud.cnut"}), 1, messages));

  Launch unprivileged;
  unprivileged.unprivileged = true;
  putScript("closed/loud.cnut", unknownOpcodeScript());
  fs::permissions(dir_ / "closed", fs::perms(0555));
  const auto before = snapshot();
  EXPECT_TRUE(ranWith(runHere({"closed/loud.cnut"}, unprivileged), 1, ""));
  EXPECT_EQ(snapshot(), before);
}

// An output that fails part-way, past the file-size limit, was still made: the lines of its
// unknown opcodes go out after the failure too, as in a run that wrote its text whole before
// it went on. They come megabytes after the first piece, which has failed by then.
TEST_F(CommandLineTest, OwnMessagesGoOutAfterTheOutputFailedPartWay) {
  PrototypeDescription script = largeScript(400000);
  script.instructions.insert(script.instructions.end() - 1, {op(61, 1), op(99, 2)});
  putScript("late.cnut", script);
  const auto before = snapshot();
  Launch limited;
  limited.fileSizeLimit = rlim_t{1} << 20;
  EXPECT_TRUE(ranWith(runHere({"late.cnut"}, limited), 1,
                      "Error: squirrel reverse compile(op = 61).\n"
                      "Error: squirrel reverse compile(op = 99).\n"));
  EXPECT_EQ(snapshot(), before);
}

// ---------------------------------------------------------------------------------------
// Interrupted runs: nothing half-written

// Whether process `pid` has written some of `output` in `dir`, in its temporary file.
bool writingTemporary(const fs::path& dir, const std::string& output, pid_t pid) {
  const std::string prefix = fmt::format(".{}.{}-", output, pid);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.file_size(ec) > 0) {
      return true;
    }
  }
  return false;
}

// A run stopped while it writes its last, large output: the temporary of that output goes,
// the outputs committed before it stay whole, its old output stays as it was, and the program
// ends as the signal ends a program that does not handle it. One started with the signal
// ignored is not stopped by it.
TEST_F(CommandLineTest, InterruptedRunLeavesNoTemporaryAndKeepsCommittedOutputs) {
  putScript("a.cnut", sampleScript("a"));
  putScript("b.cnut", largeScript(100000));
  putScript("large.cnut", largeScript(3000000));
  const std::vector<std::string> args = {"a.cnut", "b.cnut", "large.cnut"};
  Launch slow;
  slow.deadline = std::chrono::seconds(50);
  ASSERT_TRUE(ranWith(runHere(args, slow), 0, ""));
  const auto whole = snapshot();
  for (const char* output : {"a.nut", "b.nut"}) fs::remove(dir_ / output);
  put("large.nut", "old text\r\n");
  const auto before = snapshot();
  auto committed = before;
  for (const char* output : {"a.nut", "b.nut"}) committed[output] = whole.at(output);

  struct Case {
    const char* name;
    int signal;
    bool ignored;
  };
  for (const Case& c : {Case{"SIGINT", SIGINT, false}, Case{"SIGTERM", SIGTERM, false},
                        Case{"SIGHUP", SIGHUP, false}, Case{"SIGHUP under nohup", SIGHUP, true}}) {
    SCOPED_TRACE(c.name);
    bool heldWithTemporary = false;
    Launch launch = slow;
    if (c.ignored) launch.ignoredSignals = {c.signal};
    launch.whileRunning = [&](pid_t pid) {
      if (!writingTemporary(dir_, "large.nut", pid)) return false;
      // Held still from the look to the signal, so that it cannot commit in between; the
      // signal waits for it to go on.
      int status = 0;
      if (::kill(pid, SIGSTOP) != 0 || ::waitpid(pid, &status, WUNTRACED) != pid) return true;
      heldWithTemporary = WIFSTOPPED(status) && writingTemporary(dir_, "large.nut", pid);
      ::kill(pid, c.signal);
      ::kill(pid, SIGCONT);
      return true;
    };
    const Finished result = runHere(args, launch);
    ASSERT_TRUE(heldWithTemporary) << "the large output was never seen being written";
    if (c.ignored) {
      EXPECT_TRUE(ranWith(result, 0, ""));
      EXPECT_EQ(snapshot(), whole);
    } else {
      EXPECT_FALSE(result.exited || result.timedOut) << "status " << result.status;
      EXPECT_EQ(result.signal, c.signal);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(snapshot(), committed);
    }
    // The next case starts as this one did, whatever this one left.
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name == "a.nut" || name == "b.nut" || name.rfind(".large.nut.", 0) == 0) {
        fs::remove(entry.path());
      }
    }
    put("large.nut", "old text\r\n");
  }
}

TEST_F(CommandLineTest, UnwritableConsoleFailsTheConversionCleanly) {
  // Enough unknown opcodes that their lines must reach the console during the conversion.
  PrototypeDescription script = unknownOpcodeScript();
  script.instructions.assign(3000, op(99));
  putScript("loud.cnut", script);
  put("loud.nut", "old");
  const auto before = snapshot();

  for (const Console console : {Console::BrokenPipe, Console::Full}) {
    Launch launch;
    launch.console = console;
    EXPECT_TRUE(ranWith(runHere({"loud.cnut"}, launch), 1, ""));
    EXPECT_EQ(snapshot(), before);
  }
}

}  // namespace
}  // namespace cnut
