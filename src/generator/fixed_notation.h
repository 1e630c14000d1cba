#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace cnut::pattern {

// Fixed notation of a 4- or 8-byte float, as printf's "%.Pf" prints it: every digit of the
// integer part, P decimals rounded half to even on the exact binary value, a minus sign on
// every negative value (negative zero too), and "inf", "nan" with their signs as {fmt}
// spells them. {fmt}'s exact path for a large double costs tens of times what its text
// costs elsewhere; this one works on integers only: a float is m * 2^e with m below 2^53.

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

// Nine digits of `chunk` (below 10^9), leading zeros included.
inline char* writeNineDigits(char* out, std::uint32_t chunk) {
  for (int k = 8; k >= 0; --k, chunk /= 10) out[k] = static_cast<char>('0' + chunk % 10);
  return out + 9;
}

// The decimal digits of m * 2^e, e >= 0, a value from 2^64 up: the integer as 32-bit words,
// divided by 10^9 until nothing is left, each remainder nine digits from the right. The
// words shrink as the value does; their count is bounded by the widest double.
[[gnu::noinline]] inline char* writeWideInteger(char* out, std::uint64_t m, int e) {
  // 2^1024 and more are not finite doubles: m, below 2^53, spans at most three words.
  constexpr std::size_t kWords = 1024 / 32 + 1;
  // The most 9-digit chunks 32 * kWords bits need: 2^1056 is below 10^318.
  constexpr std::size_t kChunks = 36;
  std::array<std::uint32_t, kWords> words{};
  const auto low = static_cast<std::size_t>(e / 32);
  const int shift = e % 32;
  if (low + 3 > kWords || m >> 53 != 0) return out;  // not a float's; never reached
  const std::uint64_t lower = (m & 0xFFFFFFFFu) << shift;
  const std::uint64_t upper = ((m >> 32) << shift) + (lower >> 32);
  words[low] = static_cast<std::uint32_t>(lower);
  words[low + 1] = static_cast<std::uint32_t>(upper);
  words[low + 2] = static_cast<std::uint32_t>(upper >> 32);
  std::size_t count = low + 3;
  while (count > 0 && words[count - 1] == 0) --count;

  std::array<std::uint32_t, kChunks> chunks{};
  std::size_t chunkCount = 0;
  constexpr std::uint64_t kBillion = 1000000000;
  while (count > 0 && chunkCount < kChunks) {
    std::uint64_t rest = 0;
    for (std::size_t k = count; k-- > 0;) {
      const std::uint64_t current = rest << 32 | words[k];
      words[k] = static_cast<std::uint32_t>(current / kBillion);
      rest = current % kBillion;
    }
    chunks[chunkCount++] = static_cast<std::uint32_t>(rest);
    while (count > 0 && words[count - 1] == 0) --count;
  }
  out = fmt::format_to(out, FMT_COMPILE("{}"), chunks[chunkCount - 1]);
  for (std::size_t k = chunkCount - 1; k-- > 0;) out = writeNineDigits(out, chunks[k]);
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
    // From 2^-84 down, m * 10^Precision stays below half of 2^shift: nothing shows.
    if (shift < 84) {
      whole = shift < 64 ? m >> shift : 0;
      const std::uint64_t rest = shift < 64 ? m & ((std::uint64_t{1} << shift) - 1) : m;
      const Product scaled = multiply(rest, scale);
      fraction = static_cast<std::uint32_t>(
          shift < 64 ? scaled.low >> shift | scaled.high << (64 - shift)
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
