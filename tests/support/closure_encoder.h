#pragma once

// Builds closure-stream bytes from prototypes described in test code, so tests never
// depend on opaque binary files.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "reader/function_prototype.h"
#include "reader/object_value.h"

namespace cnut::testing {

// What a build of the compiler writes in the header: the sizes of an integer and of a float.
// Integers of the stream take the integer size; floats of 8 bytes are float objects.
struct Widths {
  std::uint32_t integer = 4;
  std::uint32_t floating = 4;
};

// Little-endian byte writer with the stream's building blocks.
class ByteWriter {
 public:
  explicit ByteWriter(Widths widths = {}) : widths_(widths) {}

  const Widths& widths() const { return widths_; }
  ByteWriter& u32(std::uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes_ += static_cast<char>((value >> (8 * k)) & 0xFF);
    return *this;
  }
  ByteWriter& u64(std::uint64_t value) {
    for (int k = 0; k < 8; ++k) bytes_ += static_cast<char>((value >> (8 * k)) & 0xFF);
    return *this;
  }
  // An integer of the stream, as wide as the header says.
  ByteWriter& integer(std::uint64_t value) {
    return widths_.integer == 8 ? u64(value) : u32(static_cast<std::uint32_t>(value));
  }
  ByteWriter& byte(std::uint8_t value) {
    bytes_ += static_cast<char>(value);
    return *this;
  }
  ByteWriter& raw(std::string_view text) {
    bytes_.append(text);
    return *this;
  }
  ByteWriter& part() { return raw("TRAP"); }
  ByteWriter& nullObject() { return u32(kNullTag); }
  ByteWriter& integerObject(std::uint64_t value) { return u32(kIntegerTag).integer(value); }
  ByteWriter& stringObject(std::string_view text) {
    return u32(kStringTag).integer(text.size()).raw(text);
  }
  // A float object holds an IEEE double, whatever the header says.
  ByteWriter& floatObject(double value) {
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof value);
    __builtin_memcpy(&bits, &value, sizeof bits);
    return u32(kFloatTag).u64(bits);
  }
  ByteWriter& literalObject(const Literal& literal) {
    switch (literal.kind()) {
      case Literal::Kind::kText: return stringObject(literal.text());
      case Literal::Kind::kInteger: return integerObject(literal.integer());
      case Literal::Kind::kFloat: break;
    }
    return floatObject(literal.floating());
  }
  // The 4-byte kind of an outer value, padded to the integer size with `padding`.
  ByteWriter& outerKind(std::uint32_t kind, std::uint32_t padding = 0) {
    u32(kind);
    return widths_.integer == 8 ? u32(padding) : *this;
  }
  // Empty names are stored as null objects, as the compiler does for unnamed functions.
  ByteWriter& nameObject(std::string_view text) {
    return text.empty() ? nullObject() : stringObject(text);
  }
  ByteWriter& instruction(const Instruction& ins) {
    return u32(ins.arg1).byte(ins.op).byte(ins.arg0).byte(ins.arg2).byte(ins.arg3);
  }
  ByteWriter& header() {
    return byte(0xFA).byte(0xFA).raw("RIQS").u32(1).u32(widths_.integer).u32(widths_.floating);
  }
  ByteWriter& tail() { return raw("LIAT"); }

  ByteWriter& prototype(const FunctionPrototype& p) {
    part().nameObject(p.sourceName).nameObject(p.name);
    part();
    for (std::size_t count : {p.literals.size(), p.parameterList.size(), p.outerValues.size(),
                              p.localVarInfoList.size(), p.lineInfos.size(), p.defaultParams.size(),
                              p.instructions.size(), p.functions.size()}) {
      integer(count);
    }
    part();
    for (const auto& literal : p.literals) literalObject(literal);
    part();
    for (const auto& parameter : p.parameterList) stringObject(parameter);
    part();
    for (const auto& outer : p.outerValues) {
      outerKind(outer.type).integerObject(outer.source).stringObject(outer.name);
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
    part();
    for (const auto& nested : p.functions) prototype(nested);
    return integer(p.stackSize).byte(p.generator ? 1 : 0).integer(p.varParamCount);
  }

  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }

 private:
  Widths widths_;
  std::string bytes_;
};

inline std::string encodePrototype(const FunctionPrototype& p, Widths widths = {}) {
  return ByteWriter(widths).prototype(p).take();
}

// A whole compiled script file around `root`.
inline std::string encodeClosureFile(const FunctionPrototype& root, Widths widths = {}) {
  return ByteWriter(widths).header().prototype(root).tail().take();
}

// Records refer to bytes they do not own; text made in a test is kept here for the rest of
// the run so that prototypes built from it can be copied and returned freely.
inline std::string_view stored(std::string text) {
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text));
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
