#include "generator/compiled_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

TEST(PatternRoom, ExtremeFloatsFit) {
  const double kValues[] = {FLT_MAX,
                            -FLT_MAX,
                            FLT_MIN,
                            -std::numeric_limits<float>::denorm_min(),
                            DBL_MAX,
                            -DBL_MAX,
                            -0.0,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::quiet_NaN()};
  for (double value : kValues) {
    expectFitsAndMatches(FMT_COMPILE("{:.6f}"), value);
    expectFitsAndMatches(FMT_COMPILE("({:.0f})"), value);
    expectFitsAndMatches(FMT_COMPILE("{:.20f}"), value);
    expectFitsAndMatches(FMT_COMPILE("{:.6f}"), static_cast<float>(value));
  }
}

// A float field prints what printf's "%f" prints of the value widened to double: six
// decimals, halves to even, every digit of a large value, a sign on negative zero. The texts
// are worked by hand (a float m * 2^e is exact in decimal) and agree with glibc's printf.
TEST(PatternRoom, FloatsPrintAsPrintfDoes) {
  struct Case {
    std::uint32_t bits;
    std::string_view text;
  };
  const Case kCases[] = {
      {0x3F000000, "0.500000"},  // 0.5
      {0x3FC00000, "1.500000"},
      {0x40200000, "2.500000"},
      {0xBE800000, "-0.250000"},
      {0x3DCCCCCD, "0.100000"},       // nearest to 0.1
      {0x33D6BF95, "0.000000"},       // nearest to 1e-7
      {0x47C35000, "100000.000000"},  // no digit grouping
      // Exactly halfway at the sixth decimal (k * 2^-7 has seven): to the even neighbour.
      {0x3C000000, "0.007812"},   // 0.0078125
      {0x3CC00000, "0.023438"},   // 0.0234375
      {0x3D200000, "0.039062"},   // 0.0390625
      {0xBCC00000, "-0.023438"},  // -0.0234375
      {0x3F810000, "1.007812"},   // 1.0078125
      {0x3F830000, "1.023438"},   // 1.0234375
      // Near and past a half, below the last decimal.
      {0x35800000, "0.000001"},  // 2^-20 = 0.00000095...
      {0x35000000, "0.000000"},  // 2^-21 = 0.00000047...
      {0x35400000, "0.000001"},  // 3 * 2^-22 = 0.00000071...
      {0x3F7FFFFF, "1.000000"},  // 1 - 2^-24: the carry reaches the units
      {0x4AFFFFFF, "8388607.500000"},
      {0x4B7FFFFF, "16777215.000000"},  // 2^24 - 1, the last odd integer
      // Subnormals and the smallest normal: nothing shows but the sign.
      {0x00000001, "0.000000"},
      {0x80000001, "-0.000000"},
      {0x007FFFFF, "0.000000"},
      {0x00800000, "0.000000"},
      {0x80000000, "-0.000000"},
      // 2^40 and above: every digit of the exact value.
      {0x53800000, "1099511627776.000000"},                            // 2^40
      {0x53800001, "1099511758848.000000"},                            // 2^40 + 2^17
      {0x5F800000, "18446744073709551616.000000"},                     // 2^64
      {0x66FF0AA8, "602200013124147498450944.000000"},                 // nearest to 6.022e23
      {0x7F61B1E6, "300000000549775575777803994281145270272.000000"},  // nearest to 3e38
      {0x7F7FFFFF, "340282346638528859811704183484516925440.000000"},  // FLT_MAX
      {0xFF7FFFFF, "-340282346638528859811704183484516925440.000000"},
      // Not numbers.
      {0x7F800000, "inf"},
      {0xFF800000, "-inf"},
      {0x7FC00000, "nan"},
      {0xFFC00000, "-nan"},
  };
  for (const Case& c : kCases) {
    const float value = floatFromBits(c.bits);
    StrictRoom room;
    const char* end = pattern::write(room, room.start(), FMT_COMPILE("{:.6f}"), value);
    EXPECT_EQ(room.text(end), c.text) << std::hex << c.bits;
  }
}

// The same rule over a sweep of all exponents and the halves at every scale, against printf
// itself.
TEST(PatternRoom, FloatsInFixedNotationMatchPrintf) {
  std::vector<float> values;
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
    values.push_back(cnut::floatFromBits(static_cast<std::uint32_t>(bits)));
  }
  // Halves at the last decimal, and their neighbours, at every scale: odd multiples of 2^-k.
  for (int k = 1; k <= 40; ++k) {
    for (std::uint32_t odd : {1u, 3u, 5u, 15625u, 46875u, 16777215u}) {
      const float half = std::ldexp(static_cast<float>(odd), -k);
      values.push_back(half);
      values.push_back(-half);
      values.push_back(std::nextafter(half, 0.0f));
      values.push_back(std::nextafter(half, 1e30f));
    }
  }
  char expected[64];
  for (float value : values) {
    StrictRoom room;
    const char* end = pattern::write(room, room.start(), FMT_COMPILE("{:.6f}"), value);
    std::snprintf(expected, sizeof expected, "%.6f", static_cast<double>(value));
    EXPECT_EQ(room.text(end), expected) << value;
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
