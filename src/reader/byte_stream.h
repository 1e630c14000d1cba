#pragma once

#include <cstddef>
#include <cstdint>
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

  // A string object.
  std::string_view string() {
    // Most objects are strings: a whole one is taken at once.
    if (rest_.size() >= 8 && decodeLittleEndian32(rest_.data()) == kStringTag) {
      const std::uint32_t length = decodeLittleEndian32(rest_.data() + 4);
      if (length <= rest_.size() - 8) {
        const std::string_view text = rest_.substr(8, length);
        rest_.remove_prefix(8 + std::size_t{length});
        return text;
      }
    }
    fail();
    return {};
  }

  // A string object, or a null object that gives the empty text.
  std::string_view stringOrNull() {
    if (rest_.size() >= 4 && decodeLittleEndian32(rest_.data()) == kNullTag) {
      rest_.remove_prefix(4);
      return {};
    }
    return string();
  }

  // An integer object.
  std::uint32_t integerObject() {
    if (u32() != kIntegerTag) fail();
    return u32();
  }

  // A string or an integer object.
  Literal literal() {
    if (rest_.size() >= 4 && decodeLittleEndian32(rest_.data()) == kIntegerTag) {
      return Literal(integerObject());
    }
    return Literal(string());
  }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace cnut
