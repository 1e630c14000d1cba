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

#include "generator/digit_pairs.h"
#include "generator/fixed_notation.h"

namespace cnut::pattern {

// Why this exists: a conversion is almost all short formatted lines, and handing each line
// to {fmt} (fmt::format_to, even with FMT_COMPILE) costs several times the instructions of
// the whole conversion (bench/README.md has the measurement). Here a compiled format is
// taken apart while compiling into segments, each its literal text and the field after it.
// Each segment makes room for itself right where it writes: its text's length plus the
// field's own length, or the most the field's type can print, in one comparison, and the
// room grows on the rare miss. No write trusts a sum computed anywhere else.
//
// Fields, each with an optional argument number: "{}" (an integer in decimal, a text as it
// is, or a piece), "{:W}" (an integer in at least W columns) and "{:.Pf}" (a float with P
// decimals). Any other field does not compile, nor does a format that leaves an argument
// out.
//
// Text goes to a `Room`: `char* reserve(char* at, std::size_t size)` gives room for `size`
// characters at `at`, the end of the text so far, and returns where to write them (the text
// may have moved). A piece is text made while writing (an escaped literal, say):
// `write(room, at)` makes room for each part it writes as it writes it and returns the end.

// Texts longer than this, which only the input can make, are written in parts of this size,
// each in room of its own: whatever the input holds, no write asks for much room.
inline constexpr std::size_t kLongestPart = 4096;

inline constexpr std::size_t kNone = ~std::size_t{0};

// Literal text, then a field unless `arg` is kNone.
struct Segment {
  std::size_t textBegin = 0;
  std::size_t textEnd = 0;
  std::size_t arg = kNone;
  std::size_t width = 0;
  std::size_t precision = kNone;
};

struct Layout {
  std::array<Segment, 16> segments{};
  std::size_t count = 0;
  std::size_t args = 0;  // one more than the highest argument number
  bool valid = false;
};

// Up to three digits, no leading zero (that would ask for zero padding).
constexpr bool readNumber(std::string_view text, std::size_t& at, std::size_t& number) {
  const std::size_t start = at;
  for (number = 0; at < text.size() && at - start < 3 && text[at] >= '0' && text[at] <= '9'; ++at) {
    number = number * 10 + static_cast<std::size_t>(text[at] - '0');
  }
  return at > start && (text[start] != '0' || at - start == 1);
}

// What follows the opening brace of a field, its closing brace included.
constexpr bool readField(std::string_view text, std::size_t& at, Segment& field) {
  if (at < text.size() && text[at] != ':' && text[at] != '}' && !readNumber(text, at, field.arg)) {
    return false;
  }
  if (at < text.size() && text[at] == ':') {
    if (++at < text.size() && text[at] == '.') {
      if (!readNumber(text, ++at, field.precision) || at == text.size() || text[at++] != 'f') {
        return false;
      }
    } else if (!readNumber(text, at, field.width) || field.width == 0) {
      return false;
    }
  }
  return at < text.size() && text[at++] == '}';
}

constexpr Layout layoutOf(std::string_view text) {
  Layout layout;
  std::size_t next = 0;  // argument of the next field without a number
  std::uint32_t used = 0;
  std::size_t begin = 0;
  for (std::size_t at = 0; at <= text.size();) {
    if (at < text.size() && text[at] != '{' && text[at] != '}') {
      ++at;
      continue;
    }
    if (layout.count == layout.segments.size()) return layout;
    Segment& segment = layout.segments[layout.count++];
    segment.textBegin = begin;
    if (at == text.size()) {
      segment.textEnd = at;
      layout.valid = used == (std::uint64_t{1} << layout.args) - 1;  // no argument left out
      break;
    }
    if (at + 1 < text.size() && text[at + 1] == text[at]) {
      segment.textEnd = at + 1;  // an escaped brace: the text keeps one of the two
      at += 2;
    } else {
      segment.textEnd = at++;
      if (text[at - 1] == '}' || !readField(text, at, segment)) return layout;
      if (segment.arg == kNone) segment.arg = next++;
      if (segment.arg >= 32) return layout;
      used |= std::uint32_t{1} << segment.arg;
      layout.args = std::max(layout.args, segment.arg + 1);
    }
    begin = at;
  }
  return layout;
}

template <typename Format>
constexpr Layout layoutFor() {
  constexpr auto text = static_cast<fmt::string_view>(Format{});
  return layoutOf(std::string_view(text.data(), text.size()));
}

// `Format` with a line end after its text, as a format of its own: the line end is then the
// literal text of the last segment, written with it.
template <typename Format>
struct WithLineEnd {
  static constexpr std::string_view kFormat{static_cast<fmt::string_view>(Format{}).data(),
                                            static_cast<fmt::string_view>(Format{}).size()};
  static constexpr auto kText = [] {
    std::array<char, kFormat.size() + 2> text{};
    for (std::size_t k = 0; k < kFormat.size(); ++k) text[k] = kFormat[k];
    text[kFormat.size()] = '\r';
    text[kFormat.size() + 1] = '\n';
    return text;
  }();
  constexpr operator fmt::string_view() const { return {kText.data(), kText.size()}; }
};

// Integers print in decimal; a char would print as a character, a bool as a word.
template <typename T>
inline constexpr bool kIsInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

template <typename T, typename Room, typename = void>
inline constexpr bool kIsPiece = false;
template <typename T, typename Room>
inline constexpr bool kIsPiece<T, Room,
                               std::void_t<decltype(std::declval<const T&>().write(
                                   std::declval<Room&>(), std::declval<char*>()))>> =
    std::is_same_v<decltype(std::declval<const T&>().write(std::declval<Room&>(),
                                                           std::declval<char*>())),
                   char*>;

// Kept apart so that the short numbers' path stays small enough to be inlined.
template <typename T>
[[gnu::noinline]] char* formatInteger(char* out, T value) {
  return fmt::format_to(out, FMT_COMPILE("{}"), value);
}

// A text longer than kLongestPart, each part in room of its own.
template <typename Room>
[[gnu::noinline]] char* writeLongText(Room& room, char* out, std::string_view text) {
  while (!text.empty()) {
    const std::size_t part = std::min(text.size(), kLongestPart);
    out = room.reserve(out, part);
    std::memcpy(out, text.data(), part);
    out += part;
    text.remove_prefix(part);
  }
  return out;
}

// Segment `Index` of `Format`: its literal text, then its field, written into room made
// for both right here, from the text's length and the field's own length or the most its
// type can print.
template <typename Format, std::size_t Index, typename Room, typename... Args>
char* writeSegment(Room& room, char* out, const Args&... args) {
  constexpr Segment s = layoutFor<Format>().segments[Index];
  constexpr auto format = static_cast<fmt::string_view>(Format{});
  constexpr std::size_t textSize = s.textEnd - s.textBegin;
  if constexpr (s.arg == kNone) {
    if constexpr (textSize > 0) out = room.reserve(out, textSize);
  } else {
    using T = std::decay_t<decltype(std::get<s.arg>(std::tie(args...)))>;
    const T& value = std::get<s.arg>(std::tie(args...));
    if constexpr (kIsPiece<T, Room>) {
      // A piece makes room for each part of its text as it writes it.
      static_assert(s.width == 0 && s.precision == kNone, "pieces are inserted without padding");
      if constexpr (textSize > 0) out = room.reserve(out, textSize);
    } else if constexpr (s.precision != kNone) {
      static_assert(std::is_floating_point_v<T>, "fixed notation takes a float");
      out = room.reserve(out, textSize + kFixedNotationRoom<T, s.precision>);
    } else if constexpr (kIsInteger<T>) {
      constexpr std::size_t digits = std::numeric_limits<T>::digits10 + 1 + std::is_signed_v<T>;
      out = room.reserve(out, textSize + std::max(s.width, digits));
    } else {
      static_assert(std::is_convertible_v<const T&, std::string_view>,
                    "a field takes an integer, a float with a precision, a text or a piece");
      static_assert(s.width == 0, "texts are inserted without padding");
      out = room.reserve(out, textSize + std::min(std::string_view(value).size(), kLongestPart));
    }
  }
  // A copy of a size known while compiling costs less than a call per piece.
  if constexpr (textSize > 0) std::memcpy(out, format.data() + s.textBegin, textSize);
  out += textSize;
  if constexpr (s.arg != kNone) {
    using T = std::decay_t<decltype(std::get<s.arg>(std::tie(args...)))>;
    const T& value = std::get<s.arg>(std::tie(args...));
    if constexpr (kIsPiece<T, Room>) {
      out = value.write(room, out);
    } else if constexpr (s.precision != kNone) {
      out = writeFixedNotation<s.precision>(out, value);
    } else if constexpr (s.width != 0) {
      static_assert(kIsInteger<T>, "only integers are padded");
      out = fmt::format_to(out, FMT_COMPILE("{:{}}"), value, static_cast<int>(s.width));
    } else if constexpr (kIsInteger<T>) {
      // Most numbers are slots and counts of one or two digits: cheaper without {fmt}.
      if (std::is_unsigned_v<T> && value < 10) {
        *out++ = static_cast<char>('0' + value);
      } else if (std::is_unsigned_v<T> && value < 100) {
        std::memcpy(out, &kDigitPairs[2 * static_cast<std::size_t>(value)], 2);
        out += 2;
      } else {
        out = formatInteger(out, value);
      }
    } else {
      const std::string_view text(value);
      if (text.size() > kLongestPart) return writeLongText(room, out, text);
      if (!text.empty()) std::memcpy(out, text.data(), text.size());
      out += text.size();
    }
  }
  return out;
}

// The position passes from segment to segment by value, so it can stay in a register.
template <typename Format, typename Room, std::size_t... Index, typename... Args>
char* writeSegments(Room& room, char* out, std::index_sequence<Index...>, const Args&... args) {
  ((out = writeSegment<Format, Index>(room, out, args...)), ...);
  return out;
}

// Writes the formatted text at `out`, the end of the text in `room`, and returns its end.
template <typename Format, typename Room, typename... Args>
char* write(Room& room, char* out, const Format&, const Args&... args) {
  constexpr Layout layout = layoutFor<Format>();
  static_assert(layout.valid, "fields must be {}, {:W} or {:.Pf}");
  static_assert(layout.args == sizeof...(Args), "each argument needs a field");
  return writeSegments<Format>(room, out, std::make_index_sequence<layout.count>{}, args...);
}

}  // namespace cnut::pattern
