#include "driver/convert_file.h"

#include <cerrno>
#include <limits>
#include <new>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "driver/output_file.h"
#include "generator/document.h"
#include "reader/prototype_reader.h"

namespace cnut {
namespace {

// Room for any real script: each instruction becomes a few dozen bytes, and deeply nested
// functions add their indentation. A file past this is one whose closures name the same
// nested function again and again to blow up the text.
constexpr std::size_t kOutputBytesPerInputByte = 64;
constexpr std::size_t kOutputAllowance = std::size_t{16} << 20;

// An input file opened for reading, closed when this goes out of scope.
class InputFile {
 public:
  explicit InputFile(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
  ~InputFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Reads to the end of the file, however long it turns out to be; `expected` is the size
  // the file had when asked.
  bool readAll(std::string& bytes, std::uint64_t expected) const {
    bytes.resize(static_cast<std::size_t>(expected) + 1);
    std::size_t filled = 0;
    for (;;) {
      if (filled == bytes.size()) bytes.resize(2 * bytes.size());
      const ssize_t got = ::read(fd_, bytes.data() + filled, bytes.size() - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return false;
      if (got == 0) break;
      filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return true;
  }

  // The size of the open file when it is a non-empty regular file; anything else (a
  // directory, FIFO or device that took the place of the checked path) gives nothing.
  std::optional<std::uint64_t> regularSize() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
      return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_size);
  }

 private:
  int fd_;
};

}  // namespace

std::size_t outputLimitFor(std::size_t inputSize) {
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  if (inputSize > (kMax - kOutputAllowance) / kOutputBytesPerInputByte) return kMax;
  return inputSize * kOutputBytesPerInputByte + kOutputAllowance;
}

std::filesystem::path outputPathFor(const std::filesystem::path& input) {
  std::string text = input.native();
  const std::size_t elementStart = text.rfind('/') == std::string::npos ? 0 : text.rfind('/') + 1;
  const std::string_view element = std::string_view(text).substr(elementStart);
  const std::size_t dot = element.rfind('.');
  if (dot != std::string_view::npos && element != "." && element != "..") {
    text.resize(elementStart + dot);
  }
  return text + ".nut";
}

bool convertFile(const std::filesystem::path& input, std::FILE* console) {
  struct stat info {};
  if (::stat(input.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) {
    return false;
  }
  const std::filesystem::path output = outputPathFor(input);
  // A ".nut" input, or a link that leads to the output's file, would be replaced by its own
  // text. The output entry itself is not followed: a link there is replaced, not written.
  struct stat existing {};
  if (output == input || (::lstat(output.c_str(), &existing) == 0 &&
                          existing.st_dev == info.st_dev && existing.st_ino == info.st_ino)) {
    return false;
  }

  try {
    std::string bytes;
    {
      const InputFile in(input);
      const std::optional<std::uint64_t> size = in.regularSize();
      if (!size || !in.readAll(bytes, *size)) return false;
    }
    const std::optional<FunctionPrototype> root = readClosureFile(bytes);
    if (!root) return false;
    const std::uint64_t inputSize = bytes.size();

    OutputFile file(output);
    if (!file.isOpen()) return false;
    // The file stores every line end as CR LF, names from the input included.
    TextOutput text(
        outputLimitFor(inputSize), [&file](std::string_view piece) { file.write(piece); }, console,
        LineEnd::CrLf);
    writeSource(text, *root);
    return file.commit();
  } catch (const std::exception&) {
    // Too large a text, or memory exhausted: the temporary file is gone with `file`.
    return false;
  }
}

}  // namespace cnut
