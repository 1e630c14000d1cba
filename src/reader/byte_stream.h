#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "reader/function_prototype.h"
#include "reader/object_value.h"

namespace cnut {

// A read cursor over bytes held in memory. Every way a read can go wrong (too few bytes, a
// wrong tag, an object of the wrong kind) puts the stream into a failed state that stays:
// the read gives zero or an empty text, and so does every later read. What is read refers
// to the bytes, which must outlive it.
class ByteStream {
 public:
  explicit ByteStream(std::string_view bytes) : rest_(bytes) {}

  // What the header announces: integers of 4 or 8 bytes, and whether floats are 8 bytes,
  // which makes float constants objects of the literal table.
  void setWidths(bool wideIntegers, bool doubleFloats) {
    wide_ = wideIntegers;
    doubles_ = doubleFloats;
  }
  std::size_t integerSize() const { return wide_ ? 8 : 4; }

  bool failed() const { return failed_; }
  std::size_t remaining() const { return rest_.size(); }

  void fail() {
    failed_ = true;
    rest_ = std::string_view();
  }

  // The next n bytes.
  std::string_view take(std::size_t n) {
    if (n > rest_.size()) {
      fail();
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

  std::uint32_t u32() {
    const std::string_view bytes = take(4);
    return bytes.empty() ? 0 : decodeLittleEndian32(bytes.data());
  }

  // Four bytes that must equal `expected`, compared as bytes.
  void tag(std::string_view expected) {
    if (take(4) != expected) fail();
  }

  // Whether `count` entries of at least `entrySize` bytes each can be in what is left; an
  // announced count is checked before anything is reserved for it.
  bool fits(std::uint64_t count, std::size_t entrySize) {
    if (count <= rest_.size() / entrySize) return true;
    fail();
    return false;
  }

  // The object reads below come twice: for integers `W` bytes wide, which the reader's
  // loaders use, and for the stream's width, which chooses one of them on every read (for
  // reading single objects, where nothing is gained by choosing once).

  // An integer, zero-extended.
  template <std::size_t W>
  std::uint64_t integerOf() {
    static_assert(W == 4 || W == 8);
    if constexpr (W == 4) {
      return u32();
    } else {
      const std::string_view bytes = take(8);
      return bytes.empty() ? 0 : decodeLittleEndian64(bytes.data());
    }
  }

  // A string object.
  template <std::size_t W>
  std::string_view stringOf() {
    // Most objects are strings: a whole one is taken at once.
    constexpr std::size_t kHead = 4 + W;
    if (rest_.size() >= kHead && decodeLittleEndian32(rest_.data()) == kStringTag) {
      const std::uint64_t length =
          W == 8 ? decodeLittleEndian64(rest_.data() + 4) : decodeLittleEndian32(rest_.data() + 4);
      if (length <= rest_.size() - kHead) {
        const std::string_view text = rest_.substr(kHead, static_cast<std::size_t>(length));
        rest_.remove_prefix(kHead + static_cast<std::size_t>(length));
        return text;
      }
    }
    fail();
    return {};
  }

  // A string object, or a null object that gives the empty text.
  template <std::size_t W>
  std::string_view stringOrNullOf() {
    if (rest_.size() >= 4 && decodeLittleEndian32(rest_.data()) == kNullTag) {
      rest_.remove_prefix(4);
      return {};
    }
    return stringOf<W>();
  }

  // An integer object.
  template <std::size_t W>
  std::uint64_t integerObjectOf() {
    if (u32() != kIntegerTag) fail();
    return integerOf<W>();
  }

  // A string or an integer object; in a stream of 8-byte floats, also a float object.
  template <std::size_t W>
  Literal literalOf() {
    if (rest_.size() >= 4) {
      const std::uint32_t tag = decodeLittleEndian32(rest_.data());
      if (tag == kIntegerTag) return Literal(integerObjectOf<W>());
      if (tag == kFloatTag && doubles_) return floatObject();
    }
    return Literal(stringOf<W>());
  }

  // The kind of an outer value: an 8-byte stream pads the 4-byte field with whatever
  // followed it in the compiler's memory, so only the lower half counts.
  template <std::size_t W>
  std::uint32_t outerKindOf() {
    const std::string_view bytes = take(W);
    return bytes.empty() ? 0 : decodeLittleEndian32(bytes.data());
  }

  std::string_view string() { return wide_ ? stringOf<8>() : stringOf<4>(); }
  std::string_view stringOrNull() { return wide_ ? stringOrNullOf<8>() : stringOrNullOf<4>(); }
  std::uint64_t integerObject() { return wide_ ? integerObjectOf<8>() : integerObjectOf<4>(); }
  Literal literal() { return wide_ ? literalOf<8>() : literalOf<4>(); }

 private:
  Literal floatObject() {
    static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
    rest_.remove_prefix(4);
    const std::string_view bytes = take(8);
    if (bytes.empty()) return Literal();
    const std::uint64_t bits = decodeLittleEndian64(bytes.data());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return Literal::floating(value);
  }

  std::string_view rest_;
  bool failed_ = false;
  bool wide_ = false;
  bool doubles_ = false;
};

}  // namespace cnut
