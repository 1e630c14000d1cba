#include "generator/text_blocks.h"

#include <cstring>

namespace cnut {
namespace {

// Text functions build through a quiet output so they share the document's code.
TextOutput stringOutput() {
  return TextOutput(std::numeric_limits<std::size_t>::max(), nullptr, nullptr);
}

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

std::string indentText(std::uint32_t level) {
  TextOutput out = stringOutput();
  out.indent(level);
  return out.take();
}

void appendEscaped(TextOutput& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (const char* escape = escapeOf(text[k])) {
      out.append(text.substr(start, k - start));
      out.append(std::string_view(escape, 2));
      start = k + 1;
    }
  }
  out.append(text.substr(start));
}

std::string escapeStringLiteral(std::string_view text) {
  TextOutput out = stringOutput();
  appendEscaped(out, text);
  return out.take();
}

std::string badIndexText(std::string_view table, std::uint32_t index) {
  return fmt::format("<{} {} out of range>", table, index);
}

void appendLiteral(TextOutput& out, const FunctionPrototype& function, std::uint32_t index) {
  if (index >= function.literals.size()) return out.append(badIndexText("literal", index));
  out.append("\"");
  appendEscaped(out, function.literals[index]);
  out.append("\"");
}

std::string literalText(const FunctionPrototype& function, std::uint32_t index) {
  TextOutput out = stringOutput();
  appendLiteral(out, function, index);
  return out.take();
}

void appendOuterName(TextOutput& out, const FunctionPrototype& function, std::uint32_t index) {
  if (index >= function.outerValues.size()) return out.append(badIndexText("outer", index));
  out.append("\"");
  out.appendRaw(function.outerValues[index].name);
  out.append("\"");
}

std::string outerNameText(const FunctionPrototype& function, std::uint32_t index) {
  TextOutput out = stringOutput();
  appendOuterName(out, function, index);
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
