#include "driver/convert_file.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "generator/document.h"
#include "reader/prototype_reader.h"

namespace cnut {
namespace {

// Room for any real script: each instruction becomes a few dozen bytes, and deeply nested
// functions add their indentation. A file past this is one whose closures name the same
// nested function again and again to blow up the text.
constexpr std::size_t kOutputBytesPerInputByte = 64;
constexpr std::size_t kOutputAllowance = std::size_t{16} << 20;

// From this input size on, two threads make the text: below it, handing ranges over costs
// more than it saves.
constexpr std::size_t kSplitFrom = std::size_t{1} << 20;
// Instructions per range, those of printed functions included: most of a megabyte of text,
// so that handing a range over costs little against making it.
constexpr std::uint64_t kRangeWeight = 16384;

struct OutputFailed : std::runtime_error {
  OutputFailed() : std::runtime_error("an output could not be made or written") {}
};

struct InputChanged : std::runtime_error {
  InputChanged() : std::runtime_error("the input changed while it was converted") {}
};

}  // namespace

std::size_t outputLimitFor(std::size_t inputSize) {
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  if (inputSize > (kMax - kOutputAllowance) / kOutputBytesPerInputByte) return kMax;
  return inputSize * kOutputBytesPerInputByte + kOutputAllowance;
}

std::filesystem::path outputPathFor(const std::filesystem::path& input) {
  using Text = std::filesystem::path::string_type;
  Text text = input.native();
  const std::size_t separator = text.find_last_of(kPathSeparators);
  const std::size_t elementStart = separator == Text::npos ? 0 : separator + 1;
  const std::size_t dot = text.rfind('.');
  const std::size_t elementSize = text.size() - elementStart;
  const bool dotsOnly = (elementSize == 1 || elementSize == 2) &&
                        text.find_first_not_of('.', elementStart) == Text::npos;
  if (dot != Text::npos && dot >= elementStart && !dotsOnly) text.resize(dot);
  std::filesystem::path output(std::move(text));
  output += ".nut";
  return output;
}

std::string_view FileConverter::readInput(const InputFile& in, std::uint64_t size) {
  // Below this, copying the bytes costs less than setting up a mapping and taking it down.
  constexpr std::uint64_t kMapFrom = std::uint64_t{1} << 20;
  if (size >= kMapFrom && mapped_.map(in, size)) return mapped_.bytes();
  if (!in.readAll(input_, size)) return {};
  return input_.bytes();
}

bool FileConverter::convert(const std::filesystem::path& input) {
  const std::filesystem::path output = outputPathFor(input);
  // A ".nut" input, or a link that leads to the output's file, would be replaced by its own
  // text. The output entry itself is not followed: a link there is replaced, not written
  // through.
  if (output == input) return false;
  // A run stops at its first failure, an earlier output's included.
  if (writer_.failed()) return false;
  mapped_.unmap();
  std::string_view bytes;
  try {
    {
      const InputFile in(input);
      const std::optional<InputFile::Regular> file = in.regular();
      if (!file) return false;
      const std::optional<FileIdentity> existing = entryIdentity(output);
      if (existing && *existing == file->identity) return false;
      bytes = readInput(in, file->size);
      if (bytes.empty()) return false;
    }

    // The tree refers to the input's bytes and to `tables_`, which stay put until the next
    // file.
    tables_.clear();
    const std::optional<FunctionPrototype> root = readClosureFile(bytes, &tables_);
    if (!root) return false;

    // A large script's body is made by two threads, and written by the one that hands the
    // ranges on.
    std::optional<SplitBody> body;
    if (bytes.size() >= kSplitFrom) {
      body = splitBody(*root, kRangeWeight);
      if (body->ranges.size() < 2) body.reset();
    }
    const std::size_t number =
        writer_.open(output, body ? WriterThread::Writer::Caller : WriterThread::Writer::Thread);
    try {
      // A message goes out only once every earlier output is known to be written and this
      // one to exist, as in a run that wrote each output before going on.
      Console console(nullptr);
      if (console_ != nullptr) {
        console = Console([this, number, stream = Console(console_)](std::string_view message) {
          if (!writer_.settleFor(number)) throw OutputFailed();
          stream.print(message);
        });
      }
      // The file stores every line end as CR LF, names from the input included.
      TextOutput text(
          output_, outputLimitFor(bytes.size()),
          [this](std::string_view piece) { writer_.write(piece); }, std::move(console),
          LineEnd::CrLf);
      if (body) {
        writeHeader(text, *root, 0);
        ranges_.writeBody(text, *root, *body, outputLimitFor(bytes.size()));
        text.finish();
      } else {
        writeSource(text, *root);
      }
      // Bytes that changed under the mapping made a text of no one version of the file.
      if (!mapped_.intact()) throw InputChanged();
    } catch (...) {
      writer_.discard();
      throw;
    }
    writer_.commit();
    return true;
  } catch (const std::exception&) {
    // Too large a text, memory exhausted, or the input changed while it was converted.
    return false;
  }
}

bool FileConverter::finish() {
  mapped_.unmap();
  return writer_.settle();
}

bool convertFile(const std::filesystem::path& input, std::FILE* console) {
  FileConverter converter(console);
  const bool converted = converter.convert(input);
  return converter.finish() && converted;
}

}  // namespace cnut
