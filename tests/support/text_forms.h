#pragma once

// The generator's texts as strings, for tests: each one made by the program's own writers
// into an output without a sink.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "generator/function_text.h"
#include "generator/opcode_text.h"
#include "generator/text_output.h"

namespace cnut {

// Diagnostics about unknown opcodes go to standard output, as the program's do.
inline std::string headerText(const FunctionPrototype& function, std::uint32_t level) {
  TextOutput out;
  writeHeader(out, function, level);
  return out.take();
}

inline std::string bodyText(const FunctionPrototype& function, std::uint32_t level) {
  TextOutput out;
  writeBody(out, function, level);
  return out.take();
}

inline std::string sourceText(const FunctionPrototype& root) {
  TextOutput out;
  writeSource(out, root);
  return out.take();
}

// The rest print nothing.
inline TextOutput quietOutput() {
  return TextOutput(std::numeric_limits<std::size_t>::max(), nullptr, nullptr);
}

inline std::string indentText(std::uint32_t level) {
  TextOutput out = quietOutput();
  out.indent(level);
  return out.take();
}

template <typename Piece>
std::string pieceText(const Piece& piece) {
  TextOutput out = quietOutput();
  out.put(FMT_COMPILE("{}"), piece);
  return out.take();
}

inline std::string literalText(const FunctionPrototype& function, std::uint32_t index) {
  return pieceText(LiteralField(function, index));
}

inline std::string outerNameText(const FunctionPrototype& function, std::uint32_t index) {
  TextOutput out = quietOutput();
  out.put(FMT_COMPILE("{}"), OuterNameField(out, function, index));
  return out.take();
}

// The escaped form of `text`, as a string literal shows it between its quotes.
inline std::string escapeStringLiteral(std::string_view text) {
  FunctionPrototype function;
  function.literals = {text};
  const std::string quoted = literalText(function, 0);
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace cnut
