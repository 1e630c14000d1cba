#include "generator/document.h"
#include "generator/text_blocks.h"

namespace cnut {

void writeHeader(TextOutput& out, const FunctionPrototype& function, std::uint32_t level) {
  std::string& text = out.text();
  auto line = [&](auto format, auto&&... args) {
    appendIndent(text, level);
    out.put(format, args...);
  };
  if (!function.sourceName.empty()) {
    line(FMT_COMPILE("// original filename: {}\n"), function.sourceName);
  }
  if (!function.name.empty()) line(FMT_COMPILE("// entry point name: {}\n"), function.name);
  line(FMT_COMPILE("// parameterList:\n"));
  for (const auto& parameter : function.parameterList) line(FMT_COMPILE("//   {}\n"), parameter);
  line(FMT_COMPILE("// localVarInfoList:\n"));
  for (auto local = function.localVarInfoList.rbegin(); local != function.localVarInfoList.rend();
       ++local) {
    line(FMT_COMPILE("//   stack[{}] : {}\n"), local->stackPos, local->name);
  }
  line(FMT_COMPILE("// generator: {}\n"), truthText(function.generator));
  line(FMT_COMPILE("// variable param count: {}\n"), function.varParamCount);
}

std::string headerText(const FunctionPrototype& function, std::uint32_t level) {
  TextOutput out;
  writeHeader(out, function, level);
  return out.take();
}

}  // namespace cnut
