#include "driver/convert_file.h"

#include <limits>
#include <optional>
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

TreeStorage::Chunk PageTreeStorage::newChunk(std::size_t size) {
  auto memory = std::make_shared<PageBuffer>(size);
  return Chunk{std::shared_ptr<char>(memory, memory->get()), size};
}

bool FileConverter::convert(const std::filesystem::path& input) {
  const std::filesystem::path output = outputPathFor(input);
  // A ".nut" input, or a link that leads to the output's file, would be replaced by its own
  // text. The output entry itself is not followed: a link there is replaced, not written
  // through.
  if (output == input) return false;
  try {
    {
      const InputFile in(input);
      const std::optional<InputFile::Regular> file = in.regular();
      if (!file) return false;
      const std::optional<FileIdentity> existing = entryIdentity(output);
      if (existing && *existing == file->identity) return false;
      if (!in.readAll(input_, file->size)) return false;
    }
    const std::string_view bytes = input_.bytes();

    // The tree refers to the bytes of `input_` and to `tables_`, which stay put until the
    // next file.
    tables_.clear();
    const std::optional<FunctionPrototype> root = readClosureFile(bytes, &tables_);
    if (!root) return false;

    OutputFile file(output);
    if (!file.isOpen()) return false;
    // The file stores every line end as CR LF, names from the input included.
    TextOutput text(
        output_, outputLimitFor(bytes.size()),
        [&file](std::string_view piece) { file.write(piece); }, console_, LineEnd::CrLf);
    writeSource(text, *root);
    return file.commit();
  } catch (const std::exception&) {
    // Too large a text, or memory exhausted: the temporary file is gone with `file`.
    return false;
  }
}

bool convertFile(const std::filesystem::path& input, std::FILE* console) {
  return FileConverter(console).convert(input);
}

}  // namespace cnut
