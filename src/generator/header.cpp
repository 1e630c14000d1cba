/*
 * Writes the comment block in front of a function, either into a caller's output or, through a
 * temporary one, as a string. Empty source and function names drop their lines, while the two list
 * titles appear even with no entries.
 */
#include "generator/document.h"
#include "generator/text_blocks.h"

namespace cnut {

void writeHeader(TextOutput& out, const FunctionPrototype& function, std::uint32_t level) {
  // Names come from the input as they are: a line feed inside one starts a new line.
  auto line = [&](std::string_view label, std::string_view name) {
    out.lineAt(level, FMT_COMPILE("{}{}"), label, out.inputText(name));
  };
  if (!function.sourceName.empty()) line("// original filename: ", function.sourceName);
  if (!function.name.empty()) line("// entry point name: ", function.name);
  out.lineAt(level, FMT_COMPILE("// parameterList:"));
  for (const auto& parameter : function.parameterList) line("//   ", parameter);
  out.lineAt(level, FMT_COMPILE("// localVarInfoList:"));
  // Entries come out last to first: locals held as a, b, c are listed c, b, a.
  for (auto local = function.localVarInfoList.rbegin(); local != function.localVarInfoList.rend();
       ++local) {
    out.lineAt(level, FMT_COMPILE("//   stack[{}] : {}"), local->stackPos,
               out.inputText(local->name));
  }
  out.lineAt(level, FMT_COMPILE("// generator: {}"), truthText(function.generator));
  out.lineAt(level, FMT_COMPILE("// variable param count: {}"), function.varParamCount);
}

// The text is collected in an output local to this call and moved out by `take`.
std::string headerText(const FunctionPrototype& function, std::uint32_t level) {
  TextOutput out;
  writeHeader(out, function, level);
  return out.take();
}

}  // namespace cnut
