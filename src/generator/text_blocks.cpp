#include "generator/text_blocks.h"

#include <array>
#include <cstring>

#include "generator/byte_words.h"

namespace cnut {
namespace {

// Text functions build through a quiet output so they share the document's code.
TextOutput stringOutput() {
  return TextOutput(std::numeric_limits<std::size_t>::max(), nullptr, nullptr);
}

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

char* writeEscapedByte(char* out, char c) {
  const char letter = kEscapeLetters[static_cast<unsigned char>(c)];
  if (letter == 0) {
    *out = c;
    return out + 1;
  }
  out[0] = '\\';
  out[1] = letter;
  return out + 2;
}

// Writes the escaped text at `out`, which has room for twice its length, and returns the end.
char* writeEscaped(char* out, std::string_view text) {
  // Every byte with an escape is one of these, or below a carriage return.
  auto clean = [](auto word) {
    return !hasByteBelow(word, '\r' + 1) && !hasByte(word, '"') && !hasByte(word, '\\');
  };
  return copyWords(out, text, clean, writeEscapedByte);
}

}  // namespace

std::string indentText(std::uint32_t level) {
  TextOutput out = stringOutput();
  out.indent(level);
  return out.take();
}

void appendEscaped(TextOutput& out, std::string_view text) {
  char* const start = out.room(2 * text.size());
  char* const end = writeEscaped(start, text);
  pattern::checkWritten(start, end, 2 * text.size());
  out.grow(static_cast<std::size_t>(end - start));
}

std::string escapeStringLiteral(std::string_view text) {
  TextOutput out = stringOutput();
  appendEscaped(out, text);
  return out.take();
}

std::string badIndexText(std::string_view table, std::uint32_t index) {
  TextOutput out = stringOutput();
  out.put(FMT_COMPILE("{}"), BadIndex{table, index});
  return out.take();
}

std::size_t LiteralField::bound() const {
  if (literal_ == nullptr) return BadIndex{kTable, index_}.bound();
  switch (literal_->kind()) {
    case Literal::Kind::kText: return 2 * literal_->text().size() + 2;
    case Literal::Kind::kInteger: return pattern::bound(FMT_COMPILE("{}"), literal_->integer());
    case Literal::Kind::kFloat: break;
  }
  return pattern::bound(FMT_COMPILE("{:.6f}"), literal_->floating());
}

char* LiteralField::write(char* out) const {
  if (literal_ == nullptr) return BadIndex{kTable, index_}.write(out);
  switch (literal_->kind()) {
    case Literal::Kind::kText:
      *out++ = '"';
      out = writeEscaped(out, literal_->text());
      *out++ = '"';
      return out;
    case Literal::Kind::kInteger:
      // Like every other integer of the text: unsigned, without quotes.
      return pattern::write(out, FMT_COMPILE("{}"), literal_->integer());
    case Literal::Kind::kFloat: break;
  }
  // Like a float loaded inline.
  return pattern::write(out, FMT_COMPILE("{:.6f}"), literal_->floating());
}

std::string literalText(const FunctionPrototype& function, std::uint32_t index) {
  TextOutput out = stringOutput();
  out.put(FMT_COMPILE("{}"), LiteralField(function, index));
  return out.take();
}

char* OuterNameField::write(char* out) const {
  if (!valid_) return BadIndex{kTable, index_}.write(out);
  *out++ = '"';
  out = name_.write(out);
  *out++ = '"';
  return out;
}

std::string outerNameText(const FunctionPrototype& function, std::uint32_t index) {
  TextOutput out = stringOutput();
  out.put(FMT_COMPILE("{}"), OuterNameField(out, function, index));
  return out.take();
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
