#include "driver/range_thread.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "generator/document.h"
#include "generator/text_output.h"
#include "support/sample_scripts.h"

namespace cnut {
namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

struct Rendered {
  std::string text;
  std::string console;
};

Console capturing(std::string& console) {
  return Console([&console](std::string_view message) { console += message; });
}

// The root's body made in one go, as a small script is.
Rendered wholeBody(const FunctionPrototype& root) {
  Rendered made;
  TextOutput out(kNoLimit, nullptr, capturing(made.console));
  writeBody(out, root, 0);
  made.text = out.take();
  return made;
}

// The root's body made range by range by both threads and handed to a sink in order.
Rendered splitAcrossThreads(RangeThread& ranges, const FunctionPrototype& root,
                            std::uint64_t weight, std::size_t limit = kNoLimit) {
  Rendered made;
  const SplitBody body = splitBody(root, weight);
  TextOutput out(
      kNoLimit, [&](std::string_view piece) { made.text += piece; }, capturing(made.console));
  ranges.writeBody(out, root, body, limit);
  out.finish();
  return made;
}

const FunctionPrototype& manyFunctions() {
  static const FunctionPrototype script = testing::manyFunctionsScript(300);
  return script;
}

TEST(SplitBody, RangesFollowEachOtherAndTheirTextsMakeTheBody) {
  const FunctionPrototype& root = manyFunctions();
  const Rendered whole = wholeBody(root);
  const auto count = static_cast<std::uint32_t>(root.instructions.size());
  // One instruction per range, a function's worth, a few functions, all in one.
  for (const std::uint64_t weight : {1ull, 45ull, 500ull, 1ull << 40}) {
    SCOPED_TRACE(weight);
    const SplitBody body = splitBody(root, weight);
    ASSERT_FALSE(body.ranges.empty());
    EXPECT_EQ(body.ranges.front().first, 0u);
    EXPECT_EQ(body.ranges.back().last, count);
    for (std::size_t k = 1; k < body.ranges.size(); ++k) {
      EXPECT_EQ(body.ranges[k].first, body.ranges[k - 1].last);
      EXPECT_LT(body.ranges[k].first, body.ranges[k].last);
    }
    if (weight == 1) {
      EXPECT_EQ(body.ranges.size(), count);
    } else if (weight == 1ull << 40) {
      EXPECT_EQ(body.ranges.size(), 1u);
    }

    Rendered pieces;
    LabelMarks nestedMarks;
    for (std::size_t range = 0; range < body.ranges.size(); ++range) {
      TextOutput out(kNoLimit, nullptr, capturing(pieces.console));
      writeBodyRange(out, root, body, range, nestedMarks);
      pieces.text += out.take();
      EXPECT_TRUE(nestedMarks.empty());
    }
    EXPECT_TRUE(pieces.text == whole.text);
    EXPECT_EQ(pieces.console, whole.console);
  }
}

TEST(SplitBody, ClosuresWeighTheirFunctionsOncePerPrint) {
  // Three closures of one function of 100 instructions: each closure's range is full.
  FunctionPrototype nested;
  nested.instructions.assign(100, testing::op(2, 1, 1));
  FunctionPrototype root;
  root.functions = {nested};
  root.instructions = {testing::op(48, 1, 0), testing::op(48, 1, 0), testing::op(48, 1, 0),
                       testing::op(48, 1, 9), testing::op(23, 255)};
  const SplitBody body = splitBody(root, 100);
  ASSERT_EQ(body.ranges.size(), 4u);
  EXPECT_EQ(body.ranges[2].last, 3u);
  // The closure naming no function weighs one instruction, like the return after it.
  EXPECT_EQ(body.ranges[3].first, 3u);
  EXPECT_EQ(body.ranges[3].last, 5u);
}

TEST(RangeThread, TextsAndMessagesComeOutInOrder) {
  const FunctionPrototype& root = manyFunctions();
  const Rendered whole = wholeBody(root);
  ASSERT_NE(whole.console.find("squirrel reverse compile"), std::string::npos);
  RangeThread ranges;
  for (const std::uint64_t weight : {1ull, 45ull, 700ull}) {
    SCOPED_TRACE(weight);
    // Again and again: which thread makes which range changes from run to run.
    for (int round = 0; round < 20; ++round) {
      const Rendered split = splitAcrossThreads(ranges, root, weight);
      ASSERT_TRUE(split.text == whole.text);
      ASSERT_EQ(split.console, whole.console);
    }
  }
}

TEST(RangeThread, RangesTooLongForTheThreadAreMadeByTheCaller) {
  const FunctionPrototype& root = manyFunctions();
  const Rendered whole = wholeBody(root);
  RangeThread ranges;
  for (int round = 0; round < 20; ++round) {
    // Every range passes 300 characters, so the thread gives back each one it takes.
    const Rendered split = splitAcrossThreads(ranges, root, 700, 300);
    ASSERT_TRUE(split.text == whole.text);
    ASSERT_EQ(split.console, whole.console);
    // And it goes on making ranges for the next body.
    ASSERT_TRUE(splitAcrossThreads(ranges, root, 700).text == whole.text);
  }
}

TEST(RangeThread, AnEndedBodyLeavesNothingForTheNext) {
  const FunctionPrototype& root = manyFunctions();
  const Rendered whole = wholeBody(root);
  RangeThread ranges;
  for (int round = 0; round < 10; ++round) {
    // A body given up after two ranges, as when its output fails, while the thread has
    // ranges further on taken or made.
    {
      const SplitBody body = splitBody(root, 30);
      ranges.start(root, body, LineEnd::Lf, kNoLimit);
      ASSERT_TRUE(ranges.take(0));
      ASSERT_TRUE(ranges.take(1));
      ranges.end();
    }
    ASSERT_TRUE(splitAcrossThreads(ranges, root, 30).text == whole.text);
  }
}

}  // namespace
}  // namespace cnut
