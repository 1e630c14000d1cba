#pragma once

// Builds closure-stream bytes from prototypes described in test code, so tests never
// depend on opaque binary files.

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "reader/byte_stream.h"
#include "reader/function_prototype.h"
#include "support/prototype_description.h"

namespace cnut::testing {

// What a build of the compiler writes in the header: the sizes of an integer, of a float and
// of a character, and the byte order of the machine it ran on. Integers of the stream take
// the integer size; floats of 8 bytes are float objects; with 2-byte characters a string is
// UTF-16 code units, counted in units. Every multi-byte value is in the machine's order.
struct Widths {
  std::uint32_t integer = 4;
  std::uint32_t floating = 4;
  std::uint32_t character = 1;
  ByteOrder order = ByteOrder::kLittle;
};

// The UTF-16 code units of UTF-8 text, read the other way round from the reader's rules: a
// 4-byte sequence is a pair of surrogates, and a 3-byte sequence of a surrogate's value is
// that surrogate alone. Anything else that is not UTF-8 cannot be written in 2-byte
// characters and throws.
inline std::u16string utf16Of(std::string_view text) {
  std::u16string units;
  auto byteAt = [&text](std::size_t k) -> std::uint32_t {
    if (k >= text.size()) throw std::invalid_argument("UTF-8 sequence cut short");
    return static_cast<unsigned char>(text[k]);
  };
  auto continuation = [&byteAt](std::size_t k) {
    const std::uint32_t b = byteAt(k);
    if ((b & 0xC0) != 0x80) throw std::invalid_argument("not a UTF-8 continuation byte");
    return b & 0x3F;
  };
  for (std::size_t k = 0; k < text.size();) {
    const std::uint32_t lead = byteAt(k);
    std::uint32_t point;
    if (lead < 0x80) {
      point = lead;
      k += 1;
    } else if ((lead & 0xE0) == 0xC0) {
      point = (lead & 0x1F) << 6 | continuation(k + 1);
      k += 2;
    } else if ((lead & 0xF0) == 0xE0) {
      point = (lead & 0x0F) << 12 | continuation(k + 1) << 6 | continuation(k + 2);
      k += 3;
    } else if ((lead & 0xF8) == 0xF0) {
      point = (lead & 0x07) << 18 | continuation(k + 1) << 12 | continuation(k + 2) << 6 |
              continuation(k + 3);
      k += 4;
    } else {
      throw std::invalid_argument("not a UTF-8 lead byte");
    }
    if (point >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(point);
    }
  }
  return units;
}

// A byte writer with the stream's building blocks, in the byte order of its widths.
class ByteWriter {
 public:
  explicit ByteWriter(Widths widths = {}) : widths_(widths) {}

  const Widths& widths() const { return widths_; }
  bool bigEndian() const { return widths_.order == ByteOrder::kBig; }
  // `size` bytes of `value`, in the stream's order.
  ByteWriter& ordered(std::uint64_t value, int size) {
    for (int k = 0; k < size; ++k) {
      const int shift = 8 * (bigEndian() ? size - 1 - k : k);
      bytes_ += static_cast<char>((value >> shift) & 0xFF);
    }
    return *this;
  }
  ByteWriter& u32(std::uint32_t value) { return ordered(value, 4); }
  ByteWriter& u64(std::uint64_t value) { return ordered(value, 8); }
  // An integer of the stream, as wide as the header says.
  ByteWriter& integer(std::uint64_t value) {
    if (widths_.integer == 8) return u64(value);
    if (value > 0xFFFFFFFFu) throw std::invalid_argument("value past 32 bits in a 4-byte stream");
    return u32(static_cast<std::uint32_t>(value));
  }
  ByteWriter& byte(std::uint8_t value) {
    bytes_ += static_cast<char>(value);
    return *this;
  }
  ByteWriter& raw(std::string_view text) {
    bytes_.append(text);
    return *this;
  }
  // Tags are 4-byte integers, their bytes in the stream's order.
  ByteWriter& part() { return raw(bigEndian() ? "PART" : "TRAP"); }
  ByteWriter& nullObject() { return u32(kNullTag); }
  ByteWriter& integerObject(std::uint64_t value) { return u32(kIntegerTag).integer(value); }
  // With 2-byte characters, `text` is UTF-8 and goes in as its code units.
  ByteWriter& stringObject(std::string_view text) {
    if (widths_.character == 2) return codeUnitsObject(utf16Of(text));
    return u32(kStringTag).integer(text.size()).raw(text);
  }
  // A string object of 2-byte characters holding exactly `units`.
  ByteWriter& codeUnitsObject(std::u16string_view units) {
    u32(kStringTag).integer(units.size());
    return codeUnits(units);
  }
  // Code units in the stream's order, without an object around them.
  ByteWriter& codeUnits(std::u16string_view units) {
    for (const char16_t unit : units) ordered(unit, 2);
    return *this;
  }
  // A float object holds an IEEE double, whatever the header says.
  ByteWriter& floatObject(double value) {
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof value);
    __builtin_memcpy(&bits, &value, sizeof bits);
    return u32(kFloatTag).u64(bits);
  }
  ByteWriter& literalObject(const LiteralValue& literal) {
    switch (literal.kind) {
      case Literal::Kind::kText: return stringObject(literal.text);
      case Literal::Kind::kInteger: return integerObject(literal.integer);
      case Literal::Kind::kFloat: break;
    }
    return floatObject(literal.real);
  }
  // The 4-byte kind of an outer value, padded to the integer size with `padding`: written as
  // the compiler does, the kind first, so the padding is the upper half of an 8-byte
  // little-endian integer and the lower half of a big-endian one.
  ByteWriter& outerKind(std::uint32_t kind, std::uint32_t padding = 0) {
    u32(kind);
    if (widths_.integer != 8) return *this;
    paddings_.push_back(bytes_.size());
    return u32(padding);
  }
  // Empty names are stored as null objects, as the compiler does for unnamed functions.
  ByteWriter& nameObject(std::string_view text) {
    return text.empty() ? nullObject() : stringObject(text);
  }
  ByteWriter& instruction(const Instruction& ins) {
    return u32(ins.arg1).byte(ins.op).byte(ins.arg0).byte(ins.arg2).byte(ins.arg3);
  }
  ByteWriter& header() {
    return byte(0xFA)
        .byte(0xFA)
        .raw(bigEndian() ? "SQIR" : "RIQS")
        .u32(widths_.character)
        .u32(widths_.integer)
        .u32(widths_.floating);
  }
  ByteWriter& tail() { return raw(bigEndian() ? "TAIL" : "LIAT"); }

  ByteWriter& prototype(const PrototypeDescription& p) {
    prototypeUpToNested(p, p.functions.size());
    for (const auto& nested : p.functions) prototype(nested);
    return prototypeEnd(p);
  }
  // A prototype in two halves, for a caller that writes the nested functions between them
  // (already encoded, or more than it could hold at once): everything before them, announcing
  // `nestedCount` of them whatever `p.functions` holds, then what follows them.
  ByteWriter& prototypeUpToNested(const PrototypeDescription& p, std::size_t nestedCount) {
    part().nameObject(p.sourceName).nameObject(p.name);
    part();
    for (std::size_t count : {p.literals.size(), p.parameterList.size(), p.outerValues.size(),
                              p.localVarInfoList.size(), p.lineInfos.size(), p.defaultParams.size(),
                              p.instructions.size(), nestedCount}) {
      integer(count);
    }
    part();
    for (const auto& literal : p.literals) literalObject(literal);
    part();
    for (const auto& parameter : p.parameterList) stringObject(parameter);
    part();
    for (const auto& outer : p.outerValues) {
      outerKind(outer.kind).integerObject(outer.source).stringObject(outer.name);
    }
    part();
    for (const auto& local : p.localVarInfoList) {
      stringObject(local.name).integer(local.stackPos).integer(local.startOp).integer(local.endOp);
    }
    part();
    for (const auto& line : p.lineInfos) integer(line.line).integer(line.opIndex);
    part();
    for (auto slot : p.defaultParams) integer(slot);
    part();
    for (const auto& ins : p.instructions) instruction(ins);
    return part();
  }
  ByteWriter& prototypeEnd(const PrototypeDescription& p) {
    return integer(p.stackSize).byte(p.generator ? 1 : 0).integer(p.varParamCount);
  }

  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }
  // Where the 4-byte paddings of outer kinds were written, which the reader does not keep.
  const std::vector<std::size_t>& paddings() const { return paddings_; }

 private:
  Widths widths_;
  std::string bytes_;
  std::vector<std::size_t> paddings_;
};

inline std::string encodePrototype(const PrototypeDescription& p, Widths widths = {}) {
  return ByteWriter(widths).prototype(p).take();
}

// A whole compiled script file around `root`.
inline std::string encodeClosureFile(const PrototypeDescription& root, Widths widths = {}) {
  return ByteWriter(widths).header().prototype(root).tail().take();
}

namespace detail {
inline bool needsWideIntegers(const PrototypeDescription& p) {
  constexpr std::uint64_t kNarrowMax = 0xFFFFFFFFu;
  auto wide = [](std::uint64_t value) { return value > kNarrowMax; };
  for (const auto& literal : p.literals) {
    if (literal.kind == Literal::Kind::kInteger && wide(literal.integer)) return true;
  }
  for (const auto& outer : p.outerValues) {
    if (wide(outer.source)) return true;
  }
  for (const auto& local : p.localVarInfoList) {
    if (wide(local.stackPos) || wide(local.startOp) || wide(local.endOp)) return true;
  }
  for (const auto& line : p.lineInfos) {
    if (wide(line.line) || wide(line.opIndex)) return true;
  }
  for (std::uint64_t slot : p.defaultParams) {
    if (wide(slot)) return true;
  }
  for (const auto& nested : p.functions) {
    if (needsWideIntegers(nested)) return true;
  }
  return wide(p.stackSize) || wide(p.varParamCount);
}

inline bool needsDoubleFloats(const PrototypeDescription& p) {
  for (const auto& literal : p.literals) {
    if (literal.kind == Literal::Kind::kFloat) return true;
  }
  for (const auto& nested : p.functions) {
    if (needsDoubleFloats(nested)) return true;
  }
  return false;
}
}  // namespace detail

// The narrowest build that can hold `p`: 8-byte integers only for a value past 32 bits,
// 8-byte floats only for a float literal, 1-byte characters.
inline Widths widthsFor(const PrototypeDescription& p) {
  Widths widths;
  if (detail::needsWideIntegers(p)) widths.integer = 8;
  if (detail::needsDoubleFloats(p)) widths.floating = 8;
  return widths;
}

inline Instruction op(std::uint8_t code, std::uint8_t arg0 = 0, std::uint32_t arg1 = 0,
                      std::uint8_t arg2 = 0, std::uint8_t arg3 = 0) {
  return Instruction{arg1, code, arg0, arg2, arg3};
}

// The 32 bits of a single-precision value, as the float-carrying opcodes hold it.
inline std::uint32_t floatBits(float value) {
  std::uint32_t bits;
  static_assert(sizeof bits == sizeof value);
  __builtin_memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace cnut::testing
