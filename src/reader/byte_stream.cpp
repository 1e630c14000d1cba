#include "reader/byte_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace cnut {

std::optional<std::string_view> ByteStream::takeAfterRefill(std::size_t n) {
  if (failed_ || fd_ < 0 || n > remaining()) {
    fail();
    return std::nullopt;
  }
  const std::size_t kept = window_.size() - pos_;
  const std::size_t wanted = std::max(n, windowSize_);
  // The bytes not yet taken move to the front; before the first fill there are none and the
  // window has no storage at all.
  if (wanted > capacity_) {
    auto larger = std::unique_ptr<char[]>(new char[wanted]);
    if (kept > 0) std::memcpy(larger.get(), window_.data() + pos_, kept);
    buffer_ = std::move(larger);
    capacity_ = wanted;
  } else if (kept > 0) {
    std::memmove(buffer_.get(), window_.data() + pos_, kept);
  }
  windowStart_ += pos_;
  pos_ = 0;
  const std::uint64_t unread = total_ - windowStart_ - kept;
  const std::size_t target =
      kept + static_cast<std::size_t>(std::min<std::uint64_t>(unread, capacity_ - kept));
  std::size_t filled = kept;
  while (filled < target) {
    const ssize_t got = ::read(fd_, buffer_.get() + filled, target - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the file shrank or cannot be read: what is missing fails below
    filled += static_cast<std::size_t>(got);
  }
  window_ = std::string_view(buffer_.get(), filled);
  if (filled < n) {
    total_ = windowStart_ + filled;
    fail();
    return std::nullopt;
  }
  if (filled < target) total_ = windowStart_ + filled;
  return take(n);
}

std::optional<std::uint8_t> readByte(ByteStream& in) {
  auto bytes = in.take(1);
  if (!bytes) return std::nullopt;
  return static_cast<std::uint8_t>((*bytes)[0]);
}

std::optional<bool> readBool(ByteStream& in) {
  auto byte = readByte(in);
  if (!byte) return std::nullopt;
  return *byte != 0;
}

std::optional<ObjectValue> readObject(ByteStream& in) {
  auto tag = readInt32(in);
  if (!tag) return std::nullopt;
  switch (*tag) {
    case kStringTag: {
      auto length = readInt32(in);
      if (!length) return std::nullopt;
      // A length longer than the rest of the input fails here, before any storage is taken.
      auto text = in.take(*length);
      if (!text) return std::nullopt;
      return ObjectValue{*text};
    }
    case kIntegerTag: {
      auto value = readInt32(in);
      if (!value) return std::nullopt;
      return ObjectValue{*value};
    }
    case kNullTag: return ObjectValue{NullObject{}};
    default: return std::nullopt;
  }
}

std::optional<ByteString> readStringObject(ByteStream& in) {
  std::string_view buffered;
  if (takeBufferedString(in, buffered)) return ByteString(buffered, in.resource());
  auto object = readObject(in);
  if (!object) return std::nullopt;
  if (auto* text = std::get_if<std::string_view>(&*object)) {
    return ByteString(*text, in.resource());
  }
  return std::nullopt;
}

std::optional<ByteString> readStringOrNullObject(ByteStream& in) {
  std::string_view buffered;
  if (takeBufferedString(in, buffered)) return ByteString(buffered, in.resource());
  auto object = readObject(in);
  if (!object) return std::nullopt;
  if (auto* text = std::get_if<std::string_view>(&*object)) {
    return ByteString(*text, in.resource());
  }
  if (std::holds_alternative<NullObject>(*object)) return ByteString(in.resource());
  return std::nullopt;
}

std::optional<std::uint32_t> readIntegerObject(ByteStream& in) {
  auto object = readObject(in);
  if (!object) return std::nullopt;
  if (auto* value = std::get_if<std::uint32_t>(&*object)) return *value;
  return std::nullopt;
}

}  // namespace cnut
