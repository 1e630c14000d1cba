// Runs one input through the reader and the generator the way the driver does, in memory,
// and checks that the other ways of reading and writing give the same result.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include <sys/mman.h>
#include <unistd.h>

#include "driver/convert_file.h"
#include "generator/document.h"
#include "generator/text_output.h"
#include "reader/arena.h"
#include "reader/prototype_reader.h"

namespace {

using cnut::LineEnd;

// Documents up to this size are also made the second way and compared.
constexpr std::size_t kCompareUpTo = std::size_t{4} << 20;

[[noreturn]] void fail(std::string_view why) {
  fmt::print(stderr, "fuzz_convert: {}\n", why);
  std::abort();
}

// The input as the driver meets it: an open file of that size, here one held in memory.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes) : fd_(::memfd_create("input", MFD_CLOEXEC)) {
    if (fd_ < 0) fail("memfd_create failed");
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t got = ::write(fd_, bytes.data() + written, bytes.size() - written);
      if (got <= 0) fail("writing the input file failed");
      written += static_cast<std::size_t>(got);
    }
    if (::lseek(fd_, 0, SEEK_SET) != 0) fail("rewinding the input file failed");
  }
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

// Nothing when the text passes the limit. With `streamed` the text goes through a sink in
// pieces, as into a file; otherwise it is built in one buffer.
std::optional<std::string> render(const cnut::FunctionPrototype& root, std::size_t limit,
                                  LineEnd lineEnd, bool streamed) {
  std::string text;
  try {
    if (streamed) {
      cnut::TextOutput out(
          limit, [&text](std::string_view piece) { text.append(piece); }, nullptr, lineEnd);
      cnut::writeSource(out, root);
    } else {
      cnut::TextOutput out(limit, nullptr, nullptr, lineEnd);
      cnut::writeSource(out, root);
      text = out.take();
    }
  } catch (const cnut::OutputLimitExceeded&) {
    return std::nullopt;
  }
  if (text.size() > limit) fail("a document past its limit was finished");
  return text;
}

std::string widenLineEnds(std::string_view text) {
  std::string wide;
  wide.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    if (c == '\n') wide += '\r';
    wide += c;
  }
  return wide;
}

constexpr std::size_t kReadWindow = 64;
constexpr std::size_t kMaxFuzzedText = std::size_t{2} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The driver's limit lets a small input grow to about 16 MiB of text; at the sanitizers'
  // pace that takes seconds and shows nothing a few MiB would not, so the fuzzer stops
  // sooner. The limit's own handling is exercised all the same.
  const std::size_t limit = std::min(cnut::outputLimitFor(size), kMaxFuzzedText);

  // As the driver reads: from a file, into an arena; through a small window, so that
  // refills fall everywhere inside the fuzzer's short inputs.
  cnut::Arena arena;
  const MemoryFile file(bytes);
  cnut::ByteStream fileStream(file.fd(), size, &arena, kReadWindow);
  const auto root = cnut::readClosureFile(fileStream);

  // From memory, with ordinary allocations that the address sanitizer watches one by one.
  cnut::ByteStream memoryStream(bytes);
  const auto plain = cnut::readClosureFile(memoryStream);

  if (root.has_value() != plain.has_value()) fail("file and memory reads disagree");
  if (!root) return 0;

  const auto crlf = render(*root, limit, LineEnd::CrLf, true);
  if (!crlf || crlf->size() > kCompareUpTo) return 0;
  // Line feeds alone make a text no longer than the CR LF one, so it fits the same limit.
  const auto lf = render(*plain, limit, LineEnd::Lf, false);
  if (!lf) fail("the line-feed document passed the limit that the CR LF one kept");
  if (widenLineEnds(*lf) != *crlf) fail("line-feed and CR LF documents differ");
  return 0;
}
