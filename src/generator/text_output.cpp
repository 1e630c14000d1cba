#include "generator/text_output.h"

#include <cstring>

namespace cnut {

TextOutput::TextOutput(std::size_t limit, Sink sink, std::FILE* console, LineEnd lineEnd)
    : limit_(limit), sink_(std::move(sink)), console_(console), lineEnd_(lineEnd) {
  if (sink_) text_.reserve(kChunkSize + kChunkSize / 4);
}

void TextOutput::indent(std::uint32_t level) {
  const std::size_t width = std::size_t{level} * 2;
  const std::size_t size = text_.size();
  text_.try_reserve(size + width);
  std::memset(text_.data() + size, ' ', width);
  text_.try_resize(size + width);
}

void TextOutput::appendWithCrLf(std::string_view piece) {
  while (!piece.empty()) {
    const void* found = std::memchr(piece.data(), '\n', piece.size());
    const std::size_t length =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - piece.data())
              : piece.size();
    append(piece.substr(0, length));
    if (!found) break;
    endLine();
    piece.remove_prefix(length + 1);
  }
}

void TextOutput::flush() {
  flushed_ += text_.size();
  sink_(std::string_view(text_.data(), text_.size()));
  text_.clear();
}

void TextOutput::finish() {
  if (size() > limit_) throw OutputLimitExceeded();
  if (sink_ && text_.size() > 0) flush();
}

}  // namespace cnut
