#include "driver/convert_file.h"

#include <cerrno>
#include <limits>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "driver/output_file.h"
#include "generator/document.h"
#include "reader/arena.h"
#include "reader/prototype_reader.h"

namespace cnut {
namespace {

// Room for any real script: each instruction becomes a few dozen bytes, and deeply nested
// functions add their indentation. A file past this is one whose closures name the same
// nested function again and again to blow up the text.
constexpr std::size_t kOutputBytesPerInputByte = 64;
constexpr std::size_t kOutputAllowance = std::size_t{16} << 20;

// Reads a regular file whole into `arena`; anything else (directory, FIFO, device) is
// refused.
std::optional<std::string_view> readRegularFile(const std::filesystem::path& path, Arena& arena) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string_view> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    const auto size = static_cast<std::size_t>(info.st_size);
    char* data = static_cast<char*>(arena.allocate(size, 1));
    std::size_t filled = 0;
    while (filled < size) {
      const ssize_t got = ::read(fd, data + filled, size - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    // A file that shrank while being read is read as what was there.
    if (filled > 0) bytes = std::string_view(data, filled);
  }
  ::close(fd);
  return bytes;
}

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
    // The input and the tree read from it share one arena, released when this returns.
    Arena arena;
    const std::optional<std::string_view> bytes = readRegularFile(input, arena);
    if (!bytes) return false;
    ByteStream stream(*bytes, &arena);
    const std::optional<FunctionPrototype> root = readClosureFile(stream);
    if (!root) return false;

    OutputFile file(output);
    if (!file.isOpen()) return false;
    // The file stores every line end as CR LF, names from the input included.
    TextOutput text(
        outputLimitFor(bytes->size()), [&file](std::string_view piece) { file.write(piece); }, console, LineEnd::CrLf);
    writeSource(text, *root);
    return file.commit();
  } catch (const std::exception&) {
    // Too large a text, or memory exhausted: the temporary file is gone with `file`.
    return false;
  }
}

}  // namespace cnut
