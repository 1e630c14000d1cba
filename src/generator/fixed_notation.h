#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "generator/digit_pairs.h"

namespace cnut::pattern {

// Fixed notation of a 4- or 8-byte float, as printf's "%.Pf" prints it: every digit of the
// integer part, P decimals rounded half to even on the exact binary value, a minus sign on
// every negative value (negative zero too), and "inf", "nan" with their signs as {fmt}
// spells them. {fmt}'s exact path for a large double costs far more than its text does
// elsewhere (bench/README.md); this one works on integers only: a float is m * 2^e with m
// below 2^53.

// The most characters the fixed notation of a `T` with `Precision` decimals takes: a sign,
// the digits of the largest value, the point and the decimals.
template <typename T, std::size_t Precision>
inline constexpr std::size_t kFixedNotationRoom =
    std::size_t{std::numeric_limits<T>::max_exponent10} + 3 + Precision;

namespace fixed_notation {

// Up to nine decimals, 10^Precision stays below 2^32.
inline constexpr std::size_t kExactPrecisions = 9;

// The sign, the integer m (below 2^53) and the exponent e of a finite value m * 2^e; or
// not finite.
struct Parts {
  bool negative = false;
  bool finite = true;
  bool nan = false;
  std::uint64_t m = 0;
  int e = 0;
};

template <typename T>
Parts partsOf(T value) {
  static_assert(std::numeric_limits<T>::is_iec559 && std::numeric_limits<T>::radix == 2);
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  static_assert(sizeof(Bits) == sizeof(T));
  constexpr int kFractionBits = std::numeric_limits<T>::digits - 1;
  constexpr int kExponentBits = static_cast<int>(8 * sizeof(T)) - 1 - kFractionBits;
  constexpr Bits kExponentMask = (Bits{1} << kExponentBits) - 1;
  constexpr Bits kFractionMask = (Bits{1} << kFractionBits) - 1;
  // The exponent of the smallest subnormal, whose m is 1.
  constexpr int kLowest = std::numeric_limits<T>::min_exponent - 1 - kFractionBits;

  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  Parts parts;
  parts.negative = (bits >> (8 * sizeof(T) - 1)) != 0;
  const Bits biased = (bits >> kFractionBits) & kExponentMask;
  const Bits fraction = bits & kFractionMask;
  if (biased == kExponentMask) {
    parts.finite = false;
    parts.nan = fraction != 0;
    return parts;
  }
  parts.m = biased == 0 ? fraction : fraction | (Bits{1} << kFractionBits);
  parts.e = biased == 0 ? kLowest : kLowest + static_cast<int>(biased) - 1;
  return parts;
}

// Nine digits of `chunk` (below 10^9), leading zeros included: chunk / 10^8 in fixed point
// with 57 fraction bits, whose error stays below 10^-8, so that each multiplication by a
// hundred brings the next two digits above the point exactly.
inline char* writeNineDigits(char* out, std::uint32_t chunk) {
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 57) - 1;
  std::uint64_t t = chunk * std::uint64_t{1441151881};  // 2^57 / 10^8, rounded up
  out[0] = static_cast<char>('0' + (t >> 57));
  for (int k = 1; k < 9; k += 2) {
    t = (t & kFraction) * 100;
    std::memcpy(out + k, &kDigitPairs[2 * (t >> 57)], 2);
  }
  return out + 9;
}

inline constexpr std::uint32_t kBillion = 1000000000;
// 2^(32 j) for j up to 32 (2^1024, past the largest double), in base 10^9, lowest limb
// first. Made while compiling; the last limb stays free, so nothing was cut off.
inline constexpr std::size_t kPowerRows = 33;
inline constexpr std::size_t kLimbs = 36;

struct PowersOfTwo {
  std::array<std::array<std::uint32_t, kLimbs>, kPowerRows> limbs{};
  std::array<std::size_t, kPowerRows> size{};
};

constexpr PowersOfTwo powersOfTwo() {
  PowersOfTwo powers;
  powers.limbs[0][0] = 1;
  powers.size[0] = 1;
  for (std::size_t j = 1; j < kPowerRows; ++j) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const std::uint64_t value = (std::uint64_t{powers.limbs[j - 1][i]} << 32) + carry;
      powers.limbs[j][i] = static_cast<std::uint32_t>(value % kBillion);
      carry = value / kBillion;
      if (powers.limbs[j][i] != 0) powers.size[j] = i + 1;
    }
  }
  return powers;
}

inline constexpr PowersOfTwo kPowersOfTwo = powersOfTwo();
static_assert(kPowersOfTwo.size[kPowerRows - 1] < kLimbs);

// The decimal digits of m * 2^e, e >= 0, m below 2^53, a value from 2^64 up. m * 2^(e % 32)
// is three 32-bit words w, so the value is the sum of w[k] * 2^(32 (e / 32 + k)): each limb
// of that sum, three products of a word and a limb, fits in 64 bits before its carry.
[[gnu::noinline]] inline char* writeWideInteger(char* out, std::uint64_t m, int e) {
  const auto row = static_cast<std::size_t>(e / 32);
  const int shift = e % 32;
  if (row + 2 >= kPowerRows || m >> 53 != 0) return out;  // no float is as large
  const std::uint64_t lower = (m & 0xFFFFFFFFu) << shift;
  const std::uint64_t upper = ((m >> 32) << shift) + (lower >> 32);
  const std::uint64_t words[3] = {lower & 0xFFFFFFFFu, upper & 0xFFFFFFFFu, upper >> 32};

  std::array<std::uint32_t, kLimbs> limbs{};
  std::size_t count = kPowersOfTwo.size[row + 2];
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t sum = words[0] * kPowersOfTwo.limbs[row][i] +
                              words[1] * kPowersOfTwo.limbs[row + 1][i] +
                              words[2] * kPowersOfTwo.limbs[row + 2][i] + carry;
    limbs[i] = static_cast<std::uint32_t>(sum % kBillion);
    carry = sum / kBillion;
  }
  // The carry is below 2^32 * 3, so it makes at most two more limbs.
  while (carry != 0 && count < kLimbs) {
    limbs[count++] = static_cast<std::uint32_t>(carry % kBillion);
    carry /= kBillion;
  }
  while (count > 1 && limbs[count - 1] == 0) --count;
  out = fmt::format_to(out, FMT_COMPILE("{}"), limbs[count - 1]);
  for (std::size_t k = count - 1; k-- > 0;) out = writeNineDigits(out, limbs[k]);
  return out;
}

// A 128-bit product, written out so that every target computes it the same way.
struct Product {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

inline Product multiply(std::uint64_t a, std::uint32_t b) {
  const std::uint64_t lower = (a & 0xFFFFFFFFu) * b;
  const std::uint64_t upper = (a >> 32) * b + (lower >> 32);
  return {upper >> 32, upper << 32 | (lower & 0xFFFFFFFFu)};
}

inline bool bitAt(const Product& p, int k) {
  return ((k < 64 ? p.low >> k : p.high >> (k - 64)) & 1) != 0;
}

// Whether any bit below bit k is set.
inline bool anyBelow(const Product& p, int k) {
  if (k < 64) return (p.low & ((std::uint64_t{1} << k) - 1)) != 0;
  return p.low != 0 || (p.high & ((std::uint64_t{1} << (k - 64)) - 1)) != 0;
}

template <std::size_t Precision, typename T>
[[gnu::noinline]] char* writeFixed(char* out, T value) {
  static_assert(Precision <= kExactPrecisions, "10^Precision must stay below 2^32");
  const Parts parts = partsOf(value);
  if (parts.negative) *out++ = '-';
  if (!parts.finite) {
    std::memcpy(out, parts.nan ? "nan" : "inf", 3);
    return out + 3;
  }
  std::uint32_t scale = 1;
  for (std::size_t k = 0; k < Precision; ++k) scale *= 10;

  const std::uint64_t m = parts.m;
  std::uint64_t whole = 0;
  std::uint32_t fraction = 0;  // in units of 10^-Precision
  if (parts.e >= 0) {
    if (parts.e >= 64 || (parts.e > 0 && m >> (64 - parts.e) != 0)) {
      out = writeWideInteger(out, m, parts.e);
    } else {
      out = fmt::format_to(out, FMT_COMPILE("{}"), m << parts.e);
    }
  } else {
    const int shift = -parts.e;
    // With 84 fraction bits or more, m * 10^Precision, below 2^83, stays under half of
    // 2^shift: nothing shows.
    if (shift < 84) {
      whole = shift < 64 ? m >> shift : 0;
      const std::uint64_t rest = shift < 64 ? m & ((std::uint64_t{1} << shift) - 1) : m;
      const Product scaled = multiply(rest, scale);
      fraction =
          static_cast<std::uint32_t>(shift < 64 ? scaled.low >> shift | scaled.high << (64 - shift)
                                                : scaled.high >> (shift - 64));
      const bool last = ((Precision > 0 ? fraction : whole) & 1) != 0;
      if (bitAt(scaled, shift - 1) && (last || anyBelow(scaled, shift - 1))) ++fraction;
      if (fraction == scale) {
        ++whole;
        fraction = 0;
      }
    }
    out = fmt::format_to(out, FMT_COMPILE("{}"), whole);
  }
  if constexpr (Precision > 0) {
    *out = '.';
    for (std::size_t k = Precision; k > 0; --k, fraction /= 10) {
      out[k] = static_cast<char>('0' + fraction % 10);
    }
    out += Precision + 1;
  }
  return out;
}

}  // namespace fixed_notation

// Writes `value` in fixed notation with `Precision` decimals at `out`, which has room for
// kFixedNotationRoom<T, Precision> characters, and returns the end.
template <std::size_t Precision, typename T>
char* writeFixedNotation(char* out, T value) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>,
                "fixed notation takes a 4- or 8-byte float");
  if constexpr (Precision <= fixed_notation::kExactPrecisions) {
    return fixed_notation::writeFixed<Precision>(out, value);
  } else {
    // Not used by the program; {fmt} is exact, only slower.
    return fmt::format_to(out, FMT_COMPILE("{:.{}f}"), value, static_cast<int>(Precision));
  }
}

}  // namespace cnut::pattern
