#include <csignal>
#include <cstdio>
#include <string_view>

#include <fmt/format.h>

#include "driver/convert_file.h"

int main(int argc, char** argv) {
  // A closed console or a file size limit then shows as a failed write, which removes the
  // temporary output, instead of killing the process with the temporary file left behind.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  if (argc < 2) {
    std::string_view name = argc > 0 && argv[0] ? argv[0] : "";
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
      name.remove_prefix(slash + 1);
    }
    // Linux hands an empty argument list to the program as one empty name.
    if (name.empty()) name = "cnut2nut";
    fmt::print(stdout, "usage: {} filename.cnut\n", name);
    return 1;
  }
  for (int k = 1; k < argc; ++k) {
    if (!cnut::convertFile(argv[k])) return 1;
  }
  return 0;
}
