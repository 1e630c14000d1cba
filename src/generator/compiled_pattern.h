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

// Texts taken from the input are written in parts of at most this many bytes, each in room
// of its own, so that no write asks for much room whatever the input holds; and a part is
// long enough that making its room costs little beside copying it.
inline constexpr std::size_t kInputBytesPerPart = 4096;

// Writes `size` units (bytes of a text, blanks) in parts of at most kInputBytesPerPart, each
// in room of its own for `perUnit` bytes a unit made right before `writePart(at, first,
// count)` writes units [first, first + count) at `at` and returns the end.
template <typename Room, typename WritePart>
char* writeInParts(Room& room, char* out, std::uint64_t size, std::size_t perUnit,
                   WritePart&& writePart) {
  for (std::uint64_t first = 0; first < size;) {
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(size - first, kInputBytesPerPart));
    out = writePart(room.reserve(out, perUnit * count), first, count);
    first += count;
  }
  return out;
}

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

// The literal text of segment `Index` of `Format`.
template <typename Format, std::size_t Index>
struct SegmentText {
  static constexpr Segment kSegment = layoutFor<Format>().segments[Index];
  static constexpr std::size_t kSize = kSegment.textEnd - kSegment.textBegin;

  // A copy of a size known while compiling costs less than a call per piece.
  [[gnu::always_inline]] static char* copy(char* out) {
    constexpr auto format = static_cast<fmt::string_view>(Format{});
    if constexpr (kSize > 0) std::memcpy(out, format.data() + kSegment.textBegin, kSize);
    return out + kSize;
  }
};

// The kinds of field. Each writes a segment, its literal `Text` and then the field, in room
// it makes for both right where it writes them: the text's length plus the field's own
// length or the most its type can print. Each is inlined whole into the line that uses it,
// as one function's text would be, so that the position stays in a register.

// No field: the text of the format's last segment, or the text before an escaped brace.
struct NoField {
  template <typename Text, typename Room>
  [[gnu::always_inline]] static char* write(Room& room, char* out) {
    if constexpr (Text::kSize > 0) out = room.reserve(out, Text::kSize);
    return Text::copy(out);
  }
};

// A piece makes room for each part of its text as it writes it.
struct PieceField {
  template <typename Text, typename Room, typename Piece>
  [[gnu::always_inline]] static char* write(Room& room, char* out, const Piece& piece) {
    if constexpr (Text::kSize > 0) out = room.reserve(out, Text::kSize);
    return piece.write(room, Text::copy(out));
  }
};

// Fixed notation with `Precision` decimals.
template <std::size_t Precision>
struct FixedField {
  template <typename Text, typename Room, typename T>
  [[gnu::always_inline]] static char* write(Room& room, char* out, T value) {
    out = Text::copy(room.reserve(out, Text::kSize + kFixedNotationRoom<T, Precision>));
    return writeFixedNotation<Precision>(out, value);
  }
};

// The decimal digits of the widest value of an integer type, and its sign.
template <typename T>
inline constexpr std::size_t kMostDigits =
    std::size_t{std::numeric_limits<T>::digits10} + 1 + std::is_signed_v<T>;

// An integer in at least `Width` columns.
template <std::size_t Width>
struct PaddedField {
  template <typename Text, typename Room, typename T>
  [[gnu::always_inline]] static char* write(Room& room, char* out, T value) {
    out = Text::copy(room.reserve(out, Text::kSize + std::max(Width, kMostDigits<T>)));
    return fmt::format_to(out, FMT_COMPILE("{:{}}"), value, static_cast<int>(Width));
  }
};

// An integer in decimal.
struct DecimalField {
  template <typename Text, typename Room, typename T>
  [[gnu::always_inline]] static char* write(Room& room, char* out, T value) {
    out = Text::copy(room.reserve(out, Text::kSize + kMostDigits<T>));
    // Most numbers are slots and counts of one or two digits: cheaper without {fmt}.
    if (std::is_unsigned_v<T> && value < 10) {
      *out++ = static_cast<char>('0' + value);
    } else if (std::is_unsigned_v<T> && value < 100) {
      std::memcpy(out, &kDigitPairs[2 * static_cast<std::size_t>(value)], 2);
      out += 2;
    } else {
      out = formatInteger(out, value);
    }
    return out;
  }
};

// A text as it is: in the room of the segment if it fits in one part, else part by part.
struct TextField {
  template <typename Text, typename Room>
  [[gnu::always_inline]] static char* write(Room& room, char* out, std::string_view text) {
    out = Text::copy(room.reserve(out, Text::kSize + std::min(text.size(), kInputBytesPerPart)));
    if (text.size() > kInputBytesPerPart) return writeLong(room, out, text);
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }

  template <typename Room>
  [[gnu::noinline]] static char* writeLong(Room& room, char* out, std::string_view text) {
    return writeInParts(room, out, text.size(), 1,
                        [&](char* at, std::uint64_t first, std::size_t count) {
                          std::memcpy(at, text.data() + static_cast<std::size_t>(first), count);
                          return at + count;
                        });
  }
};

// Segment `Index` of `Format`: its literal text, then its field, written by the field's kind.
template <typename Format, std::size_t Index, typename Room, typename... Args>
char* writeSegment(Room& room, char* out, const Args&... args) {
  using Text = SegmentText<Format, Index>;
  constexpr Segment s = Text::kSegment;
  if constexpr (s.arg == kNone) {
    return NoField::write<Text>(room, out);
  } else {
    using T = std::decay_t<decltype(std::get<s.arg>(std::tie(args...)))>;
    const T& value = std::get<s.arg>(std::tie(args...));
    if constexpr (kIsPiece<T, Room>) {
      static_assert(s.width == 0 && s.precision == kNone, "pieces are inserted without padding");
      return PieceField::write<Text>(room, out, value);
    } else if constexpr (s.precision != kNone) {
      static_assert(std::is_floating_point_v<T>, "fixed notation takes a float");
      return FixedField<s.precision>::template write<Text>(room, out, value);
    } else if constexpr (s.width != 0) {
      static_assert(kIsInteger<T>, "only integers are padded");
      return PaddedField<s.width>::template write<Text>(room, out, value);
    } else if constexpr (kIsInteger<T>) {
      return DecimalField::write<Text>(room, out, value);
    } else {
      static_assert(std::is_convertible_v<const T&, std::string_view>,
                    "a field takes an integer, a float with a precision, a text or a piece");
      return TextField::write<Text>(room, out, std::string_view(value));
    }
  }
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
