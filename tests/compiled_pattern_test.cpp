#include "generator/compiled_pattern.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "generator/opcode_text.h"
#include "generator/text_output.h"
#include "support/text_forms.h"

namespace cnut {
namespace {

constexpr char kGuard = '\x7F';
constexpr std::size_t kGuardSize = 64;

// Writes into room of exactly the bound, followed by guard bytes that must stay untouched,
// and compares with what {fmt} makes of the same format.
template <typename Format, typename... Args>
void expectFitsAndMatches(const Format& format, const Args&... args) {
  const std::string expected = fmt::format(format, args...);
  const std::size_t bound = pattern::bound(format, args...);
  ASSERT_LT(bound, std::size_t{1} << 30);
  std::vector<char> room(bound, kGuard);
  room.insert(room.end(), kGuardSize, kGuard);
  char* const end = pattern::write(room.data(), format, args...);
  const std::string written(room.data(), end);
  EXPECT_EQ(written, expected);
  EXPECT_LE(written.size(), bound) << expected;
  for (std::size_t k = bound; k < room.size(); ++k) {
    ASSERT_EQ(room[k], kGuard) << "written past the bound at " << k - bound << ": " << expected;
  }
}

TEST(PatternBound, WidestIntegersFit) {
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

TEST(PatternBound, EveryDigitCountMatchesFmt) {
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

TEST(PatternBound, ExtremeFloatsFit) {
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

// Floats take a path of their own: it must give {fmt}'s digits (which are printf's), halves
// rounded to even included, for every exponent, and stay within the bound.
TEST(PatternBound, FloatsInFixedNotationMatchFmt) {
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
  for (float value : values) {
    expectFitsAndMatches(FMT_COMPILE("{:.6f}"), value);
    expectFitsAndMatches(FMT_COMPILE("{:.0f}"), value);
    expectFitsAndMatches(FMT_COMPILE("{:.9f}"), value);
  }
}

TEST(PatternBound, TextsOfAnyLengthFit) {
  const std::string kLong(1 << 20, 'w');
  for (std::string_view text :
       {std::string_view(""), std::string_view("a"), std::string_view(kLong)}) {
    expectFitsAndMatches(FMT_COMPILE("{}"), text);
    expectFitsAndMatches(FMT_COMPILE("<{} {} {}>"), text, text, std::uint8_t{200});
  }
  // An empty view without storage is copied from nowhere ({fmt} cannot be asked about it).
  char room[3] = {kGuard, kGuard, kGuard};
  EXPECT_EQ(pattern::bound(FMT_COMPILE("<{}>"), std::string_view()), 2u);
  EXPECT_EQ(pattern::write(room, FMT_COMPILE("<{}>"), std::string_view()), room + 2);
  EXPECT_EQ(std::string(room, 3), "<>\x7F");
}

TEST(PatternBound, EscapedBracesAndNumberedFields) {
  constexpr std::uint32_t kMax32 = 4294967295u;
  expectFitsAndMatches(FMT_COMPILE("if ({}stack[{}]) {{"), std::string_view("!"), kMax32);
  expectFitsAndMatches(FMT_COMPILE("{{}}{{{}}}}}{{"), kMax32);
  expectFitsAndMatches(FMT_COMPILE("{0}{1}{0}{2}{1}{0}"), kMax32, std::string_view("ab"),
                       std::uint8_t{9});
  expectFitsAndMatches(FMT_COMPILE("{1:3}{0:.6f}{1}"), -DBL_MAX, kMax32);
  expectFitsAndMatches(FMT_COMPILE("no fields"));
  expectFitsAndMatches(FMT_COMPILE(""));
}

// The shapes that the bound knows, and shapes it must refuse so that they fail to compile.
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

// TextOutput makes room by the same bound wherever its text stands, up to its area's end.
TEST(PatternBound, OutputGrowsForTheWidestFieldsAtAnyFill) {
  const std::string kLong(5000, 'q');
  const std::string line =
      fmt::format("{:3} {} {:.6f} {}\n", 4294967295u, 4294967295u, -DBL_MAX, kLong);
  const std::size_t capacity = testing::CollectedOutput().sink.area().capacity;
  ASSERT_GT(capacity, 700u);
  for (std::size_t fill = capacity - 700; fill < capacity; fill += 7) {
    testing::CollectedOutput collected;
    collected.out.put(FMT_COMPILE("{}"), std::string(fill, '.'));
    collected.out.line(0, FMT_COMPILE("{:3} {} {:.6f} {}"), 4294967295u, 4294967295u, -DBL_MAX,
                       kLong);
    EXPECT_TRUE(collected.text() == std::string(fill, '.') + line) << fill;
  }
}

// A piece that claims less room than its text takes: `Extra` characters more.
template <std::size_t Extra>
struct Outgrowing {
  std::size_t bound() const { return 3; }
  char* write(char* out) const {
    std::memset(out, 'x', 3 + Extra);
    return out + 3 + Extra;
  }
};

// In a checking build (the sanitizer build among them): the output's room is far larger
// than the piece claims, so no memory checker would see the overrun; the check of the
// written text against the bound must stop it.
TEST(PatternBoundDeathTest, PieceThatOutgrowsItsBoundStopsTheProgram) {
  if (!pattern::kCheckRoom) GTEST_SKIP() << "a release build without the room check";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto write = [](auto piece) {
    testing::CollectedOutput collected;
    collected.out.line(1, FMT_COMPILE("a {} b"), piece);
    return collected.text();
  };
  EXPECT_EQ(write(Outgrowing<0>{}), "  a xxx b\n");
  EXPECT_DEATH(write(Outgrowing<1>{}), "outgrew the room");
  EXPECT_DEATH(
      {
        testing::CollectedOutput collected;
        collected.out.put(FMT_COMPILE("{}"), Outgrowing<1>{});
      },
      "outgrew the room");
}

}  // namespace
}  // namespace cnut
