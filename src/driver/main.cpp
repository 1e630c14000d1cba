#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "driver/convert_file.h"
#include "driver/platform.h"

namespace {

// Arguments arrive as bytes on Linux and as UTF-16 on Windows, so that any file name
// converts there, not only those the ANSI code page can spell.
template <typename Char>
int run(int argc, Char** argv) {
  cnut::prepareProcess();
  if (argc < 2) {
    using Text = std::filesystem::path::string_type;
    Text name = argc > 0 && argv[0] ? Text(argv[0]) : Text();
    name.erase(0, cnut::lastElementStart(std::basic_string_view<Text::value_type>(name)));
    // Linux hands an empty argument list to the program as one empty name.
    const std::string shown = name.empty() ? "cnut2nut" : cnut::consoleText(name);
    fmt::print(stdout, "usage: {} filename.cnut\n", shown);
    return 1;
  }
  std::vector<std::filesystem::path> inputs;
  for (int k = 1; k < argc; ++k) {
#ifdef _WIN32
    // All patterns are expanded before anything is written, as a shell would: outputs of
    // this run never join a later pattern.
    for (auto& input : cnut::expandArgument(argv[k])) inputs.push_back(std::move(input));
#else
    // The shell has expanded any pattern; what is left is a name.
    inputs.emplace_back(argv[k]);
#endif
  }
  cnut::FileConverter converter;
  for (const std::filesystem::path& input : inputs) {
    if (!converter.convert(input)) return 1;
  }
  return converter.finish() ? 0 : 1;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  return run(argc, argv);
}
#else
int main(int argc, char** argv) {
  return run(argc, argv);
}
#endif
