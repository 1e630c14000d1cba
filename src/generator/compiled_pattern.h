#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace cnut::pattern {

// Writes compiled formats (FMT_COMPILE) of the shapes the translations use most with the
// literal text between the fields copied in pieces whose sizes are known when compiling;
// {fmt} copies each piece through a call of its own, which costs more than the copy. The
// fields are still formatted by {fmt}. Any other shape goes to {fmt} whole.

enum class FieldKind { Plain, Width3, Fixed6 };

template <std::size_t Fields>
struct Layout {
  bool handled = true;
  // Literal text before each field, and after the last one.
  std::array<std::size_t, Fields + 1> textBegin{};
  std::array<std::size_t, Fields + 1> textEnd{};
  std::array<FieldKind, Fields> kinds{};
};

// Every replacement field starts with a brace; escaped braces only make the count larger.
constexpr std::size_t bracesIn(fmt::string_view pattern) {
  std::size_t count = 0;
  for (char c : pattern) count += c == '{' ? 1 : 0;
  return count;
}

constexpr bool fieldAt(fmt::string_view pattern, std::size_t at, std::string_view field) {
  if (pattern.size() - at < field.size()) return false;
  for (std::size_t k = 0; k < field.size(); ++k) {
    if (pattern[at + k] != field[k]) return false;
  }
  return true;
}

template <std::size_t Fields>
constexpr Layout<Fields> layoutOf(fmt::string_view pattern) {
  Layout<Fields> layout;
  constexpr std::pair<std::string_view, FieldKind> kShapes[] = {
      {"{}", FieldKind::Plain}, {"{:3}", FieldKind::Width3}, {"{:.6f}", FieldKind::Fixed6}};
  std::size_t field = 0;
  std::size_t textStart = 0;
  for (std::size_t k = 0; k < pattern.size();) {
    if (pattern[k] == '}') {  // an escaped brace
      layout.handled = false;
      return layout;
    }
    if (pattern[k] != '{') {
      ++k;
      continue;
    }
    bool known = false;
    for (const auto& [shape, kind] : kShapes) {
      if (fieldAt(pattern, k, shape)) {
        layout.textBegin[field] = textStart;
        layout.textEnd[field] = k;
        layout.kinds[field] = kind;
        k += shape.size();
        known = true;
        break;
      }
    }
    if (!known) {
      layout.handled = false;
      return layout;
    }
    textStart = k;
    ++field;
  }
  layout.textBegin[Fields] = textStart;
  layout.textEnd[Fields] = pattern.size();
  layout.handled = field == Fields;
  return layout;
}

template <typename Format>
constexpr auto layoutFor() {
  constexpr auto pattern = static_cast<fmt::string_view>(Format{});
  return layoutOf<bracesIn(pattern)>(pattern);
}

template <typename Format, std::size_t Piece>
char* copyText(char* out) {
  constexpr auto pattern = static_cast<fmt::string_view>(Format{});
  constexpr auto layout = layoutFor<Format>();
  constexpr std::size_t size = layout.textEnd[Piece] - layout.textBegin[Piece];
  if constexpr (size > 0) std::memcpy(out, pattern.data() + layout.textBegin[Piece], size);
  return out + size;
}

template <FieldKind Kind, typename T>
char* writeField(char* out, const T& value) {
  if constexpr (Kind == FieldKind::Width3) {
    return fmt::format_to(out, FMT_COMPILE("{:3}"), value);
  } else if constexpr (Kind == FieldKind::Fixed6) {
    return fmt::format_to(out, FMT_COMPILE("{:.6f}"), value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    const std::string_view text(value);
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out + text.size();
  } else {
    return fmt::format_to(out, FMT_COMPILE("{}"), value);
  }
}

template <typename Format, std::size_t... Field, typename... Args>
char* writeFields(char* out, std::index_sequence<Field...>, const Args&... args) {
  constexpr auto layout = layoutFor<Format>();
  ((out = copyText<Format, Field>(out), out = writeField<layout.kinds[Field]>(out, args)), ...);
  return copyText<Format, sizeof...(Field)>(out);
}

// Writes the formatted text at `out`, which has room for it, and returns its end.
template <typename Format, typename... Args>
char* write(char* out, const Format& format, const Args&... args) {
  constexpr auto layout = layoutFor<Format>();
  if constexpr (layout.handled && layout.kinds.size() == sizeof...(Args)) {
    return writeFields<Format>(out, std::index_sequence_for<Args...>{}, args...);
  } else {
    return fmt::format_to(out, format, args...);
  }
}

}  // namespace cnut::pattern
