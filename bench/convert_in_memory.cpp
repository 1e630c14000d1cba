// The conversion alone, natively, as the WebAssembly engine makes it: every input read into
// memory first, then each converted with the text handed to a sink that only counts it.
// Prints the median CPU time of RUNS passes over all inputs, in milliseconds.
//
//   convert_in_memory RUNS FILE...
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "driver/conversion.h"
#include "driver/platform.h"
#include "driver/raw_tree_storage.h"

namespace {

class CountingSink final : public cnut::TextSink {
 public:
  cnut::TextArea area() override { return {memory_.get(), capacity_}; }
  cnut::TextArea handOn(std::string_view piece) override {
    bytes += piece.size();
    return area();
  }
  cnut::TextArea enlarge(std::size_t, std::size_t capacity) override {
    memory_ = cnut::RawMemory(capacity);
    capacity_ = capacity;
    return area();
  }
  std::size_t bytes = 0;

 private:
  cnut::RawMemory memory_;
  std::size_t capacity_ = 0;
};

class QuietConsole final : public cnut::Console {
 public:
  void print(std::string_view) override {}
};

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: convert_in_memory RUNS FILE...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<std::string> inputs;
  for (int k = 2; k < argc; ++k) {
    std::ifstream in(argv[k], std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  cnut::RawTreeStorage tables;
  CountingSink sink;
  QuietConsole console;
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const double start = cpuMs();
    for (const std::string& input : inputs) {
      if (!cnut::convertScript(input, tables, sink, console).converted()) return 1;
    }
    times.push_back(cpuMs() - start);
  }
  std::sort(times.begin(), times.end());
  std::printf("%.3f\n", times[times.size() / 2]);
  return 0;
}
