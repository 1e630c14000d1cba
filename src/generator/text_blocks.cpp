#include "generator/text_blocks.h"

#include <array>
#include <cstring>

#include <fmt/compile.h>

namespace cnut {
namespace {

// The letter after the backslash that stands for a byte, or 0 when the byte stands for
// itself.
constexpr std::array<char, 256> kEscapeLetters = [] {
  std::array<char, 256> letters{};
  letters['\\'] = '\\';
  letters['"'] = '"';
  letters['\b'] = 'b';
  letters['\f'] = 'f';
  letters['\n'] = 'n';
  letters['\r'] = 'r';
  letters['\t'] = 't';
  return letters;
}();

fmt::appender writeEscaped(fmt::appender out, std::string_view text) {
  for (const char c : text) {
    const char letter = kEscapeLetters[static_cast<unsigned char>(c)];
    if (letter != 0) {
      *out++ = '\\';
      *out++ = letter;
    } else {
      *out++ = c;
    }
  }
  return out;
}

template <typename Piece>
std::string textOf(const Piece& piece) {
  fmt::memory_buffer text;
  fmt::format_to(fmt::appender(text), FMT_COMPILE("{}"), piece);
  return fmt::to_string(text);
}

}  // namespace

std::string indentText(std::uint32_t level) {
  return std::string(std::size_t{level} * 2, ' ');
}

std::string escapeStringLiteral(std::string_view text) {
  fmt::memory_buffer escaped;
  writeEscaped(fmt::appender(escaped), text);
  return fmt::to_string(escaped);
}

fmt::appender writeBadIndex(fmt::appender out, const BadIndex& bad) {
  return fmt::format_to(out, FMT_COMPILE("<{} {} out of range>"), bad.table, bad.index);
}

fmt::appender writeLiteral(fmt::appender out, const LiteralRef& ref) {
  if (ref.index >= ref.function.literals.size()) {
    return writeBadIndex(out, BadIndex{"literal", ref.index});
  }
  const Literal& literal = ref.function.literals[ref.index];
  if (literal.isText()) {
    *out++ = '"';
    out = writeEscaped(out, literal.text());
    *out++ = '"';
    return out;
  }
  // A number prints like every other number of the text: no quotes.
  return fmt::format_to(out, FMT_COMPILE("{}"), literal.integer());
}

fmt::appender writeOuterName(fmt::appender out, const OuterNameRef& ref) {
  if (ref.index >= ref.function.outerValues.size()) {
    return writeBadIndex(out, BadIndex{"outer", ref.index});
  }
  const InputText name{ref.function.outerValues[ref.index].name, ref.widenLineFeeds};
  return fmt::format_to(out, FMT_COMPILE("\"{}\""), name);
}

std::string literalText(const FunctionPrototype& function, std::uint32_t index) {
  return textOf(LiteralRef{function, index});
}

std::string outerNameText(const FunctionPrototype& function, std::uint32_t index) {
  return textOf(OuterNameRef{function, index, false});
}

std::string badIndexText(std::string_view table, std::uint32_t index) {
  return textOf(BadIndex{table, index});
}

float floatFromBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::optional<std::string_view> comparisonOperator(std::uint8_t code) {
  switch (code) {
    case 0: return ">";
    case 2: return ">=";
    case 3: return "<";
    case 4: return "<=";
    case 5: return "<=>";
    default: return std::nullopt;
  }
}

}  // namespace cnut
