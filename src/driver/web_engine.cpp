// The WebAssembly engine: the one conversion behind C functions a page, a worker or Node
// calls, with the text and console lines handed to JavaScript as they are made.
#include <emscripten.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

#include "driver/conversion.h"
#include "driver/convert_file.h"
#include "driver/platform.h"
#include "driver/raw_tree_storage.h"

// The bytes are the caller's only while the call lasts: it copies them out.
EM_JS(void, cnutHandText, (const char* data, std::size_t size),
      { Module["cnutText"](data, size); });
EM_JS(void, cnutHandConsoleLine, (const char* data, std::size_t size),
      { Module["cnutConsole"](data, size); });

namespace {

// The most memory the module may grow to, as its build sets it.
constexpr std::uint64_t kMemoryLimit = CNUT2NUT_WEB_MEMORY;

// One area, handed to JavaScript piece by piece: it is free again once a piece is copied.
class CallbackSink final : public cnut::TextSink {
 public:
  cnut::TextArea area() override { return {memory_.get(), capacity_}; }
  cnut::TextArea handOn(std::string_view piece) override {
    cnutHandText(piece.data(), piece.size());
    return area();
  }
  cnut::TextArea enlarge(std::size_t kept, std::size_t capacity) override {
    cnut::RawMemory larger(capacity);
    if (kept > 0) std::memcpy(larger.get(), memory_.get(), kept);
    memory_ = std::move(larger);
    capacity_ = capacity;
    return area();
  }

 private:
  cnut::RawMemory memory_;
  std::size_t capacity_ = 0;
};

class CallbackConsole final : public cnut::Console {
 public:
  void print(std::string_view line) override { cnutHandConsoleLine(line.data(), line.size()); }
};

// Kept from call to call, as the command line keeps them from file to file.
struct Engine {
  cnut::RawMemory input;
  std::size_t inputCapacity = 0;
  cnut::RawTreeStorage tables;
  CallbackSink sink;
  CallbackConsole console;
  // The last call's outcome, as the outcome functions give it.
  std::string cause;
  std::string message;
  double offset = 0;
  std::string name;
};

Engine& engine() {
  static Engine* const instance = new Engine;
  return *instance;
}

void setOutcome(const cnut::ConversionOutcome& outcome, std::uint64_t size) {
  Engine& e = engine();
  e.cause = std::string(cnut::outcomeCause(outcome));
  e.message = cnut::outcomeMessage(outcome, size, kMemoryLimit);
  e.offset = static_cast<double>(outcome.failure.offset);
}

// A size from JavaScript: a whole number of bytes, or nothing the engine could take.
bool toSize(double size, std::uint64_t& bytes) {
  if (!(size >= 0) || size > 9007199254740992.0 || std::floor(size) != size) return false;
  bytes = static_cast<std::uint64_t>(size);
  return true;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* cnut_size_refused(double size) {
  Engine& e = engine();
  std::uint64_t bytes = 0;
  e.message = toSize(size, bytes) ? cnut::sizeRefusal(bytes, kMemoryLimit)
                                  : cnut::sizeRefusal(~std::uint64_t{0}, kMemoryLimit);
  return e.message.c_str();
}

// Null when the input cannot be held; the outcome functions then say why ("too-large" or
// "out-of-memory").
EMSCRIPTEN_KEEPALIVE char* cnut_input_buffer(double size) {
  Engine& e = engine();
  std::uint64_t bytes = 0;
  const bool fits = toSize(size, bytes) && cnut::sizeRefusal(bytes, kMemoryLimit).empty();
  if (!fits) {
    e.cause = "too-large";
    e.message = cnut_size_refused(size);
    e.offset = 0;
    return nullptr;
  }
  const std::size_t wanted = bytes == 0 ? 1 : static_cast<std::size_t>(bytes);
  if (wanted > e.inputCapacity) {
    // The smaller buffer goes first, so that the two are never held together.
    e.input = cnut::RawMemory();
    e.inputCapacity = 0;
    try {
      e.input = cnut::RawMemory(wanted);
    } catch (const std::bad_alloc&) {
      cnut::ConversionOutcome outcome;
      outcome.kind = cnut::ConversionOutcome::Kind::kOutOfMemory;
      setOutcome(outcome, bytes);
      return nullptr;
    }
    e.inputCapacity = wanted;
  }
  return e.input.get();
}

EMSCRIPTEN_KEEPALIVE int cnut_convert(char* input, double size) {
  Engine& e = engine();
  std::uint64_t bytes = 0;
  if (!toSize(size, bytes) || (bytes > 0 && (input != e.input.get() || bytes > e.inputCapacity))) {
    // Only the bytes in the buffer handed out are converted.
    e.cause = "too-large";
    e.message = cnut_size_refused(size);
    e.offset = 0;
    return 1;
  }
  const std::string_view text(input, static_cast<std::size_t>(bytes));
  const cnut::ConversionOutcome outcome = cnut::convertScript(text, e.tables, e.sink, e.console);
  setOutcome(outcome, bytes);
  return outcome.converted() ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE const char* cnut_outcome_cause() {
  return engine().cause.c_str();
}

EMSCRIPTEN_KEEPALIVE double cnut_outcome_offset() {
  return engine().offset;
}

EMSCRIPTEN_KEEPALIVE const char* cnut_outcome_message() {
  return engine().message.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* cnut_output_name(const char* utf8Path) {
  Engine& e = engine();
  const std::filesystem::path input(utf8Path);
  const std::filesystem::path output = cnut::outputPathFor(input);
  e.name = output == input ? std::string() : output.string();
  return e.name.c_str();
}

}  // extern "C"
