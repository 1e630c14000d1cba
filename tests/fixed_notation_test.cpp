// Fixed notation of floats: the writer alone, in exactly the room it declares, and the float
// fields of the program's text (4-byte floats loaded inline, 8-byte float literals). glibc's
// printf is the oracle where no text is worked by hand: its "%.6f" is exact, rounds halves
// to even on the binary value, and shares nothing with the code under test.

#include "generator/fixed_notation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "generator/opcode_text.h"
#include "support/closure_encoder.h"
#include "support/prototype_description.h"
#include "support/text_forms.h"

namespace cnut {
namespace {

using testing::floatBits;
using testing::LiteralValue;
using testing::op;
using testing::PrototypeDescription;

constexpr char kGuard = '\x7F';
constexpr std::size_t kGuardSize = 16;

double doubleFromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint64_t doubleBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The writer's text of `value`, written where exactly the room it declares is free and
// guard bytes follow; a text that went past its room comes back marked, so that it differs
// from every expected text.
template <std::size_t Precision, typename T>
std::string fixed(T value) {
  constexpr std::size_t room = pattern::kFixedNotationRoom<T, Precision>;
  std::vector<char> memory(room + kGuardSize, kGuard);
  const char* end = pattern::writeFixedNotation<Precision>(memory.data(), value);
  bool past = end > memory.data() + room;
  for (std::size_t k = room; k < memory.size(); ++k) past = past || memory[k] != kGuard;
  const std::string text(static_cast<const char*>(memory.data()), end);
  return past ? "<past its room of " + std::to_string(room) + "> " + text : text;
}

// What printf's "%.Pf" prints of `value` widened to double (exact for a float).
template <std::size_t Precision, typename T>
std::string printed(T value) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(Precision), static_cast<double>(value));
  return text;
}

// The first few values whose text differs from printf's, for one message per sweep.
template <std::size_t Precision, typename T>
void expectAllMatchPrintf(const std::vector<T>& values) {
  std::string differences;
  std::size_t count = 0;
  for (const T value : values) {
    const std::string ours = fixed<Precision>(value);
    const std::string theirs = printed<Precision>(value);
    if (ours == theirs) continue;
    if (++count <= 5) {
      differences +=
          fmt::format("\n  {:a}: {} instead of {}", static_cast<double>(value), ours, theirs);
    }
  }
  EXPECT_EQ(count, 0u) << "of " << values.size() << " values with " << Precision
                       << " decimals, these differ from printf:" << differences;
}

// A float prints what printf's "%f" prints of the value widened to double: six decimals,
// halves to even, every digit of a large value, a sign on negative zero. The texts are
// worked by hand (a float m * 2^e is exact in decimal) and agree with glibc's printf.
TEST(FixedNotation, HandWorkedFloats) {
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
    EXPECT_EQ(fixed<6>(value), c.text) << std::hex << c.bits;
    EXPECT_EQ(printed<6>(value), c.text) << std::hex << c.bits;
  }
}

// The same for doubles, where the integer part passes 64 bits and the fraction holds up to
// 52 bits below the units, worked by hand from m * 2^e.
TEST(FixedNotation, HandWorkedDoubles) {
  struct Case {
    std::uint64_t bits;
    std::string_view text;
  };
  const Case kCases[] = {
      {0x3FB999999999999A, "0.100000"},  // nearest to 0.1
      {0xBF647AE147AE147B, "-0.002500"},
      {0x433FFFFFFFFFFFFF, "9007199254740991.000000"},      // 2^53 - 1, the last odd integer
      {0x4330000000000000, "4503599627370496.000000"},      // 2^52
      {0x432FFFFFFFFFFFFF, "4503599627370495.500000"},      // 2^52 - 1/2
      {0x43EFFFFFFFFFFFFF, "18446744073709549568.000000"},  // 2^64 - 2^11, below the words
      {0x43F0000000000000, "18446744073709551616.000000"},  // 2^64
      {0x43F0000000000001, "18446744073709555712.000000"},  // 2^64 + 2^12
      {0x47F0000000000000, "340282366920938463463374607431768211456.000000"},  // 2^128
      // Exact halves at the sixth decimal beside a large integer part: 2^45 + 1/128 and
      // 2^45 + 3/128, to the even neighbour.
      {0x42C0000000000001, "35184372088832.007812"},
      {0x42C0000000000003, "35184372088832.023438"},
      // 1 - 2^-53 rounds up into the units; the doubles beside 5e-7, down and up.
      {0x3FEFFFFFFFFFFFFF, "1.000000"},
      {0x3EA0C6F7A0B5ED8C, "0.000000"},  // just below 5e-7
      {0x3EA0C6F7A0B5ED8E, "0.000001"},  // just above 5e-7
      // Subnormals: the smallest, the largest, and the smallest normal.
      {0x0000000000000001, "0.000000"},
      {0x8000000000000001, "-0.000000"},
      {0x000FFFFFFFFFFFFF, "0.000000"},
      {0x0010000000000000, "0.000000"},
      {0x8000000000000000, "-0.000000"},
      // DBL_MAX, (2^53 - 1) * 2^971: all 309 digits.
      {0x7FEFFFFFFFFFFFFF,
       "179769313486231570814527423731704356798070567525844996598917476803157260780028538760"
       "589558632766878171540458953514382464234321326889464182768467546703537516986049910576"
       "551282076245490090389328944075868508455133942304583236903222948165808559332123348274"
       "797826204144723168738177180919299881250404026184124858368.000000"},
      {0x7FE0000000000000,  // 2^1023
       "898846567431157953864652595394512366808988489471153286367150405788663379027504815663"
       "542386612037680105600569399356966788293948844072083112464237153197370621888839467124"
       "327426381511098006230470597265414760425028844190753411712314407369565552704136185816"
       "75255342293149119973622969239858152417678164812112068608.000000"},
      {0x7FF0000000000000, "inf"},
      {0xFFF0000000000000, "-inf"},
      {0x7FF8000000000000, "nan"},
      {0xFFF8000000000000, "-nan"},
  };
  for (const Case& c : kCases) {
    const double value = doubleFromBits(c.bits);
    EXPECT_EQ(fixed<6>(value), c.text) << std::hex << c.bits;
    EXPECT_EQ(printed<6>(value), c.text) << std::hex << c.bits;
  }
}

// Values where an exact writer is most easily wrong, of both widths, against printf: powers
// of two and of ten and their neighbours at every 32-bit word boundary up to the largest,
// the largest odd integers, subnormals, exact halves at the last decimal beside integer
// parts of every size, and the values just below a carry into the units.
TEST(FixedNotation, EdgeValuesMatchPrintf) {
  std::vector<double> doubles = {DBL_MAX,
                                 -DBL_MAX,
                                 std::nextafter(DBL_MAX, 0.0),
                                 FLT_MAX,
                                 9007199254740991.0,  // 2^53 - 1
                                 9007199254740993.0,  // 2^53 + 1, not a double: 2^53
                                 16777215.0,          // 2^24 - 1
                                 DBL_MIN,
                                 std::nextafter(DBL_MIN, 0.0),
                                 std::numeric_limits<double>::denorm_min(),
                                 -std::numeric_limits<double>::denorm_min(),
                                 0.0,
                                 -0.0};
  std::vector<float> floats = {FLT_MAX,
                               -FLT_MAX,
                               std::nextafter(FLT_MAX, 0.0f),
                               16777215.0f,
                               FLT_MIN,
                               std::nextafter(FLT_MIN, 0.0f),
                               std::numeric_limits<float>::denorm_min(),
                               0.0f,
                               -0.0f};
  auto withNeighbours = [&](double value) {
    for (double v : {value, std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)}) {
      if (!std::isfinite(v)) continue;
      doubles.push_back(v);
      doubles.push_back(-v);
      const auto narrow = static_cast<float>(v);
      if (std::isfinite(narrow)) {
        floats.push_back(narrow);
        floats.push_back(std::nextafter(narrow, 0.0f));
        floats.push_back(std::nextafter(narrow, HUGE_VALF));
      }
    }
  };
  for (int e = -1074; e <= 1023; ++e) {
    // Every power of two near a word boundary, and every 7th between, down to the smallest.
    if ((e + 1) % 32 <= 2 || e % 7 == 0) withNeighbours(std::ldexp(1.0, e));
  }
  for (int k = -30; k <= 308; ++k) withNeighbours(std::pow(10.0, k));
  for (int e = 1; e <= 63; ++e) withNeighbours(std::ldexp(1.0, e) - 1);  // 2^e - 1
  // Exact halves at the sixth decimal are the odd multiples of 2^-7; beside an integer part
  // of up to 45 bits they still fit in a double.
  for (int e = 0; e <= 45; e += 3) {
    for (double odd : {1.0, 3.0, 5.0, 127.0}) withNeighbours(std::ldexp(1.0, e) + odd / 128);
  }
  // Just below and at the carry into the units and into the next power of ten.
  for (int k = 0; k <= 15; ++k) {
    const double power = std::pow(10.0, k);
    withNeighbours(power - 5e-7);
    withNeighbours(power - 1e-6);
  }
  expectAllMatchPrintf<6>(doubles);
  expectAllMatchPrintf<6>(floats);
  // Precision is a parameter: the same values with none, one and nine decimals.
  expectAllMatchPrintf<0>(doubles);
  expectAllMatchPrintf<1>(doubles);
  expectAllMatchPrintf<9>(doubles);
  expectAllMatchPrintf<0>(floats);
  expectAllMatchPrintf<9>(floats);
}

// Random bit patterns of both widths, and doubles whose exponent falls where an integer part
// and a fraction meet, which uniform bits reach only one time in twenty.
TEST(FixedNotation, RandomBitPatternsMatchPrintf) {
  std::mt19937_64 random(20270103);
  std::vector<double> doubles;
  std::vector<float> floats;
  for (int k = 0; k < 150000; ++k) {
    const std::uint64_t bits = random();
    doubles.push_back(doubleFromBits(bits));
    floats.push_back(floatFromBits(static_cast<std::uint32_t>(bits >> 32)));
    // Exponent (biased) from 1023 - 100 to 1023 + 90.
    const std::uint64_t exponent = 923 + random() % 191;
    doubles.push_back(doubleFromBits((bits & 0x800FFFFFFFFFFFFFu) | exponent << 52));
  }
  expectAllMatchPrintf<6>(doubles);
  expectAllMatchPrintf<6>(floats);
}

// The same rule over a sweep of all float exponents and the halves at every scale.
TEST(FixedNotation, FloatSweepAndHalvesMatchPrintf) {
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
  expectAllMatchPrintf<6>(values);
}

// Infinities and not-a-numbers print as the program has always printed them, which is how
// {fmt} spells them, and glibc's printf agrees: the sign kept, the payload not shown.
TEST(FixedNotation, NonFiniteValuesKeepTheirSpelling) {
  for (const std::uint64_t bits : {0x7FF0000000000000u, 0xFFF0000000000000u, 0x7FF8000000000000u,
                                   0xFFF8000000000000u, 0x7FF0000000000001u, 0xFFF0000000000001u,
                                   0x7FF4000000000000u, 0x7FFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu}) {
    const double value = doubleFromBits(bits);
    EXPECT_EQ(fixed<6>(value), fmt::format("{:.6f}", value)) << std::hex << bits;
    EXPECT_EQ(fixed<6>(value), printed<6>(value)) << std::hex << bits;
    EXPECT_EQ(fixed<0>(value), fmt::format("{:.0f}", value)) << std::hex << bits;
  }
  for (const std::uint32_t bits : {0x7F800000u, 0xFF800000u, 0x7FC00000u, 0xFFC00000u, 0x7F800001u,
                                   0xFF800001u, 0x7FA00000u, 0xFFFFFFFFu}) {
    const float value = floatFromBits(bits);
    EXPECT_EQ(fixed<6>(value), fmt::format("{:.6f}", value)) << std::hex << bits;
    EXPECT_EQ(fixed<6>(value), printed<6>(value)) << std::hex << bits;
  }
}

// The room each width declares is what its longest value takes, the largest negative one;
// the extremes of both widths fit in it at any precision, {fmt}'s beyond nine decimals
// included, and print as {fmt} printed them before.
TEST(FixedNotation, ExtremeValuesFitTheRoom) {
  EXPECT_EQ(fixed<6>(-DBL_MAX).size(), (pattern::kFixedNotationRoom<double, 6>));
  EXPECT_EQ(fixed<6>(-FLT_MAX).size(), (pattern::kFixedNotationRoom<float, 6>));
  EXPECT_EQ(fixed<9>(-DBL_MAX).size(), (pattern::kFixedNotationRoom<double, 9>));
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
    EXPECT_EQ(fixed<6>(value), fmt::format("{:.6f}", value));
    EXPECT_EQ(fixed<0>(value), fmt::format("{:.0f}", value));
    EXPECT_EQ(fixed<20>(value), fmt::format("{:.20f}", value));
    const auto narrow = static_cast<float>(value);
    EXPECT_EQ(fixed<6>(narrow), fmt::format("{:.6f}", narrow));
  }
}

// ---- the float fields of the program's text -------------------------------------------

// The line a function of one inline float load gives.
std::string floatLine(float value) {
  PrototypeDescription function;
  function.instructions = {op(3, 0, floatBits(value))};
  return bodyText(function, 0);
}

std::string printfLine(float value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "stack[0] = %f;\n", static_cast<double>(value));
  return buffer;
}

TEST(FixedNotation, InlineFloatLoads) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    const char* text;
  } kCases[] = {
      {1.5f, "1.500000"},
      {0.1f, "0.100000"},
      {-0.25f, "-0.250000"},
      {1e-7f, "0.000000"},
      {100000.0f, "100000.000000"},
      {0.0f, "0.000000"},
      {-0.0f, "-0.000000"},
      {3.0e38f, "300000000549775575777803994281145270272.000000"},
      {FLT_MAX, "340282346638528859811704183484516925440.000000"},
      {std::numeric_limits<float>::denorm_min(), "0.000000"},
      {nan, "nan"},
      {-nan, "-nan"},
      {inf, "inf"},
      {-inf, "-inf"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(floatLine(c.value), std::string("stack[0] = ") + c.text + ";\n")
        << "bits " << std::hex << floatBits(c.value);
  }
  // In a slot other than the first, deeper in.
  PrototypeDescription function;
  function.instructions = {op(3, 8, floatBits(-0.25f))};
  EXPECT_EQ(bodyText(function, 2), "    stack[8] = -0.250000;\n");
}

TEST(FixedNotation, InlineFloatLoadsMatchPrintf) {
  std::vector<float> values = {
      0.0f, -0.0f, 0.1f, -0.1f, 0.5f, 1.0f / 3.0f, 2.0f / 3.0f, 1e-7f, 4.9999e-7f, 5e-7f,
      5.0001e-7f,
      // Exact ties at the sixth decimal: printf rounds them to even.
      0.0078125f, 0.0234375f, 0.0390625f, -0.0078125f, 1.0078125f, 0.5078125f, 0.015625f,
      0.00390625f, 123.456f, -9876.54321f, 16777216.0f, 16777217.0f, 1e10f, 1e20f, 3.0e38f, 1.0e38f,
      FLT_MAX, -FLT_MAX, FLT_MIN, -FLT_MIN, std::numeric_limits<float>::denorm_min(),
      floatFromBits(0x007FFFFFu), floatFromBits(0x00400000u), 999999.9f, 999999.94f, 0.9999995f,
      0.99999994f, 9.5367432e-7f, 1234567.875f, 4294967296.0f, 1.17549435e-38f, 0.3f, 2.7182817f,
      3.1415927f};
  for (std::uint32_t bits = 0x3F800000u; bits < 0x3F800000u + 2000; bits += 7) {
    values.push_back(floatFromBits(bits));
  }
  for (std::uint32_t bits = 0x33D6BF95u; bits < 0x33D6BF95u + 2000; bits += 3) {
    values.push_back(floatFromBits(bits));
  }
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 0x00F0F0F1u) {
    values.push_back(floatFromBits(bits));
    values.push_back(-floatFromBits(bits));
  }
  for (float value : values) {
    EXPECT_EQ(floatLine(value), printfLine(value)) << "bits " << std::hex << floatBits(value);
  }
}

TEST(FixedNotation, NonFiniteInlineFloatsGiveOneLine) {
  for (std::uint32_t bits : {0x7F800000u, 0xFF800000u, 0x7FC00000u, 0xFFFFFFFFu}) {
    PrototypeDescription function;
    function.instructions = {op(3, 0, bits)};
    const std::string line = bodyText(function, 0);
    EXPECT_EQ(line.rfind("stack[0] = ", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
  }
}

// A float literal prints as a float loaded inline prints: fixed notation, six decimals, of
// the double it holds.
TEST(FixedNotation, FloatLiteralPrintsAsAnInlineFloat) {
  const std::vector<float> floats = {0.0f,     -0.0f,       0.1f,    -0.25f,     1e-7f,
                                     1.5f,     100.0f,      3e38f,   0.0078125f, -0.0078125f,
                                     123.456f, 16777217.0f, FLT_MAX, FLT_MIN,    2.7182817f};
  for (const float value : floats) {
    SCOPED_TRACE(value);
    PrototypeDescription function;
    function.literals = {LiteralValue::floating(value)};
    EXPECT_EQ("stack[0] = " + literalText(function, 0) + ";\n", floatLine(value));
  }
  // Doubles that no float holds: as printf shows them.
  PrototypeDescription function;
  function.literals = {LiteralValue::floating(123456789.0), LiteralValue::floating(3.0e38),
                       LiteralValue::floating(6.022e23), LiteralValue::floating(-0.0025),
                       LiteralValue::floating(0.1)};
  EXPECT_EQ(literalText(function, 0), "123456789.000000");
  EXPECT_EQ(literalText(function, 1), "300000000000000012135895401846682943488.000000");
  EXPECT_EQ(literalText(function, 2), "602200000000000027262976.000000");
  EXPECT_EQ(literalText(function, 3), "-0.002500");
  EXPECT_EQ(literalText(function, 4), "0.100000");
}

// 8-byte float literals through the reader, at the extremes of the width, against printf.
TEST(FixedNotation, DoubleLiteralsMatchPrintf) {
  const double kValues[] = {DBL_MAX,
                            -DBL_MAX,
                            std::ldexp(1.0, 1023),
                            std::ldexp(1.0, 64),
                            std::ldexp(1.0, 45) + 1.0 / 128,
                            -std::numeric_limits<double>::denorm_min(),
                            DBL_MIN,
                            -0.0,
                            doubleFromBits(0x3EA0C6F7A0B5ED8E),
                            -std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::quiet_NaN()};
  PrototypeDescription function;
  for (const double value : kValues) function.literals.push_back(LiteralValue::floating(value));
  const testing::StoredTree tree = testing::treeOf(function);
  for (std::uint32_t k = 0; k < function.literals.size(); ++k) {
    EXPECT_EQ(literalText(*tree, k), printed<6>(kValues[k])) << std::hex << doubleBits(kValues[k]);
  }
}

}  // namespace
}  // namespace cnut
