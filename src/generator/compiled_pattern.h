#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace cnut::pattern {

// Compiled formats (FMT_COMPILE) are taken apart while compiling, so that the most a format
// can write with its arguments is known before anything is written, and text goes straight
// into room of that size. A field takes one of three shapes, each optionally led by an
// argument number: "{}" (an integer in decimal, or a text as it is), "{:W}" (an integer
// right-aligned in at least W columns) and "{:.Pf}" (a float in fixed notation with P
// decimals). A format with any other field, or whose fields do not use each argument, does
// not compile.

inline constexpr std::size_t kNone = ~std::size_t{0};

// Literal text, then a field unless `arg` is kNone.
struct Segment {
  std::size_t textBegin = 0;
  std::size_t textEnd = 0;
  std::size_t arg = kNone;
  std::size_t width = 0;
  std::size_t precision = kNone;  // fixed notation when set
};

struct Layout {
  static constexpr std::size_t kMaxSegments = 16;
  std::array<Segment, kMaxSegments> segments{};
  std::size_t count = 0;
  std::size_t args = 0;  // how many arguments the fields use, all of them from 0 up
  bool valid = false;
};

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A number of at most four digits without a leading zero (which would mean zero padding).
constexpr bool readNumber(std::string_view text, std::size_t& at, std::size_t& number) {
  const std::size_t start = at;
  number = 0;
  if (at == text.size()) return false;
  while (at < text.size() && isDigit(text[at]) && at - start < 4) {
    number = number * 10 + static_cast<std::size_t>(text[at++] - '0');
  }
  const bool leadingZero = text[start] == '0' && at - start > 1;
  return at > start && !leadingZero && !(at < text.size() && isDigit(text[at]));
}

// Everything after the opening brace of a field, up to and including its closing brace.
constexpr bool readField(std::string_view text, std::size_t& at, Segment& field) {
  if (at < text.size() && isDigit(text[at]) && !readNumber(text, at, field.arg)) return false;
  if (at < text.size() && text[at] == ':') {
    ++at;
    if (at < text.size() && text[at] == '.') {
      ++at;
      if (!readNumber(text, at, field.precision)) return false;
      if (at == text.size() || text[at++] != 'f') return false;
    } else if (!readNumber(text, at, field.width) || field.width == 0) {
      return false;
    }
  }
  return at < text.size() && text[at++] == '}';
}

constexpr Layout layoutOf(std::string_view text) {
  Layout layout;
  std::size_t next = 0;  // argument of the next field without a number
  bool numbered = false;
  bool unnumbered = false;
  std::uint64_t used = 0;
  std::size_t begin = 0;
  for (std::size_t at = 0; at <= text.size();) {
    const bool end = at == text.size();
    if (!end && text[at] != '{' && text[at] != '}') {
      ++at;
      continue;
    }
    if (layout.count == Layout::kMaxSegments) return layout;
    Segment& segment = layout.segments[layout.count++];
    segment.textBegin = begin;
    if (end) {
      segment.textEnd = at;
      break;
    }
    if (at + 1 < text.size() && text[at + 1] == text[at]) {
      // An escaped brace: the text runs on to include one of the two.
      segment.textEnd = at + 1;
      at += 2;
    } else {
      if (text[at] == '}') return layout;
      segment.textEnd = at++;
      const bool hasNumber = at < text.size() && isDigit(text[at]);
      if (!readField(text, at, segment)) return layout;
      if (!hasNumber) segment.arg = next++;
      (hasNumber ? numbered : unnumbered) = true;
      if (segment.arg >= 32) return layout;
      used |= std::uint64_t{1} << segment.arg;
      layout.args = std::max(layout.args, segment.arg + 1);
    }
    begin = at;
  }
  // Every argument from 0 up is used, and numbered and unnumbered fields do not mix.
  layout.valid = !(numbered && unnumbered) && used + 1 == std::uint64_t{1} << layout.args;
  return layout;
}

template <typename Format>
constexpr Layout layoutFor() {
  constexpr auto text = static_cast<fmt::string_view>(Format{});
  return layoutOf(std::string_view(text.data(), text.size()));
}

// Integers print in decimal; a char would print as a character, a bool as a word.
template <typename T>
inline constexpr bool kIsInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

template <typename T>
constexpr std::size_t decimalDigits() {
  return std::size_t{std::numeric_limits<T>::digits10} + 1 + (std::is_signed_v<T> ? 1 : 0);
}

template <std::size_t Width, std::size_t Precision, typename T>
std::size_t fieldBound(const T& value) {
  if constexpr (Precision != kNone) {
    static_assert(std::is_floating_point_v<T>, "fixed notation takes a float");
    // Sign, the digits of the largest value, point and decimals; nan and inf are shorter.
    return std::size_t{std::numeric_limits<T>::max_exponent10} + 3 + Precision;
  } else if constexpr (kIsInteger<T>) {
    return std::max(Width, decimalDigits<T>());
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>,
                  "a field takes an integer, a float with a precision, or a text");
    static_assert(Width == 0, "texts are inserted without padding");
    return std::string_view(value).size();
  }
}

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Most numbers in the output are slots and small counts of one or two digits.
inline char* writeDecimal(char* out, std::uint32_t value) {
  if (value < 10) {
    *out = static_cast<char>('0' + value);
    return out + 1;
  }
  if (value < 100) {
    std::memcpy(out, kDigitPairs + 2 * value, 2);
    return out + 2;
  }
  return fmt::format_to(out, FMT_COMPILE("{}"), value);
}

template <typename T>
char* writeDecimal(char* out, T value) {
  if constexpr (std::is_unsigned_v<T> && sizeof(T) <= sizeof(std::uint32_t)) {
    return writeDecimal(out, static_cast<std::uint32_t>(value));
  } else {
    return fmt::format_to(out, FMT_COMPILE("{}"), value);
  }
}

template <std::size_t Width, std::size_t Precision, typename T>
char* writeField(char* out, const T& value) {
  if constexpr (Precision != kNone) {
    return fmt::format_to(out, FMT_COMPILE("{:.{}f}"), value, static_cast<int>(Precision));
  } else if constexpr (kIsInteger<T>) {
    if constexpr (Width == 0) {
      return writeDecimal(out, value);
    } else {
      char digits[decimalDigits<T>()];
      const auto size = static_cast<std::size_t>(writeDecimal(digits, value) - digits);
      if (size < Width) {
        std::memset(out, ' ', Width - size);
        out += Width - size;
      }
      std::memcpy(out, digits, size);
      return out + size;
    }
  } else {
    const std::string_view text(value);
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
}

template <typename Format, typename... Args>
constexpr void checkFormat() {
  constexpr Layout layout = layoutFor<Format>();
  static_assert(layout.valid, "fields must be {}, {:W} or {:.Pf}, numbered all or none");
  static_assert(layout.args == sizeof...(Args), "each argument needs a field");
}

template <typename Format, std::size_t Index, typename Args>
std::size_t segmentBound(const Args& args) {
  constexpr Segment segment = layoutFor<Format>().segments[Index];
  constexpr std::size_t text = segment.textEnd - segment.textBegin;
  if constexpr (segment.arg == kNone) {
    return text;
  } else {
    return text + fieldBound<segment.width, segment.precision>(std::get<segment.arg>(args));
  }
}

template <typename Format, std::size_t Index, typename Args>
char* writeSegment(char* out, const Args& args) {
  constexpr auto pattern = static_cast<fmt::string_view>(Format{});
  constexpr Segment segment = layoutFor<Format>().segments[Index];
  constexpr std::size_t text = segment.textEnd - segment.textBegin;
  // A copy of a size known while compiling costs less than a call per piece.
  if constexpr (text > 0) std::memcpy(out, pattern.data() + segment.textBegin, text);
  out += text;
  if constexpr (segment.arg == kNone) {
    return out;
  } else {
    return writeField<segment.width, segment.precision>(out, std::get<segment.arg>(args));
  }
}

template <typename Format, std::size_t... Index, typename Args>
std::size_t boundOf(std::index_sequence<Index...>, const Args& args) {
  return (segmentBound<Format, Index>(args) + ...);
}

template <typename Format, std::size_t... Index, typename Args>
char* writeAll(char* out, std::index_sequence<Index...>, const Args& args) {
  ((out = writeSegment<Format, Index>(out, args)), ...);
  return out;
}

// The most characters `format` can write with these arguments.
template <typename Format, typename... Args>
std::size_t bound(const Format&, const Args&... args) {
  checkFormat<Format, Args...>();
  constexpr std::size_t count = layoutFor<Format>().count;
  return boundOf<Format>(std::make_index_sequence<count>{}, std::forward_as_tuple(args...));
}

// Writes the formatted text at `out`, which has room for `bound(format, args...)`
// characters, and returns its end.
template <typename Format, typename... Args>
char* write(char* out, const Format&, const Args&... args) {
  checkFormat<Format, Args...>();
  constexpr std::size_t count = layoutFor<Format>().count;
  return writeAll<Format>(out, std::make_index_sequence<count>{}, std::forward_as_tuple(args...));
}

}  // namespace cnut::pattern
