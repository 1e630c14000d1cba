#include "generator/text_output.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "generator/byte_words.h"

namespace cnut {
TextOutput::TextOutput(TextSink& sink, Console& console, std::uint64_t limit)
    : sink_(sink), console_(console), limit_(limit) {
  use(sink_.area());
}

void TextOutput::use(TextArea area) {
  if (area.capacity < kLargestArea) area = sink_.enlarge(0, kLargestArea);
  // What `reserve` relies on: every area has more than kQuickRoom.
  if (area.capacity < kLargestArea) throw std::length_error("an area smaller than asked for");
  begin_ = area.data;
  cursor_ = begin_;
  end_ = begin_ + area.capacity;
  quickRoomMark_ = begin_ + (area.capacity - kQuickRoom);
  lastCheckpoint_ = 0;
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
  constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
  // Compared with the pending text and the charges together.
  const std::uint64_t left = limit_ >= handedOn_ ? limit_ - handedOn_ : 0;
  const std::uint64_t pastLimit = left == kNever ? kNever : left + 1;
  const std::uint64_t pieceFull = charged_ > kNever - kPieceSize ? kNever : charged_ + kPieceSize;
  dueAt_ = std::min(pastLimit, pieceFull);
}

char* TextOutput::indentWide(char* out, std::uint32_t level) {
  return pattern::writeInParts(*this, out, std::uint64_t{level} * 2, 1,
                               [](char* at, std::uint64_t, std::size_t count) {
                                 std::memset(at, ' ', count);
                                 return at + count;
                               });
}

char* TextOutput::makeRoom(char* at, std::size_t size) {
  // Text past the area's end stands past the quick room's mark, so the next request after a
  // write that overran its room comes here.
  expectWithinArea(at);
  if (size <= static_cast<std::size_t>(end_ - at)) return at;
  // The area does not grow: its text goes on, even mid-line, and the next area starts empty.
  // Only the file joins the pieces, and the file of a document that fails is thrown away.
  cursor_ = at;
  if (counted() > limit_) throw OutputLimitExceeded();
  if (pending() > 0) {
    const bool wroteSinceCheckpoint = pending() != lastCheckpoint_;
    handOn();
    // The part being written has text already, though none is pending now.
    if (wroteSinceCheckpoint) lastCheckpoint_ = kNoCheckpoint;
  }
  // Beyond the fields of a line, the most a write asks for is the room of one part of a text
  // from the input, or of a whole short literal with its quotes: an empty area holds it.
  static_assert(kMostBytesPerInputByte * pattern::kInputBytesPerPart + 2 <= kLargestArea);
  if (size > static_cast<std::size_t>(end_ - cursor_)) {
    throw std::length_error("a write asks for more room than an area holds");
  }
  return cursor_;
}

void TextOutput::expectWithinArea(const char* at) const {
  if (at > end_) throw std::logic_error("text was written past the end of its area");
}

void TextOutput::handOn() {
  expectWithinArea(cursor_);
  const std::string_view piece(begin_, pending());
  handedOn_ += piece.size();
  use(sink_.handOn(piece));
}

void TextOutput::finish() {
  if (counted() > limit_) throw OutputLimitExceeded();
  if (pending() > 0) handOn();
}

void TextOutput::consoleLine(std::string_view line) {
  charged_ += line.size();
  if (counted() > limit_) throw OutputLimitExceeded();
  updateDueAt();
  console_.print(line);
}

// Writes `text` at `at`, which has room for kMostBytesPerInputByte bytes a byte of it.
// Inlined, so that the short path keeps its word loop inline.
[[gnu::always_inline]] static inline char* copyWithCrLf(char* at, std::string_view text) {
  auto clean = [](auto word) { return !hasByte(word, '\n'); };
  return copyWords(at, text, clean, [](char* to, char c) { return widenLineFeed(to, c); });
}

[[gnu::noinline]] static char* writeLongWithCrLf(TextOutput& out, char* at, std::string_view text) {
  return pattern::writeInParts(out, at, text.size(), kMostBytesPerInputByte,
                               [&](char* to, std::uint64_t first, std::size_t count) {
                                 return copyWithCrLf(
                                     to, text.substr(static_cast<std::size_t>(first), count));
                               });
}

char* TextWithCrLf::write(TextOutput& out, char* at) const {
  if (text.size() > pattern::kInputBytesPerPart) return writeLongWithCrLf(out, at, text);
  return copyWithCrLf(out.reserve(at, kMostBytesPerInputByte * text.size()), text);
}

}  // namespace cnut
