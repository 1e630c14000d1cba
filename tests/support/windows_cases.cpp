// Writes the crafted inputs that the Windows test runs under Wine beside the corpus: scripts
// the compiler never makes, built with the test-side encoder.
#include <cstdio>
#include <fstream>
#include <string>

#include "support/closure_encoder.h"

namespace {

using cnut::FunctionPrototype;
using cnut::testing::encodeClosureFile;
using cnut::testing::op;

// Opcodes past 60 among ordinary ones, so that their console lines show up.
FunctionPrototype unknownOpcodes() {
  FunctionPrototype root;
  root.sourceName = "odd.nut";
  root.name = "main";
  root.parameterList = {"this"};
  root.instructions = {op(2, 1, 5), op(61, 1, 2, 3, 4), op(2, 1, 6), op(255), op(23, 255)};
  root.stackSize = 2;
  return root;
}

bool write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argc > 0 ? argv[0] : "windows_cases");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  const std::string odd = encodeClosureFile(unknownOpcodes());
  const bool ok = write(dir + "odd.cnut", odd) &&
                  // Cut inside the root function: a broken closure stream.
                  write(dir + "broken.cnut", odd.substr(0, odd.size() / 2));
  return ok ? 0 : 1;
}
