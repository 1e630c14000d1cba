#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory_resource>
#include <string_view>

#include "reader/byte_order.h"
#include "reader/function_prototype.h"
#include "reader/utf16_text.h"

namespace cnut {

// Kind tags of the stream's objects.
inline constexpr std::uint32_t kNullTag = 0x01000001;
inline constexpr std::uint32_t kIntegerTag = 0x05000002;
inline constexpr std::uint32_t kStringTag = 0x08000010;
inline constexpr std::uint32_t kFloatTag = 0x05000004;

// Why a stream failed: the first thing that went wrong, and where.
enum class FailureCause : std::uint8_t {
  kNone,
  kCutShort,        // the bytes end inside a read
  kHeader,          // signature, stream tag or a size the reader does not know
  kTag,             // a part or tail tag that is not there
  kCountTooLarge,   // a table announces more entries than the bytes left can hold
  kObjectKind,      // an object of a kind its place does not take
  kLiteralTooLong,  // a literal's text longer than a literal holds
  kOuterValue,      // an outer value of an unknown kind or without a name
  kNestingTooDeep,  // nested functions past the reader's depth
  kOutOfMemory,     // no memory for the tree
};

struct ReadFailure {
  FailureCause cause = FailureCause::kNone;
  // Of the read that failed, from the start of the input.
  std::size_t offset = 0;
};

// A read cursor over bytes held in memory. Every way a read can go wrong puts the stream
// into a failed state that stays: the read gives zero or an empty text, and so does every
// later read; the first failure's cause is kept. What is read refers to the bytes, which
// must outlive it; a string of 2-byte characters refers to its UTF-8 text, made in the
// storage given by `setTextStorage`.
class ByteStream {
 public:
  explicit ByteStream(std::string_view bytes) : start_(bytes.data()), rest_(bytes) {}

  // What the header announces: integers of 4 or 8 bytes, whether floats are 8 bytes, which
  // makes float constants objects of the literal table, whether characters are 2 bytes
  // (UTF-16 code units, as a Windows Unicode build writes them), and the byte order.
  void setWidths(bool wideIntegers, bool doubleFloats, bool wideChars, ByteOrder order) {
    wide_ = wideIntegers;
    doubles_ = doubleFloats;
    wideChars_ = wideChars;
    order_ = order;
  }
  std::size_t integerSize() const { return wide_ ? 8 : 4; }
  std::size_t charSize() const { return wideChars_ ? 2 : 1; }
  ByteOrder byteOrder() const { return order_; }

  // Where the UTF-8 texts of 2-byte strings are made; they are never given back to it.
  void setTextStorage(std::pmr::memory_resource& storage) { textStorage_ = &storage; }

  bool failed() const { return failure_.cause != FailureCause::kNone; }
  const ReadFailure& failure() const { return failure_; }
  // Bytes read so far.
  std::size_t offset() const { return static_cast<std::size_t>(rest_.data() - start_); }

  // Fails the stream for `cause` at `offset`, unless it failed already.
  void failAt(FailureCause cause, std::size_t offset) {
    if (failed()) return;
    failure_ = ReadFailure{cause, offset};
    rest_ = std::string_view(start_ + offset, 0);
  }
  void fail(FailureCause cause) { failAt(cause, offset()); }

  // The next n bytes.
  std::string_view take(std::size_t n) {
    if (n > rest_.size()) {
      fail(FailureCause::kCutShort);
      return {};
    }
    const std::string_view bytes = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return bytes;
  }

  std::uint8_t byte() {
    const std::string_view bytes = take(1);
    return bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]);
  }

  template <ByteOrder O>
  std::uint32_t u32() {
    const std::string_view bytes = take(4);
    return bytes.empty() ? 0 : decode32<O>(bytes.data());
  }

  // Four bytes that must equal `expected`, compared as bytes.
  void tag(std::string_view expected) {
    const std::size_t at = offset();
    const std::string_view bytes = take(4);
    if (!failed() && bytes != expected) failAt(FailureCause::kTag, at);
  }

  // `count`, when that many entries of at least `entrySize` bytes each can be in what is
  // left; otherwise 0, and the stream fails. An announced count is checked before anything
  // is reserved for it.
  std::uint64_t checkedCount(std::uint64_t count, std::size_t entrySize) {
    if (count <= rest_.size() / entrySize) return count;
    fail(FailureCause::kCountTooLarge);
    return 0;
  }

  // The object reads below are for integers `W` and characters `C` bytes wide, in byte
  // order `O`: the reader chooses them once per file, not on every read.

  // An integer, zero-extended.
  template <std::size_t W, ByteOrder O>
  std::uint64_t integerOf() {
    static_assert(W == 4 || W == 8);
    if constexpr (W == 4) {
      return u32<O>();
    } else {
      const std::string_view bytes = take(8);
      return bytes.empty() ? 0 : decode64<O>(bytes.data());
    }
  }

  // A string object: with 1-byte characters its own bytes, with 2-byte ones their UTF-8 text.
  template <std::size_t W, std::size_t C, ByteOrder O>
  std::string_view stringOf() {
    static_assert(C == 1 || C == 2);
    if constexpr (C == 2) {
      return wideStringOf<W, O>();
    } else {
      // Most objects are strings: a whole one is taken at once.
      constexpr std::size_t kHead = 4 + W;
      if (rest_.size() >= kHead && decode32<O>(rest_.data()) == kStringTag) {
        const std::uint64_t length =
            W == 8 ? decode64<O>(rest_.data() + 4) : decode32<O>(rest_.data() + 4);
        if (length <= rest_.size() - kHead) {
          const std::string_view text = rest_.substr(kHead, static_cast<std::size_t>(length));
          rest_.remove_prefix(kHead + static_cast<std::size_t>(length));
          return text;
        }
      }
      failStringObject<O>();
      return {};
    }
  }

  // A string object, or a null object that gives the empty text.
  template <std::size_t W, std::size_t C, ByteOrder O>
  std::string_view stringOrNullOf() {
    if (rest_.size() >= 4 && decode32<O>(rest_.data()) == kNullTag) {
      rest_.remove_prefix(4);
      return {};
    }
    return stringOf<W, C, O>();
  }

  // An integer object.
  template <std::size_t W, ByteOrder O>
  std::uint64_t integerObjectOf() {
    const std::size_t at = offset();
    if (u32<O>() != kIntegerTag) failAt(FailureCause::kObjectKind, at);
    return integerOf<W, O>();
  }

  // A string or an integer object; in a stream of 8-byte floats, also a float object.
  template <std::size_t W, std::size_t C, ByteOrder O>
  Literal literalOf() {
    if (rest_.size() >= 4) {
      const std::uint32_t tag = decode32<O>(rest_.data());
      if (tag == kIntegerTag) return Literal(integerObjectOf<W, O>());
      if (tag == kFloatTag && doubles_) return floatObject<O>();
    }
    if constexpr (C == 2) {
      // Its UTF-8 can be three times as many bytes as its code units: too long a text is
      // refused before any of it is made.
      return Literal(wideStringOf<W, O>(Literal::kMaxTextSize));
    } else {
      const std::size_t at = offset();
      const std::string_view text = stringOf<W, C, O>();
      // Only an 8-byte length can pass what a literal holds.
      if constexpr (W == 8) {
        if (text.size() > Literal::kMaxTextSize) {
          failAt(FailureCause::kLiteralTooLong, at);
          return Literal();
        }
      }
      return Literal(text);
    }
  }

  // The kind of an outer value: an 8-byte stream pads the 4-byte field with whatever
  // followed it in the compiler's memory, so only the 4 bytes written first count, the
  // lower half of the 8-byte integer when little-endian, the upper half when big-endian.
  template <std::size_t W, ByteOrder O>
  std::uint32_t outerKindOf() {
    const std::string_view bytes = take(W);
    return bytes.empty() ? 0 : decode32<O>(bytes.data());
  }

 private:
  // Why the string object at the cursor cannot be taken.
  template <ByteOrder O>
  void failStringObject() {
    if (rest_.size() >= 4 && decode32<O>(rest_.data()) != kStringTag) {
      fail(FailureCause::kObjectKind);
    } else {
      // Its head, or the characters its length announces, run past the end.
      fail(FailureCause::kCutShort);
    }
  }

  // Its length counts code units, so the payload is twice as many bytes; the length is
  // checked against what is left before it is doubled, and before anything is allocated. A
  // UTF-8 text longer than `longest` bytes fails the stream as a literal too long.
  template <std::size_t W, ByteOrder O>
  std::string_view wideStringOf(std::size_t longest = SIZE_MAX) {
    constexpr std::size_t kHead = 4 + W;
    if (rest_.size() >= kHead && decode32<O>(rest_.data()) == kStringTag) {
      const std::uint64_t units =
          W == 8 ? decode64<O>(rest_.data() + 4) : decode32<O>(rest_.data() + 4);
      if (units <= (rest_.size() - kHead) / 2) {
        const std::size_t at = offset();
        const std::string_view payload = rest_.substr(kHead, 2 * static_cast<std::size_t>(units));
        const std::size_t size = utf8SizeOfUtf16<O>(payload);
        if (size > longest) {
          failAt(FailureCause::kLiteralTooLong, at);
          return {};
        }
        rest_.remove_prefix(kHead + payload.size());
        if (size == 0) return {};
        char* const text = static_cast<char*>(textStorage_->allocate(size, 1));
        writeUtf8OfUtf16<O>(payload, text);
        return std::string_view(text, size);
      }
    }
    failStringObject<O>();
    return {};
  }

  template <ByteOrder O>
  Literal floatObject() {
    static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
    rest_.remove_prefix(4);
    const std::string_view bytes = take(8);
    if (bytes.empty()) return Literal();
    const std::uint64_t bits = decode64<O>(bytes.data());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return Literal::floating(value);
  }

  const char* start_;
  std::string_view rest_;
  ReadFailure failure_;
  bool wide_ = false;
  bool doubles_ = false;
  bool wideChars_ = false;
  ByteOrder order_ = ByteOrder::kLittle;
  std::pmr::memory_resource* textStorage_ = nullptr;
};

}  // namespace cnut
