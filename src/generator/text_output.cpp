#include "generator/text_output.h"

#include <algorithm>
#include <cstring>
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

std::shared_ptr<char> TextBuffer::newRoom(std::size_t size) {
  return std::shared_ptr<char>(new char[size], std::default_delete<char[]>());
}

TextOutput::TextOutput(std::size_t limit, Sink sink, Console console, LineEnd lineEnd)
    : TextOutput(own_, limit, std::move(sink), std::move(console), lineEnd) {}

TextOutput::TextOutput(TextBuffer& storage, std::size_t limit, Sink sink, Console console,
                       LineEnd lineEnd)
    : storage_(storage),
      begin_(nullptr),
      limit_(limit),
      sink_(std::move(sink)),
      console_(std::move(console)),
      lineEnd_(lineEnd),
      lineEndBytes_{lineEnd == LineEnd::CrLf ? '\r' : '\n', '\n'},
      lineEndSize_(lineEnd == LineEnd::CrLf ? 2 : 1) {
  useCurrentArea();
  updateDueAt();
}

void TextOutput::useCurrentArea() {
  TextBuffer::Area& area = storage_.areas_[storage_.current_];
  begin_ = area.data.get();
  cursor_ = begin_;
  end_ = begin_ + area.capacity;
  const std::size_t initial = sink_ ? kChunkSize + kChunkSize / 4 : kInitialSize;
  if (area.capacity < initial) reserve(initial);
}

void TextOutput::checkpointDue() {
  if (size() > limit_) throw OutputLimitExceeded();
  if (sink_ && pending() >= kChunkSize) flush();
}

void TextOutput::updateDueAt() {
  constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
  const std::size_t left = limit_ >= flushed_ ? limit_ - flushed_ : 0;
  const std::size_t pastLimit = left == kNever ? kNever : left + 1;
  const std::size_t dueAt = std::min(pastLimit, sink_ ? kChunkSize : kNever);
  // Beyond its room the text gets only through `reserve`, which comes here again; a full
  // room asks for a checkpoint that finds nothing due.
  due_ = begin_ + std::min(dueAt, storage_.capacity());
}

char* TextOutput::indentWide(char* out, std::size_t width) {
  std::memset(out, ' ', width);
  return out + width;
}

char* InputText::writeWidened(char* out, std::string_view text) {
  auto clean = [](auto word) { return !hasByte(word, '\n'); };
  return copyWords(out, text, clean, widenLineFeed);
}

void TextOutput::reserve(std::size_t size) {
  const std::size_t used = pending();
  TextBuffer::Area& area = storage_.areas_[storage_.current_];
  const std::size_t capacity = area.capacity;
  if (size > std::numeric_limits<std::size_t>::max() / 2 - used) throw std::bad_alloc();
  const std::size_t wanted = std::max(used + size, 2 * capacity);
  // Left uninitialised: every character is written before it is handed on.
  std::shared_ptr<char> larger = storage_.newRoom(wanted);
  if (used > 0) std::memcpy(larger.get(), begin_, used);
  area.data = std::move(larger);
  begin_ = area.data.get();
  area.capacity = wanted;
  cursor_ = begin_ + used;
  end_ = begin_ + wanted;
  updateDueAt();
}

void TextOutput::flush() {
  flushed_ += pending();
  sink_(std::string_view(begin_, pending()));
  if (storage_.areas_.size() > 1) {
    storage_.current_ = (storage_.current_ + 1) % storage_.areas_.size();
    useCurrentArea();
  } else {
    cursor_ = begin_;
  }
  updateDueAt();
}

void TextOutput::finish() {
  if (size() > limit_) throw OutputLimitExceeded();
  if (sink_ && pending() > 0) flush();
}

}  // namespace cnut
