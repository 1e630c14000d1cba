// The writer's ordering, back-pressure and failures, through a file layer the test watches
// and holds back: every check waits on the caller's progress, never on time.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "driver/writer_thread.h"
#include "generator/function_text.h"
#include "generator/text_output.h"
#include "support/closure_encoder.h"

namespace cnut {
namespace {

using Threading = WriterThread::Threading;
using testing::op;

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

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
        return progress_->done ||
               progress_->handed.size() >= index + 1 + WriterThread::kPiecesAhead;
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
  void drop() override { log_.push_back("drop " + name_); }

 private:
  Progress* progress_;
  std::vector<std::string>& log_;
  Failures failures_;
  std::size_t written_ = 0;
  std::string name_;
};

// Megabytes of text with no two lines alike, so a piece made over another shows.
FunctionPrototype largeScript(std::uint32_t instructions) {
  FunctionPrototype script;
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
  TextOutput out(kNoLimit, nullptr, nullptr, LineEnd::CrLf);
  writeSource(out, script);
  return out.take();
}

class WriterThreadTest : public ::testing::TestWithParam<Threading> {};

// Outputs of many pieces and of one, in turn, all made in the writer's own room: every
// piece reaches its file as it was handed over, outputs one after another in order.
TEST_P(WriterThreadTest, PiecesMadeInItsRoomReachTheFilesUnchangedAndInOrder) {
  const FunctionPrototype large = largeScript(240000);
  FunctionPrototype small = largeScript(3);
  const std::string largeText = wholeText(large);
  const std::string smallText = wholeText(small);
  ASSERT_GT(largeText.size(), std::size_t{5} << 20) << "too few pieces to fill the room";
  const std::vector<std::pair<std::string, const FunctionPrototype*>> outputs = {
      {"a", &large}, {"b", &small}, {"c", &small}, {"d", &large}, {"e", &small}};

  Progress progress;
  std::vector<std::string> log;
  std::vector<std::string> expected;
  std::vector<std::string> joined(outputs.size());
  {
    WriterThread writer(GetParam(), std::make_unique<WatchingFiles>(log, &progress));
    for (std::size_t k = 0; k < outputs.size(); ++k) {
      const auto& [name, script] = outputs[k];
      writer.open(name);
      expected.push_back("create " + name);
      TextOutput text(
          writer.textRoom(), kNoLimit,
          [&, k = k](std::string_view piece) {
            progress.hand(piece);
            joined[k] += piece;
            expected.push_back("write " + outputs[k].first + " " + std::string(piece.substr(0, 8)));
            writer.write(piece);
          },
          nullptr, LineEnd::CrLf);
      writeSource(text, *script);
      writer.commit();
      expected.push_back("commit " + name);
    }
    progress.finish();
    EXPECT_TRUE(writer.settle());
  }
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    EXPECT_TRUE(joined[k] == (outputs[k].second == &large ? largeText : smallText))
        << outputs[k].first;
  }
  EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(, WriterThreadTest,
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
    WriterThread writer(threading, std::make_unique<WatchingFiles>(log, nullptr, c.failures));
    for (const char* name : {"a", "b", "c"}) {
      writer.open(name);
      reached.push_back(writer.reachCurrent());
      for (const std::string_view piece : {"1st", "2nd"}) writer.write(piece);
      writer.commit();
    }
    settled = writer.settle();
    EXPECT_EQ(writer.failed(), !settled);
  }
  EXPECT_EQ(reached, c.reached);
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(settled, c.settled);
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
                        logOf(kOutputA, {"create b", "drop b"}),
                        false},
            // Its messages would still go out: the file exists.
            FailureCase{"WriteOfTheSecond",
                        {"", "b", ""},
                        {true, true, false},
                        logOf(kOutputA, {"create b", "write b 1st", "drop b"}),
                        false}),
        ::testing::Values(Threading::Never, Threading::WhenOverlapping)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Threading::Never ? "CallerOnly" : "OwnThread");
    });

}  // namespace
}  // namespace cnut
