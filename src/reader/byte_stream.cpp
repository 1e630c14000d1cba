#include "reader/byte_stream.h"

#include <variant>

namespace cnut {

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
      // A length longer than the rest of the input fails here, before anything is kept.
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

std::optional<std::string_view> readStringObjectInFull(ByteStream& in) {
  auto object = readObject(in);
  if (!object) return std::nullopt;
  if (auto* text = std::get_if<std::string_view>(&*object)) return *text;
  return std::nullopt;
}

std::optional<std::string_view> readStringOrNullObjectInFull(ByteStream& in) {
  auto object = readObject(in);
  if (!object) return std::nullopt;
  if (auto* text = std::get_if<std::string_view>(&*object)) return *text;
  if (std::holds_alternative<NullObject>(*object)) return std::string_view();
  return std::nullopt;
}

std::optional<std::uint32_t> readIntegerObject(ByteStream& in) {
  auto object = readObject(in);
  if (!object) return std::nullopt;
  if (auto* value = std::get_if<std::uint32_t>(&*object)) return *value;
  return std::nullopt;
}

std::optional<Literal> readLiteralObjectInFull(ByteStream& in) {
  auto object = readObject(in);
  if (!object) return std::nullopt;
  if (auto* text = std::get_if<std::string_view>(&*object)) return Literal{*text};
  if (auto* value = std::get_if<std::uint32_t>(&*object)) return Literal{*value};
  return std::nullopt;
}

}  // namespace cnut
