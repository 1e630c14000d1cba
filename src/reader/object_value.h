#pragma once

#include <cstdint>

namespace cnut {

// Kind tags of the stream's objects.
inline constexpr std::uint32_t kNullTag = 0x01000001;
inline constexpr std::uint32_t kIntegerTag = 0x05000002;
inline constexpr std::uint32_t kStringTag = 0x08000010;
inline constexpr std::uint32_t kFloatTag = 0x05000004;

}  // namespace cnut
