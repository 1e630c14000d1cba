#include <cstdio>
#include <filesystem>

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
    if (const auto end = name.find_last_of(cnut::kPathSeparators); end != Text::npos) {
      name.erase(0, end + 1);
    }
    // Linux hands an empty argument list to the program as one empty name.
    const std::string shown = name.empty() ? "cnut2nut" : cnut::consoleText(name);
    fmt::print(stdout, "usage: {} filename.cnut\n", shown);
    return 1;
  }
  cnut::FileConverter converter;
  for (int k = 1; k < argc; ++k) {
    if (!converter.convert(std::filesystem::path(argv[k]))) return 1;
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
