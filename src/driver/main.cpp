#include <cstdio>
#include <string_view>

#include <fmt/format.h>

#include "driver/convert_file.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::string_view name = argc > 0 && argv[0] ? argv[0] : "cnut2nut";
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
      name.remove_prefix(slash + 1);
    }
    fmt::print(stdout, "usage: {} filename.cnut\n", name);
    return 1;
  }
  for (int k = 1; k < argc; ++k) {
    if (!cnut::convertFile(argv[k])) return 1;
  }
  return 0;
}
