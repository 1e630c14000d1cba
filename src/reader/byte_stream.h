#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "reader/function_prototype.h"
#include "reader/object_value.h"

namespace cnut {

// A read cursor over bytes held in memory or read from a file. A read that runs past the
// end puts the stream into a failed state that stays: every later read fails too.
class ByteStream {
 public:
  // Reads `bytes`, which must outlive the stream. The tables of the prototypes read take
  // their memory from `resource`.
  explicit ByteStream(std::string_view bytes,
                      std::pmr::memory_resource* resource = std::pmr::get_default_resource())
      : window_(bytes), total_(bytes.size()), resource_(resource) {}

  static constexpr std::size_t kDefaultWindowSize = std::size_t{1} << 18;

  // Reads the first `size` bytes of the open file `fd` through a window of at least
  // `windowSize` bytes that is refilled as the reading goes on, so the input is never held
  // whole.
  ByteStream(int fd, std::uint64_t size,
             std::pmr::memory_resource* resource = std::pmr::get_default_resource(),
             std::size_t windowSize = kDefaultWindowSize)
      : total_(size), resource_(resource), fd_(fd), windowSize_(windowSize) {}

  std::pmr::memory_resource* resource() const { return resource_; }

  bool failed() const { return failed_; }
  std::uint64_t remaining() const { return failed_ ? 0 : total_ - windowStart_ - pos_; }

  // Returns the next n bytes, or nothing (and fails the stream) when fewer remain. The
  // bytes stay valid until the next read.
  std::optional<std::string_view> take(std::size_t n) {
    if (failed_ || n > window_.size() - pos_) return takeAfterRefill(n);
    std::string_view bytes = window_.substr(pos_, n);
    pos_ += n;
    return bytes;
  }

  // Marks the stream failed; used when an announced size cannot fit in what is left.
  void fail() {
    failed_ = true;
    // An empty window keeps buffered() from handing out bytes after a failure.
    window_ = std::string_view();
    pos_ = 0;
  }

  // The bytes that can be taken now without a refill; empty once the stream has failed.
  // Lets a reader decode several fields in place and then skip() past them.
  std::string_view buffered() const {
    return std::string_view(window_.data() + pos_, window_.size() - pos_);
  }
  // Moves past n bytes of buffered().
  void skip(std::size_t n) { pos_ += n; }

 private:
  std::optional<std::string_view> takeAfterRefill(std::size_t n);

  std::string_view window_;
  std::size_t pos_ = 0;
  std::uint64_t windowStart_ = 0;  // stream offset of the window's first byte
  std::uint64_t total_;
  std::pmr::memory_resource* resource_;
  int fd_ = -1;
  std::size_t windowSize_ = 0;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  bool failed_ = false;
};

inline std::uint32_t decodeLittleEndian32(const char* bytes) {
  auto b = [bytes](int k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
  };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

// Small and on every path of the reader, so kept inline.
inline std::optional<std::uint32_t> readInt32(ByteStream& in) {
  auto bytes = in.take(4);
  if (!bytes) return std::nullopt;
  return decodeLittleEndian32(bytes->data());
}

inline bool expectTag(ByteStream& in, std::string_view tag) {
  auto bytes = in.take(4);
  // A fixed-length compare, which compilers turn into one load instead of a library call.
  return bytes && tag.size() == 4 && std::memcmp(bytes->data(), tag.data(), 4) == 0;
}

// Takes a string object whole from the buffered bytes. Takes nothing and returns false when
// the next object is not a string or not buffered whole; reading it the ordinary way then
// deals with those cases.
inline bool takeBufferedString(ByteStream& in, std::string_view& text) {
  const std::string_view window = in.buffered();
  if (window.size() < 8 || decodeLittleEndian32(window.data()) != kStringTag) return false;
  const std::uint32_t length = decodeLittleEndian32(window.data() + 4);
  if (length > window.size() - 8) return false;
  text = std::string_view(window.data() + 8, length);
  in.skip(8 + std::size_t{length});
  return true;
}

std::optional<std::uint8_t> readByte(ByteStream& in);
std::optional<bool> readBool(ByteStream& in);

std::optional<ObjectValue> readObject(ByteStream& in);
std::optional<ByteString> readStringObject(ByteStream& in);
std::optional<ByteString> readStringOrNullObject(ByteStream& in);
std::optional<std::uint32_t> readIntegerObject(ByteStream& in);

}  // namespace cnut
