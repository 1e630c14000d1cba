#include "driver/convert_file.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "driver/conversion.h"
#include "reader/prototype_reader.h"

namespace cnut {
namespace {

// Room for any real script: each instruction becomes a few dozen bytes, and deeply nested
// functions add their indentation. A file past this is one whose closures name the same
// nested function again and again to blow up the text, or the work: the limit counts an
// entry that writes nothing as one byte.
constexpr std::uint64_t kOutputBytesPerInputByte = 64;
constexpr std::uint64_t kOutputAllowance = std::uint64_t{16} << 20;

// The writer's sink, which opens the output when the text asks for its first area.
class OpeningSink final : public TextSink {
 public:
  OpeningSink(OutputQueue& writer, const std::filesystem::path& output)
      : writer_(writer), output_(output) {}
  bool opened() const { return opened_; }

  TextArea area() override { return open().area(); }
  TextArea handOn(std::string_view piece) override { return open().handOn(piece); }
  TextArea enlarge(std::size_t kept, std::size_t capacity) override {
    return open().enlarge(kept, capacity);
  }

 private:
  OutputQueue& open() {
    if (!opened_) {
      writer_.open(output_);
      opened_ = true;
    }
    return writer_;
  }

  OutputQueue& writer_;
  const std::filesystem::path& output_;
  bool opened_ = false;
};

struct OutputFailed : std::runtime_error {
  OutputFailed() : std::runtime_error("an output could not be made or written") {}
};

}  // namespace

std::uint64_t outputLimitFor(std::size_t inputSize) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  // Widened first: only a 64-bit size can pass the bound.
  const std::uint64_t size = inputSize;
  if (size > (kMax - kOutputAllowance) / kOutputBytesPerInputByte) return kMax;
  return size * kOutputBytesPerInputByte + kOutputAllowance;
}

std::filesystem::path outputPathFor(const std::filesystem::path& input) {
  using Text = std::filesystem::path::string_type;
  Text text = input.native();
  const std::size_t elementStart = lastElementStart(std::basic_string_view<Text::value_type>(text));
  const std::size_t dot = text.rfind('.');
  const std::size_t elementSize = text.size() - elementStart;
  const bool dotsOnly = (elementSize == 1 || elementSize == 2) &&
                        text.find_first_not_of('.', elementStart) == Text::npos;
  if (dot != Text::npos && dot >= elementStart && !dotsOnly) text.resize(dot);
  std::filesystem::path output(std::move(text));
  output += ".nut";
  return output;
}

#ifdef __EMSCRIPTEN__
// WebAssembly has threads only with a shared memory, which this build does without.
constexpr OutputQueue::Threading kThreading = OutputQueue::Threading::Never;
#else
constexpr OutputQueue::Threading kThreading = OutputQueue::Threading::WhenOverlapping;
#endif

FileConverter::FileConverter(std::unique_ptr<InputFiles> inputs,
                             std::unique_ptr<OutputFiles> outputs)
    : inputs_(std::move(inputs)), writer_(kThreading, std::move(outputs)) {}

bool FileConverter::readInput(const std::filesystem::path& input,
                              const std::filesystem::path& output) {
  struct Closing {
    InputFiles& files;
    ~Closing() { files.close(); }
  } closing{*inputs_};
  const std::optional<InputFile::Regular> file = inputs_->open(input);
  if (!file) return false;
  const std::optional<FileIdentity> existing = entryIdentity(output);
  if (existing && *existing == file->identity) return false;
  // A file whose header the reader refuses is not read further, however large.
  if (!input_.readStart(*inputs_, kHeaderSize) || !readHeader(input_.bytes())) return false;
  // A copy rather than a view of the file: one changed while it is read gives the bytes it
  // held then, never a fault. The header read first stays its start.
  return input_.readRest(*inputs_, file->size);
}

bool FileConverter::convert(const std::filesystem::path& input) {
  const std::filesystem::path output = outputPathFor(input);
  // A ".nut" input, or a link that leads to the output's file, would be replaced by its own
  // text. The output entry itself is not followed: a link there is replaced, not written
  // through.
  if (output == input) return false;
  // A run stops at its first failure, an earlier output's included.
  if (writer_.failed()) return false;
  try {
    // The input is closed before its output is made.
    if (!readInput(input, output)) return false;
    // The output is opened only once the input reads as a script.
    OpeningSink sink(writer_, output);
    try {
      if (convertScript(input_.bytes(), tables_, sink, messages_).converted()) {
        writer_.commit();
        return true;
      }
    } catch (...) {
      if (sink.opened()) writer_.discard();
      throw;
    }
    if (sink.opened()) writer_.discard();
    return false;
  } catch (const std::exception&) {
    // An earlier output failed, or the console did, or memory was exhausted on the way.
    return false;
  }
}

void FileConverter::Messages::print(std::string_view line) {
  if (!writer_.reachCurrent()) throw OutputFailed();
  if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size()) {
    throw std::runtime_error("cannot write to the console");
  }
}

bool FileConverter::finish() {
  return writer_.settle();
}

}  // namespace cnut
