#include "reader/byte_stream.h"

#include <cstring>
#include <limits>

#include "reader/utf16_text.h"

namespace cnut {

// The rare paths of the reads, out of line so that the common ones stay small where they are
// inlined.

void ByteStream::failAt(FailureCause cause, std::size_t offset) {
  if (failed()) return;
  failure_ = ReadFailure{cause, offset};
  next_ = end_ = start_ + offset;
}

void ByteStream::failNotAString() {
  fail(left() >= 4 && !nextKindIs(kStringTag) ? FailureCause::kObjectKind
                                              : FailureCause::kCutShort);
}

std::string_view ByteStream::otherStringText(std::uint64_t length, std::size_t longest) {
  const std::size_t head = 4 + integerSize_;
  if (charSize_ == 1) {
    // The whole text is not there, or it is too long.
    fail(length > left() - head ? FailureCause::kCutShort : FailureCause::kLiteralTooLong);
    return {};
  }
  // Its length counts code units, so the payload is twice as many bytes; the length is
  // checked against what is left before it is doubled, and before anything is allocated.
  if (length > (left() - head) / 2) {
    fail(FailureCause::kCutShort);
    return {};
  }
  const std::string_view payload(next_ + head, 2 * static_cast<std::size_t>(length));
  // A code unit makes at most 3 bytes of UTF-8. Only a text of over a billion of them can
  // pass `longest`: that one is measured first, so that too long a text is refused before
  // any of it is made.
  std::uint64_t room = 3 * length;
  if (room > longest) {
    room = 0;
    const bool fits = forEachUtf8Character(payload, order_, [&](const char*, std::size_t size) {
      room += size;
      return room <= longest;
    });
    if (!fits) {
      fail(FailureCause::kLiteralTooLong);
      return {};
    }
  }
  next_ += head + payload.size();
  if (room == 0) return {};
  char* const text = static_cast<char*>(textStorage_->allocate(static_cast<std::size_t>(room), 1));
  std::size_t size = 0;
  forEachUtf8Character(payload, order_, [&](const char* bytes, std::size_t n) {
    if (n > room - size) return false;
    std::memcpy(text + size, bytes, n);
    size += n;
    return true;
  });
  return std::string_view(text, size);
}

Literal ByteStream::floatObject() {
  static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
  next_ += 4;
  const std::string_view bytes = take(8);
  if (bytes.empty()) return Literal();
  const std::uint64_t bits = decode64(bytes.data(), order_);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return Literal::ofFloat(value);
}

}  // namespace cnut
