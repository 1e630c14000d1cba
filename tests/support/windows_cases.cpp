// Writes the crafted inputs that the Windows test runs under Wine beside the corpus: scripts
// the compiler never makes, built with the test-side encoder.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/closure_encoder.h"
#include "support/prototype_description.h"
#include "support/sample_scripts.h"

namespace {

using cnut::testing::encodeClosureFile;
using cnut::testing::op;
using cnut::testing::PrototypeDescription;

bool write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.good();
}

}  // namespace

int main(int argc, char** argv) {
  const bool marked = argc == 3 && std::string(argv[2]) == "marked";
  const bool large = argc == 3 && std::string(argv[2]) == "large";
  if (argc != 2 && !marked && !large) {
    std::fprintf(stderr, "usage: %s folder [marked|large]\n", argc > 0 ? argv[0] : "windows_cases");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  if (large) {
    // Tens of megabytes of text, long enough in the writing to be interrupted.
    return write(dir + "large.cnut", encodeClosureFile(cnut::testing::largeScript(3000000))) ? 0
                                                                                             : 1;
  }
  if (marked) {
    // markN.cnut prints one console line naming N when it is converted, which shows the
    // order in which a run took the files.
    bool ok = true;
    for (std::uint8_t mark = 61; mark <= 70; ++mark) {
      PrototypeDescription root;
      root.sourceName = "mark.nut";
      root.name = "main";
      root.parameterList = {"this"};
      root.instructions = {op(2, 1, mark), op(mark, 1, 2, 3, 4), op(23, 255)};
      root.stackSize = 2;
      ok = ok && write(dir + "mark" + std::to_string(mark) + ".cnut", encodeClosureFile(root));
    }
    return ok ? 0 : 1;
  }
  const std::string odd = encodeClosureFile(cnut::testing::unknownOpcodeScript());
  const bool ok = write(dir + "odd.cnut", odd) &&
                  // Cut inside the root function: a broken closure stream.
                  write(dir + "broken.cnut", odd.substr(0, odd.size() / 2));
  return ok ? 0 : 1;
}
