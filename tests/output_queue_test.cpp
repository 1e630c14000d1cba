// The output queue's ordering, back-pressure and failures, through a file layer the test watches
// and holds back: every check waits on the caller's progress, never on time.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "driver/output_queue.h"
#include "generator/function_text.h"
#include "generator/text_output.h"
#include "support/closure_encoder.h"
#include "support/prototype_description.h"
#include "support/stored_tree.h"
#include "support/text_sink.h"

namespace cnut {

// Parameterised cases are named by their mode, not by its bytes.
void PrintTo(OutputQueue::Threading threading, std::ostream* os) {
  *os << (threading == OutputQueue::Threading::Never ? "CallerOnly" : "OwnThread");
}

namespace {

using Threading = OutputQueue::Threading;
using testing::op;
using testing::PrototypeDescription;
using testing::treeOf;

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
// The pieces that may be in flight while the next is made.
constexpr std::size_t kInFlight = OutputQueue::kAreas - 1;

// What the caller has handed over so far, shared with the file layer.
struct Progress {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> handed;  // a copy of each piece as it was handed over
  bool done = false;                // nothing more will be handed over

  void hand(std::string_view piece) {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      handed.emplace_back(piece);
    }
    changed.notify_all();
  }
  void finish() {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      done = true;
    }
    changed.notify_all();
  }
};

// Logs what the writer asks for, and fails where a case says so. Given the caller's
// progress, it writes piece k only once the caller has handed over every piece it may hand
// over before piece k is written (or has finished), so that a piece made over one still in
// flight is always seen.
class WatchingFiles : public OutputFiles {
 public:
  struct Failures {
    std::string create, write, commit;  // the target whose step fails
  };
  WatchingFiles(std::vector<std::string>& log, Progress* progress, Failures failures = {})
      : progress_(progress), log_(log), failures_(std::move(failures)) {}

  bool create(std::filesystem::path target) override {
    name_ = target.string();
    log_.push_back("create " + name_);
    return name_ != failures_.create;
  }
  bool write(std::string_view piece) override {
    const std::size_t index = written_++;
    if (progress_ != nullptr) {
      std::unique_lock<std::mutex> lock(progress_->mutex);
      progress_->changed.wait(lock, [&] {
        return progress_->done || progress_->handed.size() >= index + 1 + kInFlight;
      });
      if (index >= progress_->handed.size() || piece != progress_->handed[index]) {
        log_.push_back("write " + name_ + ": piece " + std::to_string(index) + " changed");
        return name_ != failures_.write;
      }
    }
    log_.push_back("write " + name_ + " " + std::string(piece.substr(0, 8)));
    return name_ != failures_.write;
  }
  bool commit() override {
    log_.push_back("commit " + name_);
    return name_ != failures_.commit;
  }
  void discard() override { log_.push_back("discard " + name_); }

 private:
  Progress* progress_;
  std::vector<std::string>& log_;
  Failures failures_;
  std::size_t written_ = 0;
  std::string name_;
};

// Megabytes of text with no two lines alike, so a piece made over another shows.
PrototypeDescription largeScript(std::uint32_t instructions) {
  PrototypeDescription script;
  script.sourceName = "large.nut";
  script.name = "main";
  script.parameterList = {"this"};
  for (std::uint32_t k = 0; k < instructions; ++k) {
    script.instructions.push_back(op(2, k % 200, k * 2654435761u));
  }
  script.instructions.push_back(op(23, 255));
  script.stackSize = 200;
  return script;
}

std::string wholeText(const FunctionPrototype& script) {
  testing::CollectedOutput collected;
  writeSource(collected.out, script);
  return collected.raw();
}

// Hands every piece on to the writer, as the converter's output does, and watches the
// areas it gets back.
class HandingOn final : public TextSink {
 public:
  HandingOn(OutputQueue& writer, std::function<void(std::string_view)> watch)
      : writer_(writer), watch_(std::move(watch)) {}
  TextArea area() override { return writer_.area(); }
  TextArea handOn(std::string_view piece) override {
    watch_(piece);
    return writer_.handOn(piece);
  }
  TextArea enlarge(std::size_t kept, std::size_t capacity) override {
    ++enlarged;
    return writer_.enlarge(kept, capacity);
  }
  std::size_t enlarged = 0;

 private:
  OutputQueue& writer_;
  std::function<void(std::string_view)> watch_;
};

class NoConsole final : public Console {
 public:
  void print(std::string_view) override {}
};

class OutputQueueTest : public ::testing::TestWithParam<Threading> {};

// Outputs of many pieces and of one, in turn, all made in the writer's own areas: every
// piece reaches its file as it was handed over, outputs one after another in order, and
// the areas are made once for the whole run.
TEST_P(OutputQueueTest, PiecesMadeInItsAreasReachTheFilesUnchangedAndInOrder) {
  const testing::StoredTree large = treeOf(largeScript(240000));
  const testing::StoredTree small = treeOf(largeScript(3));
  const std::string largeText = wholeText(*large);
  const std::string smallText = wholeText(*small);
  ASSERT_GT(largeText.size(), (kInFlight + 2) << 20) << "too few pieces to fill the ring";
  const std::vector<std::pair<std::string, const FunctionPrototype*>> outputs = {
      {"a", &*large}, {"b", &*small}, {"c", &*small}, {"d", &*large}, {"e", &*small}};

  Progress progress;
  std::vector<std::string> log;
  std::vector<std::string> expected;
  std::vector<std::string> joined(outputs.size());
  std::size_t enlarged = 0;
  {
    OutputQueue writer(GetParam(), std::make_unique<WatchingFiles>(log, &progress));
    NoConsole console;
    for (std::size_t k = 0; k < outputs.size(); ++k) {
      const auto& [name, script] = outputs[k];
      writer.open(name);
      expected.push_back("create " + name);
      HandingOn sink(writer, [&, k = k](std::string_view piece) {
        progress.hand(piece);
        joined[k] += piece;
        expected.push_back("write " + outputs[k].first + " " + std::string(piece.substr(0, 8)));
      });
      TextOutput text(sink, console, kNoLimit);
      writeSource(text, *script);
      writer.commit();
      expected.push_back("commit " + name);
      enlarged += sink.enlarged;
    }
    progress.finish();
    EXPECT_TRUE(writer.settle());
  }
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    EXPECT_TRUE(joined[k] == (outputs[k].second == &*large ? largeText : smallText))
        << outputs[k].first;
  }
  EXPECT_EQ(log, expected);
  // No line comes near an area's size, so each area is made once, by the first output.
  EXPECT_EQ(enlarged, OutputQueue::kAreas);
}

// A line longer than an area, made while earlier pieces are still in flight: it goes on in
// parts through the ring, no area grows, and no piece in flight is touched.
TEST_P(OutputQueueTest, LineLongerThanAnAreaGoesOnInPartsAroundThePiecesInFlight) {
  PrototypeDescription script = largeScript(240000);
  script.literals = {std::string(std::size_t{3} << 20, 'x')};
  const auto middle = script.instructions.begin() + 200000;
  script.instructions.insert(middle, {op(1, 0, 0), op(2, 1, 7)});
  const testing::StoredTree tree = treeOf(script);
  const std::string text = wholeText(*tree);

  Progress progress;
  std::vector<std::string> log;
  std::string joined;
  std::size_t enlarged = 0;
  {
    OutputQueue writer(GetParam(), std::make_unique<WatchingFiles>(log, &progress));
    NoConsole console;
    writer.open("long");
    HandingOn sink(writer, [&](std::string_view piece) {
      progress.hand(piece);
      joined += piece;
    });
    TextOutput out(sink, console, kNoLimit);
    writeSource(out, *tree);
    writer.commit();
    enlarged = sink.enlarged;
    progress.finish();
    EXPECT_TRUE(writer.settle());
  }
  EXPECT_TRUE(joined == text);
  EXPECT_EQ(enlarged, OutputQueue::kAreas);
  for (const std::string& entry : log) EXPECT_EQ(entry.find("changed"), std::string::npos) << entry;
  EXPECT_EQ(log.back(), "commit long");
}

INSTANTIATE_TEST_SUITE_P(, OutputQueueTest,
                         ::testing::Values(Threading::Never, Threading::WhenOverlapping),
                         [](const auto& info) {
                           return info.param == Threading::Never ? "CallerOnly" : "OwnThread";
                         });

struct FailureCase {
  const char* name;
  WatchingFiles::Failures failures;
  // Per output, what `reachCurrent` said just after it was opened.
  std::vector<bool> reached;
  std::vector<std::string> log;
  bool settled;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class WriterFailureTest : public ::testing::TestWithParam<std::tuple<FailureCase, Threading>> {};

// Three outputs of two pieces each, opened whatever happened before, as the converter does
// when a failure is not known yet: after the first failure, no later output is created.
TEST_P(WriterFailureTest, NoOutputIsMadeAfterTheFirstFailure) {
  const auto& [c, threading] = GetParam();
  std::vector<std::string> log;
  std::vector<bool> reached;
  bool settled;
  {
    OutputQueue writer(threading, std::make_unique<WatchingFiles>(log, nullptr, c.failures));
    for (const char* name : {"a", "b", "c"}) {
      writer.open(name);
      reached.push_back(writer.reachCurrent());
      for (const std::string_view piece : {"1st", "2nd"}) writer.handOn(piece);
      writer.commit();
    }
    settled = writer.settle();
    EXPECT_EQ(writer.failed(), !settled);
  }
  EXPECT_EQ(reached, c.reached);
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(settled, c.settled);
}

// A failed write is known as soon as it is done, before its output is committed: a run
// that waits for its writes learns of the failure without having to commit first.
TEST(OutputQueueFailureTest, FailedWriteIsKnownBeforeItsCommit) {
  for (const Threading threading : {Threading::Never, Threading::WhenOverlapping}) {
    SCOPED_TRACE(threading == Threading::Never ? "CallerOnly" : "OwnThread");
    std::vector<std::string> log;
    WatchingFiles::Failures failures;
    failures.write = "a";
    OutputQueue writer(threading, std::make_unique<WatchingFiles>(log, nullptr, failures));
    writer.open("a");
    for (const std::string_view piece : {"1st", "2nd"}) writer.handOn(piece);
    EXPECT_FALSE(writer.settle());
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ(log, (std::vector<std::string>{"create a", "write a 1st"}));
    writer.commit();
    EXPECT_FALSE(writer.settle());
  }
}

const std::vector<std::string> kOutputA = {"create a", "write a 1st", "write a 2nd", "commit a"};

std::vector<std::string> logOf(std::vector<std::string> start, std::vector<std::string> rest) {
  start.insert(start.end(), rest.begin(), rest.end());
  return start;
}

INSTANTIATE_TEST_SUITE_P(
    , WriterFailureTest,
    ::testing::Combine(
        ::testing::Values(
            FailureCase{"NoFailure",
                        {},
                        {true, true, true},
                        logOf(kOutputA, {"create b", "write b 1st", "write b 2nd", "commit b",
                                         "create c", "write c 1st", "write c 2nd", "commit c"}),
                        true},
            FailureCase{"CommitOfTheFirst", {"", "", "a"}, {true, false, false}, kOutputA, false},
            FailureCase{"CreateOfTheSecond",
                        {"b", "", ""},
                        {true, false, false},
                        logOf(kOutputA, {"create b", "discard b"}),
                        false},
            // Its messages would still go out: the file exists.
            FailureCase{"WriteOfTheSecond",
                        {"", "b", ""},
                        {true, true, false},
                        logOf(kOutputA, {"create b", "write b 1st", "discard b"}),
                        false}),
        ::testing::Values(Threading::Never, Threading::WhenOverlapping)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Threading::Never ? "CallerOnly" : "OwnThread");
    });

}  // namespace
}  // namespace cnut
