// Damaged and crafted inputs given to the real program: each must convert or fail with exit
// status 1, leaving nothing behind, without hanging or taking much memory.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/convert_file.h"
#include "generator/function_text.h"
#include "generator/text_output.h"
#include "reader/prototype_reader.h"
#include "support/closure_encoder.h"
#include "support/hostile_scripts.h"
#include "support/program_run.h"
#include "support/prototype_description.h"
#include "support/text_sink.h"

namespace cnut {
namespace {

namespace fs = std::filesystem;
using testing::encodeClosureFile;
using testing::Ending;
using testing::HostileCase;
using testing::nestedChain;
using testing::op;
using testing::PrototypeDescription;
using testing::repeatedClosures;

// Why and where the program's reader refuses `bytes`, read in this process.
ReadFailure failureOf(std::string_view bytes) {
  TreeStorage storage;
  ReadFailure failure;
  EXPECT_FALSE(readClosureFile(bytes, storage, &failure).has_value());
  return failure;
}

FailureCause causeOf(std::string_view bytes) {
  return failureOf(bytes).cause;
}

// A hang is turned into a failure well inside the test harness's own timeout.
constexpr std::chrono::seconds kWatchdog{45};
// Far above what any conversion here needs, even under the sanitizers, and far below what
// building an expanded document in memory would take.
constexpr long kMaxResidentKiB = 512 * 1024;

struct ProcessResult {
  int status = -1;  // exit status, or -1 when killed by a signal
  int signal = 0;
  long maxResidentKiB = 0;
};

ProcessResult runConverter(const std::vector<std::string>& args) {
  testing::Launch launch;
  launch.args = args;
  launch.deadline = kWatchdog;
  const testing::Finished finished = testing::run(launch);
  EXPECT_FALSE(finished.timedOut);
  return {finished.exited ? finished.status : -1, finished.signal, finished.maxResidentKiB};
}

class HostileInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "cnut2nut-hostile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path write(const std::string& name, std::string_view bytes) const {
    const fs::path path = dir_ / name;
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(file.good()) << path;
    return path;
  }

  // Every name in the folder, hidden temporary files included.
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Converts `input` and expects a refusal that leaves the folder as it was.
  void expectRefused(const fs::path& input) const {
    const std::set<std::string> before = entries();
    const ProcessResult run = runConverter({input.string()});
    EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
    EXPECT_EQ(run.status, 1) << "86 is a sanitizer's report";
    EXPECT_LT(run.maxResidentKiB, kMaxResidentKiB);
    EXPECT_EQ(entries(), before);
  }

  // The same, where the reader must refuse the bytes for `cause`, so that a case written
  // for one cause cannot pass for another.
  void expectRefused(const std::string& name, std::string_view bytes, FailureCause cause) const {
    SCOPED_TRACE(name);
    EXPECT_EQ(static_cast<int>(causeOf(bytes)), static_cast<int>(cause));
    expectRefused(write(name, bytes));
  }

  void expectRefused(const std::string& name, std::string_view bytes) const {
    SCOPED_TRACE(name);
    expectRefused(write(name, bytes));
  }

  // The same checks in this process, for cases by the dozen: the reader's cause, and the
  // converter the program runs refusing the file and leaving the folder as it was.
  void expectRefusedHere(const std::string& name, std::string_view bytes,
                         std::optional<FailureCause> cause = std::nullopt) const {
    SCOPED_TRACE(name);
    if (cause) {
      EXPECT_EQ(static_cast<int>(causeOf(bytes)), static_cast<int>(*cause));
    }
    const fs::path input = write(name, bytes);
    const std::set<std::string> before = entries();
    FileConverter converter;
    EXPECT_FALSE(converter.convert(input) && converter.finish());
    EXPECT_EQ(entries(), before);
    fs::remove(input);
  }

  fs::path dir_;
};

// The highest resident size of this process so far.
long peakResidentKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Checks in-process refusals against the same memory limit: the process's peak may grow by
// no more than it allows a whole run.
class ResidentGrowth {
 public:
  ~ResidentGrowth() { EXPECT_LT(peakResidentKiB() - start_, kMaxResidentKiB); }

 private:
  long start_ = peakResidentKiB();
};

std::string readAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// ---------------------------------------------------------------------------------------
// The table of hostile cases (tests/support/hostile_scripts.h), which the cross-machine
// check converts too

// Each case the reader refuses, refused for its cause in this process, by the reader and by
// the converter the program runs, which leaves the folder as it was.
TEST_F(HostileInputTest, EveryCaseTheReaderRefusesFailsForItsCause) {
  const ResidentGrowth growth;
  for (const HostileCase& c : testing::hostileCases()) {
    if (c.ending == Ending::kReaderRefuses) expectRefusedHere(c.name + ".cnut", c.bytes, c.cause);
  }
}

// The program ends on each case as its row says, within the memory and time limits; a
// refusal leaves the folder as it was, a conversion adds the output alone.
TEST_F(HostileInputTest, EveryCaseGivenToTheProgramEndsAsItsRowSays) {
  for (const HostileCase& c : testing::hostileCases()) {
    const std::string file = c.name + ".cnut";
    switch (c.ending) {
      case Ending::kReaderRefuses:
        if (c.throughProgram) expectRefused(file, c.bytes, c.cause);
        break;
      case Ending::kPastTheLimit: expectRefused(file, c.bytes); break;
      case Ending::kConverts: {
        SCOPED_TRACE(c.name);
        const fs::path input = write(file, c.bytes);
        std::set<std::string> expected = entries();
        expected.insert(c.name + ".nut");
        const ProcessResult run = runConverter({input.string()});
        EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
        EXPECT_EQ(run.status, 0);
        EXPECT_LT(run.maxResidentKiB, kMaxResidentKiB);
        EXPECT_EQ(entries(), expected);
        break;
      }
    }
  }
}

// The rows are what they claim, and each has a file of its own where the cross-machine check
// writes them all into one folder.
TEST(HostileCases, EachIsWhatItsNameSaysUnderANameOfItsOwn) {
  std::set<std::string> names;
  for (const HostileCase& c : testing::hostileCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(names.insert(c.name).second);
    EXPECT_FALSE(c.name.empty());
    EXPECT_EQ(c.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos);
    EXPECT_EQ(c.ending == Ending::kReaderRefuses, c.cause != FailureCause::kNone);
    // A few kilobytes that would expand to gigabytes; a script whose expansion comes after
    // a megabyte of other text.
    if (c.name == "expanding") {
      EXPECT_LT(c.bytes.size(), 4096u);
    } else if (c.name == "expanding_large") {
      EXPECT_GT(c.bytes.size(), std::size_t{1} << 20);
    }
  }
  EXPECT_EQ(names.count("expanding") + names.count("expanding_large"), 2u);
}

// Every cut of a script that converts whole is refused. The reader fails at the start of a
// read the cut falls in: never past the cut, nor before where a shorter cut failed. The
// converter leaves nothing behind; a few cuts go through the program as well.
TEST_F(HostileInputTest, TruncatedFilesFail) {
  PrototypeDescription nested;
  nested.parameterList = {"this", "a"};
  nested.instructions = {op(23, 0, 1)};
  PrototypeDescription root;
  root.sourceName = "cut.nut";
  root.literals = {"text"};
  root.outerValues = {{1, 0, "up"}};
  root.localVarInfoList = {{"v", 1, 0, 2}};
  root.lineInfos = {{3, 0}};
  root.defaultParams = {2};
  root.instructions = {op(1, 1, 0), op(48, 2, 0), op(23, 255)};
  root.functions = {nested};
  const ResidentGrowth growth;
  // As 32-bit builds write it, and as 64-bit builds with double floats do.
  for (const testing::Widths widths :
       {testing::Widths{4, 4}, testing::Widths{8, 8}, testing::Widths{4, 4, 1, ByteOrder::kBig},
        testing::Widths{8, 8, 1, ByteOrder::kBig}}) {
    SCOPED_TRACE(::testing::Message()
                 << widths.integer << (widths.order == ByteOrder::kBig ? " big-endian" : ""));
    const std::string bytes = encodeClosureFile(root, widths);
    const ProcessResult whole = runConverter({write("whole.cnut", bytes).string()});
    ASSERT_EQ(whole.status, 0);
    std::filesystem::remove(dir_ / "whole.cnut");
    std::filesystem::remove(dir_ / "whole.nut");

    std::size_t previous = 0;
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
      SCOPED_TRACE(cut);
      const ReadFailure failure = failureOf(bytes.substr(0, cut));
      EXPECT_TRUE(failure.cause == FailureCause::kCutShort ||
                  failure.cause == FailureCause::kCountTooLarge)
          << static_cast<int>(failure.cause);
      EXPECT_LE(failure.offset, cut);
      EXPECT_GE(failure.offset, previous);
      previous = failure.offset;
      expectRefusedHere(fmt::format("cut_{}.cnut", cut), bytes.substr(0, cut));
    }
    // Cuts of the header, which is read whole, of the part tag after it and of the tail
    // tag fail at the start of what they cut; the last of each through the program too.
    for (const auto& [start, size] :
         {std::pair{std::size_t{0}, kHeaderSize}, std::pair{kHeaderSize, std::size_t{4}},
          std::pair{bytes.size() - 4, std::size_t{4}}}) {
      for (std::size_t cut = start; cut < start + size; ++cut) {
        const ReadFailure failure = failureOf(bytes.substr(0, cut));
        EXPECT_EQ(static_cast<int>(failure.cause), static_cast<int>(FailureCause::kCutShort));
        EXPECT_EQ(failure.offset, start) << cut;
      }
      const std::size_t cut = start + size - 1;
      expectRefused(fmt::format("cut_{}.cnut", cut), bytes.substr(0, cut));
    }
  }
}

// A header's tag tells the order of every value after it: the other order's tag before
// the same values is refused at the header, whose sizes then read as 2^24 and more.
TEST_F(HostileInputTest, StreamTagOfTheOtherOrderFails) {
  PrototypeDescription root;
  root.sourceName = "order.nut";
  root.literals = {"text"};
  root.instructions = {op(1, 1, 0), op(23, 255)};
  for (const testing::Widths widths :
       {testing::Widths{4, 4}, testing::Widths{8, 4}, testing::Widths{4, 4, 1, ByteOrder::kBig},
        testing::Widths{8, 4, 1, ByteOrder::kBig}}) {
    const bool big = widths.order == ByteOrder::kBig;
    SCOPED_TRACE(::testing::Message() << widths.integer << (big ? " big-endian" : ""));
    std::string bytes = encodeClosureFile(root, widths);
    ASSERT_EQ(bytes.substr(2, 4), big ? "SQIR" : "RIQS");
    const ProcessResult whole = runConverter({write("whole.cnut", bytes).string()});
    ASSERT_EQ(whole.status, 0);
    std::filesystem::remove(dir_ / "whole.cnut");
    std::filesystem::remove(dir_ / "whole.nut");
    bytes.replace(2, 4, big ? "RIQS" : "SQIR");
    expectRefused(big ? "riqs_with_big_endian_values.cnut" : "sqir_with_little_endian_values.cnut",
                  bytes, FailureCause::kHeader);
  }
}

// Entries that write nothing count against the limit too: without that, n closures of a
// function of n empty entries make n * n entries within a text that grows only with n.
// Read and written as the driver does, with the driver's limit for the input's size.
TEST_F(HostileInputTest, EmptyEntriesRepeatedByManyClosuresStayWithinTheLimit) {
  const auto convert = [](const std::string& bytes, testing::CollectedOutput& collected) {
    TreeStorage storage;
    const auto root = readClosureFile(bytes, storage);
    ASSERT_TRUE(root.has_value());
    writeSource(collected.out, *root);
  };
  const std::string kEmptyFunction =
      "// parameterList:\n// localVarInfoList:\n// generator: false\n"
      "// variable param count: 0\n";

  // 4 million entries, well inside the limit: the text is the headers and the closures'
  // lines alone.
  const std::string small = encodeClosureFile(testing::emptyEntriesRepeated(2000));
  testing::CollectedOutput converted(outputLimitFor(small.size()));
  convert(small, converted);
  std::string expected = kEmptyFunction;
  for (int k = 0; k < 2000; ++k) {
    expected += "// function info\n" + kEmptyFunction + "stack[0] = function () {\n}\n";
  }
  EXPECT_TRUE(converted.text() == expected);

  // 25 million entries, past the limit of about 22 million that 80 KB of input has, in
  // less than 2 MB of text.
  const std::string large = encodeClosureFile(testing::emptyEntriesRepeated(5000));
  const std::size_t limit = outputLimitFor(large.size());
  ASSERT_LT(limit, std::size_t{25'000'000});
  testing::CollectedOutput refused(limit);
  EXPECT_THROW(convert(large, refused), OutputLimitExceeded);
  std::size_t delivered = 0;
  for (const auto& piece : refused.sink.pieces()) delivered += piece.size();
  EXPECT_LT(delivered, std::size_t{2} << 20);
}

// Closures that repeat a function of unknown opcodes, one console line each: the console
// lines count with the text, so together they stay within the driver's limit for the
// input's size, and the file fails there as any other text past its limit does.
TEST_F(HostileInputTest, ConsoleHeavyFileFailsAtItsLimit) {
  PrototypeDescription nested;
  nested.instructions.assign(2000, op(61, 0, 0));
  const std::string bytes = encodeClosureFile(testing::closuresNaming(2000, std::move(nested)));

  TreeStorage storage;
  const auto tree = readClosureFile(bytes, storage);
  ASSERT_TRUE(tree.has_value());
  const std::uint64_t limit = outputLimitFor(bytes.size());
  testing::CollectedOutput refused(limit);
  EXPECT_THROW(writeSource(refused.out, *tree), OutputLimitExceeded);
  std::uint64_t delivered = 0;
  for (const auto& piece : refused.sink.pieces()) delivered += piece.size();
  const std::size_t printed = refused.console.lines().size();
  EXPECT_GT(printed, 0u);
  EXPECT_LE(delivered + printed, limit);
}

TEST_F(HostileInputTest, FailedConversionLeavesExistingOutputUntouched) {
  const std::string bytes = encodeClosureFile(repeatedClosures(5, 40, PrototypeDescription{}));
  const fs::path input = write("keep.cnut", bytes);
  write("keep.nut", "earlier text\n");
  expectRefused(input);
  EXPECT_EQ(readAll(dir_ / "keep.nut"), "earlier text\n");
}

TEST_F(HostileInputTest, NestingAtTheDepthLimitPrintsEveryFunction) {
  const fs::path deepest = write("deepest.cnut", nestedChain(kMaxNestingDepth, true));
  const ProcessResult run = runConverter({deepest.string()});
  EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
  EXPECT_EQ(run.status, 0);
  const std::string text = readAll(dir_ / "deepest.nut");
  // Every nested function is printed, the innermost one's header by the closure in the
  // body one level above it.
  std::size_t functions = 0;
  for (std::size_t at = text.find("// function info"); at != std::string::npos;
       at = text.find("// function info", at + 1)) {
    ++functions;
  }
  EXPECT_EQ(functions, kMaxNestingDepth);
  const std::string innermost = std::string(2 * (kMaxNestingDepth - 1), ' ') + "// parameterList:";
  EXPECT_NE(text.find(innermost), std::string::npos);
}

class NonRegularPathTest : public HostileInputTest {};

TEST_F(NonRegularPathTest, DirectoryFifoDeviceAndDanglingLinkFailWithoutWriting) {
  const fs::path directory = dir_ / "folder.cnut";
  ASSERT_TRUE(fs::create_directory(directory));
  expectRefused(directory);

  // Opening a FIFO for reading would wait for a writer that never comes.
  const fs::path fifo = dir_ / "pipe.cnut";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  expectRefused(fifo);

  const fs::path dangling = dir_ / "dangling.cnut";
  fs::create_symlink(dir_ / "missing.cnut", dangling);
  expectRefused(dangling);

  // Links to things that are not regular files are refused like the things themselves.
  for (const fs::path& target : {fs::path("/dev/zero"), fifo, directory}) {
    SCOPED_TRACE(target);
    const fs::path link = dir_ / "link.cnut";
    fs::create_symlink(target, link);
    expectRefused(link);
    fs::remove(link);
  }
}

TEST_F(NonRegularPathTest, DeviceFailsWithoutWriting) {
  const ProcessResult run = runConverter({"/dev/zero"});
  EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(fs::exists("/dev/zero.nut"));
}

TEST_F(NonRegularPathTest, LinkToRegularFileIsFollowed) {
  PrototypeDescription root;
  root.literals = {"linked"};
  root.instructions = {op(1, 0, 0), op(23, 0, 0)};
  const std::string bytes = encodeClosureFile(root);
  ASSERT_TRUE(fs::create_directory(dir_ / "real"));
  const fs::path real = write("real/script.cnut", bytes);
  const fs::path link = dir_ / "link.cnut";
  fs::create_symlink(real, link);

  const ProcessResult viaLink = runConverter({link.string()});
  EXPECT_EQ(viaLink.status, 0);
  const ProcessResult direct = runConverter({real.string()});
  EXPECT_EQ(direct.status, 0);

  // The text goes beside the name given, and is that of the file the link points to.
  const std::string linked = readAll(dir_ / "link.nut");
  EXPECT_NE(linked.find("\"linked\""), std::string::npos);
  EXPECT_EQ(linked, readAll(dir_ / "real" / "script.nut"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(readAll(real), bytes);
}

TEST_F(NonRegularPathTest, EmptyFileAndLinkToItFail) {
  const fs::path empty = write("empty.cnut", "");
  expectRefused(empty);
  const fs::path link = dir_ / "to_empty.cnut";
  fs::create_symlink(empty, link);
  expectRefused(link);
}

TEST_F(NonRegularPathTest, OutputPathHeldByADirectoryFailsAndLeavesNoTemporaryFile) {
  PrototypeDescription root;
  root.instructions = {op(23, 255)};
  const fs::path input = write("taken.cnut", encodeClosureFile(root));
  ASSERT_TRUE(fs::create_directory(dir_ / "taken.nut"));
  expectRefused(input);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken.nut"));
  EXPECT_TRUE(fs::is_empty(dir_ / "taken.nut"));
}

}  // namespace
}  // namespace cnut
