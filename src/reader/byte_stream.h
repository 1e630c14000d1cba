#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "reader/function_prototype.h"
#include "reader/object_value.h"
#include "reader/tree_storage.h"

namespace cnut {

// A read cursor over bytes held in memory. A read that runs past the end puts the stream
// into a failed state that stays: every later read fails too. What is read refers to the
// bytes, which must outlive it.
class ByteStream {
 public:
  // Tables of the prototypes read go to `storage` when one is given; otherwise each table
  // holds its own records.
  explicit ByteStream(std::string_view bytes, TreeStorage* storage = nullptr)
      : rest_(bytes), storage_(storage) {}

  TreeStorage* storage() const { return storage_; }

  bool failed() const { return failed_; }
  std::size_t remaining() const { return rest_.size(); }

  // Returns the next n bytes, or nothing (and fails the stream) when fewer remain.
  std::optional<std::string_view> take(std::size_t n) {
    if (n > rest_.size()) {
      fail();
      return std::nullopt;
    }
    const std::string_view bytes = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return bytes;
  }

  // A whole string object at the front, taken; nothing, and nothing taken, when the front
  // holds anything else.
  std::optional<std::string_view> takeString() {
    if (rest_.size() < 8 || decodeLittleEndian32(rest_.data()) != kStringTag) return std::nullopt;
    const std::uint32_t length = decodeLittleEndian32(rest_.data() + 4);
    if (length > rest_.size() - 8) return std::nullopt;
    const std::string_view text = rest_.substr(8, length);
    rest_.remove_prefix(8 + std::size_t{length});
    return text;
  }

  // Marks the stream failed; used when an announced size cannot fit in what is left.
  void fail() {
    failed_ = true;
    rest_ = std::string_view();
  }

 private:
  std::string_view rest_;
  TreeStorage* storage_;
  bool failed_ = false;
};

inline std::optional<std::uint32_t> readInt32(ByteStream& in) {
  auto bytes = in.take(4);
  if (!bytes) return std::nullopt;
  return decodeLittleEndian32(bytes->data());
}

inline bool expectTag(ByteStream& in, std::string_view tag) {
  auto bytes = in.take(4);
  return bytes && *bytes == tag;
}

std::optional<std::uint8_t> readByte(ByteStream& in);
std::optional<bool> readBool(ByteStream& in);

std::optional<ObjectValue> readObject(ByteStream& in);
std::optional<std::uint32_t> readIntegerObject(ByteStream& in);

// The readers below take a whole string object inline, since most objects are one; any
// other object, or a cut one, is read in full by the *InFull forms, which nothing inline
// has consumed from.
std::optional<std::string_view> readStringObjectInFull(ByteStream& in);
std::optional<std::string_view> readStringOrNullObjectInFull(ByteStream& in);
std::optional<Literal> readLiteralObjectInFull(ByteStream& in);

inline std::optional<std::string_view> readStringObject(ByteStream& in) {
  if (auto text = in.takeString()) return *text;
  return readStringObjectInFull(in);
}

// A null object gives the empty string.
inline std::optional<std::string_view> readStringOrNullObject(ByteStream& in) {
  if (auto text = in.takeString()) return *text;
  return readStringOrNullObjectInFull(in);
}

// A string or an integer object.
inline std::optional<Literal> readLiteralObject(ByteStream& in) {
  if (auto text = in.takeString()) return Literal{*text};
  return readLiteralObjectInFull(in);
}

}  // namespace cnut
