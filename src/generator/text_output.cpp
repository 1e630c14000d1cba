#include "generator/text_output.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "generator/byte_words.h"

namespace cnut {
TextOutput::TextOutput(TextSink& sink, Console& console, std::size_t limit)
    : sink_(sink), console_(console), limit_(limit) {
  use(sink_.area());
}

void TextOutput::use(TextArea area) {
  if (area.capacity < kAreaSize) area = sink_.enlarge(0, kAreaSize);
  take(area, 0);
  lastCheckpoint_ = 0;
}

void TextOutput::take(TextArea area, std::size_t kept) {
  // What `reserve` relies on: a small size added to an address inside the area cannot wrap.
  constexpr std::uintptr_t kTop = std::numeric_limits<std::uintptr_t>::max() - kSmallRoom;
  if (area.capacity > kTop || address(area.data) > kTop - area.capacity) {
    throw std::bad_alloc();
  }
  begin_ = area.data;
  cursor_ = begin_ + kept;
  end_ = begin_ + area.capacity;
  updateDueAt();
}

void TextOutput::checkpointDue() {
  if (counted() > limit_) throw OutputLimitExceeded();
  if (pending() >= kPieceSize) {
    handOn();
  } else {
    updateDueAt();
  }
}

void TextOutput::updateDueAt() {
  constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
  // Compared with the pending text and the charges together.
  const std::size_t left = limit_ >= handedOn_ ? limit_ - handedOn_ : 0;
  const std::size_t pastLimit = left == kNever ? kNever : left + 1;
  const std::size_t pieceFull = charged_ > kNever - kPieceSize ? kNever : charged_ + kPieceSize;
  dueAt_ = std::min(pastLimit, pieceFull);
}

char* TextOutput::indentWide(char* out, std::size_t width) {
  out = reserve(out, width);
  std::memset(out, ' ', width);
  return out + width;
}

char* TextOutput::makeRoom(char* at, std::size_t size) {
  if (size <= static_cast<std::size_t>(end_ - at)) return at;
  const auto used = static_cast<std::size_t>(at - begin_);
  const auto capacity = static_cast<std::size_t>(end_ - begin_);
  if (size > std::numeric_limits<std::size_t>::max() / 2 - used) throw std::bad_alloc();
  // Left uninitialised: every character is written before it is handed on.
  take(sink_.enlarge(used, std::max(used + size, 2 * capacity)), used);
  return cursor_;
}

void TextOutput::handOn() {
  const std::string_view piece(begin_, pending());
  handedOn_ += piece.size();
  use(sink_.handOn(piece));
}

void TextOutput::finish() {
  if (counted() > limit_) throw OutputLimitExceeded();
  if (pending() > 0) handOn();
}

char* TextWithCrLf::write(TextOutput& out, char* at) const {
  // Each byte becomes at most two.
  at = out.reserve(at, 2 * text.size());
  auto clean = [](auto word) { return !hasByte(word, '\n'); };
  auto widen = [](char* to, char c) {
    if (c == '\n') *to++ = '\r';
    *to++ = c;
    return to;
  };
  return copyWords(at, text, clean, widen);
}

}  // namespace cnut
