#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "reader/function_prototype.h"
#include "reader/object_value.h"

namespace cnut {

// A read cursor over bytes held in memory. A read that runs past the end puts the stream
// into a failed state that stays: every later read fails too.
class ByteStream {
 public:
  // What is read is stored with memory from `resource`; the bytes must outlive the stream.
  explicit ByteStream(std::string_view bytes,
                      std::pmr::memory_resource* resource = std::pmr::get_default_resource())
      : data_(bytes), resource_(resource) {}

  std::pmr::memory_resource* resource() const { return resource_; }

  bool failed() const { return failed_; }
  std::size_t remaining() const { return failed_ ? 0 : data_.size() - pos_; }

  // Returns the next n bytes, or nothing (and fails the stream) when fewer remain.
  std::optional<std::string_view> take(std::size_t n) {
    if (failed_ || n > data_.size() - pos_) {
      failed_ = true;
      return std::nullopt;
    }
    std::string_view bytes = data_.substr(pos_, n);
    pos_ += n;
    return bytes;
  }

  // Marks the stream failed; used when an announced size cannot fit in what is left.
  void fail() { failed_ = true; }

 private:
  std::string_view data_;
  std::pmr::memory_resource* resource_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

std::uint32_t decodeLittleEndian32(const char* bytes);

std::optional<std::uint32_t> readInt32(ByteStream& in);
std::optional<std::uint8_t> readByte(ByteStream& in);
std::optional<bool> readBool(ByteStream& in);
bool expectTag(ByteStream& in, std::string_view tag);

std::optional<ObjectValue> readObject(ByteStream& in);
std::optional<ByteString> readStringObject(ByteStream& in);
std::optional<ByteString> readStringOrNullObject(ByteStream& in);
std::optional<std::uint32_t> readIntegerObject(ByteStream& in);

}  // namespace cnut
