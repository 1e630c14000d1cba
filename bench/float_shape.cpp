// Writes the float shape for bench/float-shape: a script of 8-byte floats whose one function
// loads literals near the largest double over and over, each printed with all 309 digits of
// its integer part. The file is SIZE bytes, give or take one instruction's 8.
//
//   float_shape SIZE OUTPUT.cnut
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/closure_encoder.h"

int main(int argc, char** argv) {
  using namespace cnut::testing;
  char* end = nullptr;
  const unsigned long long size = argc == 3 ? std::strtoull(argv[1], &end, 10) : 0;
  if (argc != 3 || end == argv[1] || *end != '\0' || size == 0) {
    std::fprintf(stderr, "usage: %s SIZE OUTPUT.cnut\n", argv[0]);
    return 2;
  }
  // The largest doubles and their negatives, a few units in the last place apart, so that
  // no two neighbouring lines are alike.
  PrototypeDescription root;
  root.name = "main";
  root.stackSize = 16;
  for (std::uint64_t k = 0; k < 64; ++k) {
    const std::uint64_t bits = (0x7FEFFFFFFFFFFFFFu - 3 * k) | (k % 2 == 0 ? 0 : 1ull << 63);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    root.literals.push_back(LiteralValue::floating(value));
  }
  const std::size_t fixed = encodeClosureFile(root, widthsFor(root)).size();
  const std::uint64_t count = size > fixed ? (size - fixed) / 8 : 1;
  for (std::uint64_t k = 0; k < count; ++k) {
    root.instructions.push_back(
        op(1, static_cast<std::uint8_t>(k % 16), static_cast<std::uint32_t>(k * 37 % 64)));
  }
  const std::string bytes = encodeClosureFile(root, widthsFor(root));
  std::FILE* file = std::fopen(argv[2], "wb");
  if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
      std::fclose(file) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
