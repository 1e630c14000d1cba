// Writes the crafted inputs that the Windows test runs under Wine beside the corpus: scripts
// the compiler never makes, built with the test-side encoder.
#include <cstdio>
#include <fstream>
#include <string>

#include "support/closure_encoder.h"
#include "support/sample_scripts.h"

namespace {

using cnut::FunctionPrototype;
using cnut::testing::encodeClosureFile;
using cnut::testing::op;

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
  const std::string odd = encodeClosureFile(cnut::testing::unknownOpcodeScript());
  const bool ok = write(dir + "odd.cnut", odd) &&
                  // Cut inside the root function: a broken closure stream.
                  write(dir + "broken.cnut", odd.substr(0, odd.size() / 2));
  return ok ? 0 : 1;
}
