#pragma once

// The generator's texts as strings, for tests: each one made by the program's own writers
// into a collecting sink, with CR LF line ends given back as line feeds.

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/function_text.h"
#include "generator/opcode_text.h"
#include "generator/text_output.h"
#include "support/prototype_description.h"
#include "support/stored_tree.h"
#include "support/text_sink.h"

namespace cnut {

// An output of the text forms: console lines to standard output.
using FormOutput = testing::CollectedOutputTo<testing::StandardOutputConsole>;

inline std::string headerText(const FunctionPrototype& function, std::uint32_t level) {
  FormOutput collected;
  writeHeader(collected.out, function, level);
  return collected.text();
}

inline std::string bodyText(const FunctionPrototype& function, std::uint32_t level) {
  FormOutput collected;
  writeBody(collected.out, function, level);
  return collected.text();
}

inline std::string sourceText(const FunctionPrototype& root) {
  FormOutput collected;
  writeSource(collected.out, root);
  return collected.text();
}

inline std::string indentText(std::uint32_t level) {
  FormOutput collected;
  collected.out.indent(level);
  return collected.text();
}

// As stored: a piece may hold line ends of its own.
template <typename Piece>
std::string pieceText(const Piece& piece) {
  FormOutput collected;
  collected.out.put(FMT_COMPILE("{}"), piece);
  return collected.raw();
}

inline std::string literalText(const FunctionPrototype& function, std::uint32_t index) {
  return pieceText(LiteralField{function, index});
}

inline std::string outerNameText(const FunctionPrototype& function, std::uint32_t index) {
  return pieceText(OuterNameField{function, index});
}

// The same, of the tree the program's reader makes of a description.
inline std::string headerText(const testing::PrototypeDescription& function, std::uint32_t level) {
  return headerText(*testing::treeOf(function), level);
}
inline std::string bodyText(const testing::PrototypeDescription& function, std::uint32_t level) {
  return bodyText(*testing::treeOf(function), level);
}
inline std::string sourceText(const testing::PrototypeDescription& root) {
  return sourceText(*testing::treeOf(root));
}
inline std::string literalText(const testing::PrototypeDescription& function, std::uint32_t index) {
  return literalText(*testing::treeOf(function), index);
}
inline std::string outerNameText(const testing::PrototypeDescription& function,
                                 std::uint32_t index) {
  return outerNameText(*testing::treeOf(function), index);
}

// The escaped form of `text`, as a string literal shows it between its quotes.
inline std::string escapeStringLiteral(std::string_view text) {
  testing::PrototypeDescription function;
  function.literals = {std::string(text)};
  const std::string quoted = literalText(*testing::treeOf(function), 0);
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace cnut
