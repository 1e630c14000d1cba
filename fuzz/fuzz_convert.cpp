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

#include "driver/convert_file.h"
#include "generator/function_text.h"
#include "generator/text_output.h"
#include "reader/prototype_reader.h"
#include "reader/tree_storage.h"

namespace {

using cnut::LineEnd;

// Documents up to this size are also made the second way and compared.
constexpr std::size_t kCompareUpTo = std::size_t{4} << 20;

[[noreturn]] void fail(std::string_view why) {
  fmt::print(stderr, "fuzz_convert: {}\n", why);
  std::abort();
}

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

constexpr std::size_t kMaxFuzzedText = std::size_t{2} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The driver's limit lets a small input grow to about 16 MiB of text; at the sanitizers'
  // pace that takes seconds and shows nothing a few MiB would not, so the fuzzer stops
  // sooner. The limit's own handling is exercised all the same.
  const std::size_t limit = std::min(cnut::outputLimitFor(size), kMaxFuzzedText);

  // libFuzzer's buffer is exactly `size` bytes, so the address sanitizer catches any read
  // past the end of the input, and any view that outlives it.
  // As the driver reads: tables in storage kept from input to input. The same input read
  // again into storage of its own must give the same text: a tree owes nothing to what the
  // kept storage held before.
  static cnut::TreeStorage storage;
  storage.clear();
  const auto root = cnut::readClosureFile(bytes, storage);
  cnut::TreeStorage fresh;
  const auto again = cnut::readClosureFile(bytes, fresh);
  if (root.has_value() != again.has_value()) fail("two reads of one input disagree");
  if (!root) return 0;

  const auto crlf = render(*root, limit, LineEnd::CrLf, true);
  if (!crlf || crlf->size() > kCompareUpTo) return 0;
  // Line feeds alone make a text no longer than the CR LF one, so it fits the same limit.
  const auto lf = render(*again, limit, LineEnd::Lf, false);
  if (!lf) fail("the line-feed document passed the limit that the CR LF one kept");
  if (widenLineEnds(*lf) != *crlf) fail("line-feed and CR LF documents differ");
  return 0;
}
