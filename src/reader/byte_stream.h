#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/byte_order.h"
#include "reader/function_prototype.h"
#include "reader/tree_storage.h"

namespace cnut {

// Kind tags of the stream's objects.
inline constexpr std::uint32_t kNullTag = 0x01000001;
inline constexpr std::uint32_t kIntegerTag = 0x05000002;
inline constexpr std::uint32_t kStringTag = 0x08000010;
inline constexpr std::uint32_t kFloatTag = 0x05000004;

// The section and tail tags, 4-byte integers whose letters read "TRAP" and "LIAT" in a
// little-endian stream.
inline constexpr std::uint32_t kPartTag = 0x50415254;
inline constexpr std::uint32_t kTailTag = 0x5441494C;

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

// What a header announces, in bytes, and the order of every multi-byte value after it.
struct StreamFormat {
  std::uint32_t charSize = 1;
  std::uint32_t integerSize = 4;
  std::uint32_t floatSize = 4;
  ByteOrder order = ByteOrder::kLittle;
};

// A read cursor over bytes held in memory, in the format its header announced. Every way a
// read can go wrong puts the stream into a failed state that stays: the read gives zero or
// an empty text, and so does every later read; the first failure's cause is kept. What is
// read refers to the bytes, which must outlive it; a string of 2-byte characters refers to
// its UTF-8 text, made in the storage given by `setTextStorage`.
class ByteStream {
 public:
  explicit ByteStream(std::string_view bytes)
      : start_(bytes.data()), next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  // Integers of 4 or 8 bytes; floats of 8 bytes make float constants objects of the literal
  // table; characters of 2 bytes are UTF-16 code units, as a Windows Unicode build writes
  // them.
  void setFormat(const StreamFormat& format) {
    integerSize_ = format.integerSize == 8 ? 8 : 4;
    charSize_ = format.charSize == 2 ? 2 : 1;
    doubles_ = format.floatSize == 8;
    order_ = format.order;
  }
  std::size_t integerSize() const { return integerSize_; }
  std::size_t charSize() const { return charSize_; }
  ByteOrder byteOrder() const { return order_; }

  // Where the UTF-8 texts of 2-byte strings are made; they are never given back to it.
  void setTextStorage(TreeStorage& storage) { textStorage_ = &storage; }

  bool failed() const { return failure_.cause != FailureCause::kNone; }
  const ReadFailure& failure() const { return failure_; }
  // Bytes read so far.
  std::size_t offset() const { return static_cast<std::size_t>(next_ - start_); }

  // Fails the stream for `cause` at `offset`, unless it failed already.
  void failAt(FailureCause cause, std::size_t offset);
  void fail(FailureCause cause) { failAt(cause, offset()); }

  // The next n bytes.
  std::string_view take(std::size_t n) {
    if (n > left()) {
      fail(FailureCause::kCutShort);
      return {};
    }
    const char* const at = next_;
    next_ += n;
    return std::string_view(at, n);
  }

  std::uint8_t byte() {
    const std::string_view bytes = take(1);
    return bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]);
  }

  // An integer of the stream's width, zero-extended.
  std::uint64_t integer() {
    const std::size_t w = integerSize_;
    if (w > left()) {
      fail(FailureCause::kCutShort);
      return 0;
    }
    const char* const at = next_;
    next_ += w;
    return decodeInteger(at, w, order_);
  }

  // `count` integers into `values`: checked against what is left once when they are all
  // there, one by one when not, so that the failure is where the bytes end.
  void integers(std::uint64_t* values, std::size_t count) {
    if (count * integerSize_ <= left()) {
      decodeIntegers(next_, count, integerSize_, order_, values);
      next_ += count * integerSize_;
    } else {
      for (std::size_t k = 0; k < count; ++k) values[k] = integer();
    }
  }

  // A tag: a 4-byte integer that must equal `expected`, so that its letters come in the
  // stream's order ("TRAP" for kPartTag when little-endian, "PART" when big-endian).
  void tag(std::uint32_t expected) {
    if (left() >= 4 && decode32(next_, order_) == expected) {
      next_ += 4;
    } else {
      fail(left() >= 4 ? FailureCause::kTag : FailureCause::kCutShort);
    }
  }

  // `count`, when that many entries of at least `entrySize` bytes each can be in what is
  // left after the promised bytes; otherwise 0, and the stream fails. An announced count is
  // checked before anything is reserved for it.
  std::uint64_t checkedCount(std::uint64_t count, std::size_t entrySize) {
    const std::size_t free = left() > promised_ ? left() - promised_ : 0;
    if (count <= free / entrySize) return count;
    fail(FailureCause::kCountTooLarge);
    return 0;
  }

  // The fewest bytes that entries of open tables, still to be read, take: a count read in
  // the meantime cannot claim them too, so that every record made stands for bytes of its
  // own, and the tree stays a small multiple of the input whatever the tables announce.
  void promise(std::size_t bytes) { promised_ += bytes; }
  void takeBack(std::size_t bytes) { promised_ -= bytes; }

  // A string object: with 1-byte characters its own bytes, with 2-byte ones their UTF-8 text.
  // A text longer than `longest` bytes fails the stream as a literal too long.
  std::string_view stringObject(std::size_t longest = SIZE_MAX) {
    std::uint64_t length;
    if (nextStringLength(length)) return stringText(length, longest);
    failNotAString();
    return {};
  }

  // A string object, or a null object that gives the empty text.
  std::string_view stringOrNullObject() {
    if (nextKindIs(kNullTag)) {
      next_ += 4;
      return {};
    }
    return stringObject();
  }

  std::uint64_t integerObject() {
    if (left() >= 4 && !nextKindIs(kIntegerTag)) {
      fail(FailureCause::kObjectKind);
      return 0;
    }
    take(4);
    return integer();
  }

  // A string or an integer object; in a stream of 8-byte floats, also a float object.
  Literal literal() {
    // Only an 8-byte length, or the UTF-8 of 2-byte characters, which can be three times as
    // many bytes as its code units, can pass what a literal holds.
    std::uint64_t length;
    if (nextStringLength(length)) return Literal(stringText(length, Literal::kMaxTextSize));
    if (nextKindIs(kIntegerTag)) return Literal(integerObject());
    if (doubles_ && nextKindIs(kFloatTag)) return floatObject();
    failNotAString();
    return Literal();
  }

  // The kind of an outer value: an 8-byte stream pads the 4-byte field with whatever
  // followed it in the compiler's memory, so only the 4 bytes written first count, the
  // lower half of the 8-byte integer when little-endian, the upper half when big-endian.
  std::uint32_t outerKind() {
    const std::string_view bytes = take(integerSize_);
    return bytes.empty() ? 0 : decode32(bytes.data(), order_);
  }

 private:
  std::size_t left() const { return static_cast<std::size_t>(end_ - next_); }

  // Whether the next object is of kind `kind`; it stays unread.
  bool nextKindIs(std::uint32_t kind) const {
    return left() >= 4 && decode32(next_, order_) == kind;
  }

  // The length in the head of a string object, when one comes next whole; it stays unread.
  bool nextStringLength(std::uint64_t& length) const {
    if (left() < 4 + integerSize_ || !nextKindIs(kStringTag)) return false;
    length = decodeInteger(next_ + 4, integerSize_, order_);
    return true;
  }

  // The text of the string object that comes next, whose head gives `length`. Most are of
  // 1-byte characters, whole and no longer than `longest`: their own bytes.
  std::string_view stringText(std::uint64_t length, std::size_t longest) {
    const std::size_t head = 4 + integerSize_;
    if (charSize_ != 1 || length > left() - head || length > longest) {
      return otherStringText(length, longest);
    }
    const std::string_view text(next_ + head, static_cast<std::size_t>(length));
    next_ += head + text.size();
    return text;
  }

  // The text of a string of 2-byte characters, or the failure of one that cannot be taken.
  std::string_view otherStringText(std::uint64_t length, std::size_t longest);
  // Fails the stream where an object that is not a whole string head stands.
  void failNotAString();
  Literal floatObject();

  const char* start_;
  const char* next_;  // the first byte not read
  const char* end_;
  std::size_t promised_ = 0;
  ReadFailure failure_;
  std::size_t integerSize_ = 4;
  std::size_t charSize_ = 1;
  bool doubles_ = false;
  ByteOrder order_ = ByteOrder::kLittle;
  TreeStorage* textStorage_ = nullptr;
};

}  // namespace cnut
