#include "generator/text_blocks.h"

#include <cstring>

#include <fmt/format.h>

namespace cnut {

std::string indentText(std::uint32_t level) {
  std::string out;
  appendIndent(out, level);
  return out;
}

void appendIndent(std::string& out, std::uint32_t level) {
  static constexpr char kSpaces[] =
      "                                                                                "
      "                                                                                ";
  constexpr std::size_t kBlock = sizeof kSpaces - 1;
  std::size_t width = std::size_t{level} * 2;
  while (width > kBlock) {
    out.append(kSpaces, kBlock);
    width -= kBlock;
  }
  out.append(kSpaces, width);
}

namespace {

// The escape of a byte, or nullptr when the byte stands for itself.
const char* escapeOf(char c) {
  switch (c) {
    case '\\': return "\\\\";
    case '"': return "\\\"";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return nullptr;
  }
}

}  // namespace

void appendEscaped(std::string& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (const char* escape = escapeOf(text[k])) {
      out.append(text, start, k - start);
      out.append(escape, 2);
      start = k + 1;
    }
  }
  out.append(text, start, text.size() - start);
}

std::string escapeStringLiteral(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscaped(out, text);
  return out;
}

std::string badIndexText(std::string_view table, std::uint32_t index) {
  return fmt::format("<{} {} out of range>", table, index);
}

void appendLiteral(std::string& out, const FunctionPrototype& function, std::uint32_t index) {
  if (index >= function.literals.size()) {
    out += badIndexText("literal", index);
    return;
  }
  out += '"';
  appendEscaped(out, function.literals[index]);
  out += '"';
}

std::string literalText(const FunctionPrototype& function, std::uint32_t index) {
  std::string out;
  appendLiteral(out, function, index);
  return out;
}

std::string_view outerName(const FunctionPrototype& function, std::uint32_t index,
                           std::string& scratch) {
  if (index < function.outerValues.size()) return function.outerValues[index].name;
  scratch = badIndexText("outer", index);
  return scratch;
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
