#include "generator/text_output.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "generator/byte_words.h"

namespace cnut {
namespace {

char* widenLineFeed(char* out, char c) {
  if (c == '\n') *out++ = '\r';
  *out++ = c;
  return out;
}

}  // namespace

TextOutput::TextOutput(TextSink& sink, Console& console, std::size_t limit)
    : sink_(sink), console_(console), limit_(limit) {
  use(sink_.area());
}

void TextOutput::use(TextArea area) {
  if (area.capacity < kAreaSize) area = sink_.enlarge(0, kAreaSize);
  begin_ = area.data;
  cursor_ = begin_;
  end_ = begin_ + area.capacity;
  updateDueAt();
}

void TextOutput::checkpointDue() {
  if (size() > limit_) throw OutputLimitExceeded();
  if (pending() >= kPieceSize) handOn();
}

void TextOutput::updateDueAt() {
  constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
  const std::size_t left = limit_ >= handedOn_ ? limit_ - handedOn_ : 0;
  const std::size_t pastLimit = left == kNever ? kNever : left + 1;
  const std::size_t dueAt = std::min(pastLimit, kPieceSize);
  // Beyond its area the text gets only through `enlarge`, which comes here again; a full
  // area asks for a checkpoint that finds nothing due.
  due_ = begin_ + std::min(dueAt, static_cast<std::size_t>(end_ - begin_));
}

char* TextOutput::indentWide(char* out, std::size_t width) {
  std::memset(out, ' ', width);
  return out + width;
}

char* InputText::writeWidened(char* out, std::string_view text) {
  auto clean = [](auto word) { return !hasByte(word, '\n'); };
  return copyWords(out, text, clean, widenLineFeed);
}

void TextOutput::enlarge(std::size_t size) {
  const std::size_t used = pending();
  const std::size_t capacity = static_cast<std::size_t>(end_ - begin_);
  if (size > std::numeric_limits<std::size_t>::max() / 2 - used) throw std::bad_alloc();
  // Left uninitialised: every character is written before it is handed on.
  const TextArea larger = sink_.enlarge(used, std::max(used + size, 2 * capacity));
  begin_ = larger.data;
  cursor_ = begin_ + used;
  end_ = begin_ + larger.capacity;
  updateDueAt();
}

void TextOutput::handOn() {
  const std::string_view piece(begin_, pending());
  handedOn_ += piece.size();
  use(sink_.handOn(piece));
}

void TextOutput::finish() {
  if (size() > limit_) throw OutputLimitExceeded();
  if (pending() > 0) handOn();
}

}  // namespace cnut
