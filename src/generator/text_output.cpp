#include "generator/text_output.h"

namespace cnut {

TextOutput::TextOutput(std::size_t limit, Sink sink, std::FILE* console)
    : limit_(limit), sink_(std::move(sink)), console_(console) {
  if (sink_) text_.reserve(kChunkSize + kChunkSize / 4);
}

void TextOutput::flush() {
  flushed_ += text_.size();
  sink_(text_);
  text_.clear();
}

void TextOutput::finish() {
  if (size() > limit_) throw OutputLimitExceeded();
  if (sink_ && !text_.empty()) flush();
}

}  // namespace cnut
