#include "generator/compiled_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "generator/opcode_text.h"
#include "generator/text_output.h"
#include "support/strict_room.h"
#include "support/text_forms.h"

namespace cnut {
namespace {

using testing::expectFitsAndMatches;
using testing::StrictRoom;

TEST(PatternRoom, WidestIntegersFit) {
  constexpr std::uint32_t kMax32 = 4294967295u;
  expectFitsAndMatches(FMT_COMPILE("{}"), kMax32);
  expectFitsAndMatches(FMT_COMPILE("{:3}"), kMax32);
  expectFitsAndMatches(FMT_COMPILE("{:3}"), std::uint8_t{255});
  expectFitsAndMatches(FMT_COMPILE("{:3}"), std::uint8_t{0});
  expectFitsAndMatches(FMT_COMPILE("x{:30}y"), kMax32);
  expectFitsAndMatches(FMT_COMPILE("{:30}"), std::uint8_t{7});
  expectFitsAndMatches(FMT_COMPILE("{}"), std::uint8_t{255});
  expectFitsAndMatches(FMT_COMPILE("{}"), std::uint16_t{65535});
  expectFitsAndMatches(FMT_COMPILE("{}"), std::numeric_limits<std::uint64_t>::max());
  expectFitsAndMatches(FMT_COMPILE("{}"), std::numeric_limits<std::int32_t>::min());
  expectFitsAndMatches(FMT_COMPILE("{}"), std::numeric_limits<std::int64_t>::min());
  expectFitsAndMatches(FMT_COMPILE("{:12}"), std::numeric_limits<std::int64_t>::min());
  expectFitsAndMatches(FMT_COMPILE("{} {:3} {:3} {:3} {:3}"), kMax32, kMax32, kMax32, kMax32,
                       kMax32);
}

TEST(PatternRoom, EveryDigitCountMatchesFmt) {
  for (std::uint32_t value = 1; value < 4294967295u / 10; value = value * 10 + 9) {
    for (std::uint32_t near : {value - 1, value, value + 1}) {
      expectFitsAndMatches(FMT_COMPILE("[{}]"), near);
      expectFitsAndMatches(FMT_COMPILE("[{:3}]"), near);
    }
  }
  for (unsigned value = 0; value <= 255; ++value) {
    expectFitsAndMatches(FMT_COMPILE("stack[{}]"), static_cast<std::uint8_t>(value));
  }
}
TEST(PatternRoom, EscapedBracesAndNumberedFields) {
  constexpr std::uint32_t kMax32 = 4294967295u;
  expectFitsAndMatches(FMT_COMPILE("if ({}stack[{}]) {{"), std::string_view("!"), kMax32);
  expectFitsAndMatches(FMT_COMPILE("{{}}{{{}}}}}{{"), kMax32);
  expectFitsAndMatches(FMT_COMPILE("{0}{1}{0}{2}{1}{0}"), kMax32, std::string_view("ab"),
                       std::uint8_t{9});
  expectFitsAndMatches(FMT_COMPILE("{1:3}{0:.6f}{1}"), -DBL_MAX, kMax32);
  expectFitsAndMatches(FMT_COMPILE("no fields"));
  expectFitsAndMatches(FMT_COMPILE(""));
}

// The shapes whose room the engine knows how to make, and shapes it must refuse so that they
// fail to compile.
TEST(PatternLayout, AcceptsOnlyTheShapesItBounds) {
  struct Case {
    std::string_view format;
    bool valid;
    std::size_t args;
  };
  const Case kCases[] = {
      {"", true, 0},
      {"plain {{text}}", true, 0},
      {"{}", true, 1},
      {"{} {:3} {:.6f}", true, 3},
      {"{2}{0}{1}{0}", true, 3},
      {"{0:12}{1:.0f}", true, 2},
      {"{:999}", true, 1},
      {"{:1000}", false, 0},  // wider than the parser reads
      {"{:x}", false, 0},
      {"{:>5}", false, 0},
      {"{:*<5}", false, 0},
      {"{:+}", false, 0},
      {"{:03}", false, 0},  // zero padding
      {"{:0}", false, 0},
      {"{:}", false, 0},
      {"{:.6}", false, 0},
      {"{:.6e}", false, 0},
      {"{:.f}", false, 0},
      {"{:5.2f}", false, 0},
      {"{name}", false, 0},
      {"{0}{}{}", true, 2},  // a field without number takes the next argument
      {"{1}", false, 0},     // argument 0 unused
      {"{0}{2}", false, 0},
      {"{", false, 0},
      {"}", false, 0},
      {"a}b", false, 0},
      {"{:3", false, 0},
      {"{{}", false, 0},
  };
  for (const Case& c : kCases) {
    const pattern::Layout layout = pattern::layoutOf(c.format);
    EXPECT_EQ(layout.valid, c.valid) << c.format;
    if (c.valid) {
      EXPECT_EQ(layout.args, c.args) << c.format;
    }
  }
}

// TextOutput makes the room each segment asks for wherever its text stands, up to its
// area's end.
TEST(PatternRoom, OutputGrowsForTheWidestFieldsAtAnyFill) {
  const std::string kLong(5000, 'q');
  // As a file stores it, so that the long text is compared without undoing its line ends.
  const std::string line =
      fmt::format("{:3} {} {:.6f} {}\r\n", 4294967295u, 4294967295u, -DBL_MAX, kLong);
  const std::size_t capacity = testing::CollectedOutput().sink.area().capacity;
  ASSERT_GT(capacity, 700u);
  const std::string dots(capacity, '.');
  for (std::size_t fill = capacity - 700; fill < capacity; fill += 7) {
    testing::CollectedOutput collected;
    const std::string_view filled = std::string_view(dots).substr(0, fill);
    collected.out.put(FMT_COMPILE("{}"), filled);
    collected.out.line(0, FMT_COMPILE("{:3} {} {:.6f} {}"), 4294967295u, 4294967295u, -DBL_MAX,
                       kLong);
    const std::string raw = collected.raw();
    EXPECT_TRUE(raw.size() == fill + line.size() && raw.compare(0, fill, filled) == 0 &&
                raw.compare(fill, line.size(), line) == 0)
        << fill;
  }
}

// Every segment asks for its own room before it writes: a line of several fields makes as
// many requests, each just before its own write, whatever room is left.
TEST(PatternRoom, EachSegmentMakesItsOwnRoom) {
  StrictRoom room;
  const char* end = pattern::write(room, room.start(), FMT_COMPILE("a{}b{}c{:.6f}d"),
                                   std::uint8_t{7}, std::string_view("text"), 1.5f);
  EXPECT_EQ(room.text(end), "a7btextc1.500000d");
  EXPECT_EQ(room.requests(), 4u);
}

}  // namespace
}  // namespace cnut
