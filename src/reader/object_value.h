#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

namespace cnut {

struct NullObject {
  bool operator==(const NullObject&) const { return true; }
};

// A tagged object of the closure stream: null, byte string or unsigned 32-bit integer.
// A string refers to the bytes of the stream it was read from.
using ObjectValue = std::variant<NullObject, std::string_view, std::uint32_t>;

// Type tags as the stream stores them.
inline constexpr std::uint32_t kNullTag = 0x01000001;
inline constexpr std::uint32_t kIntegerTag = 0x05000002;
inline constexpr std::uint32_t kStringTag = 0x08000010;

}  // namespace cnut
