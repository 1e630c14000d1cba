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

// Little-endian byte writer with the stream's building blocks.
class ByteWriter {
 public:
  ByteWriter& u32(std::uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes_ += static_cast<char>((value >> (8 * k)) & 0xFF);
    return *this;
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
  ByteWriter& integerObject(std::uint32_t value) { return u32(kIntegerTag).u32(value); }
  ByteWriter& stringObject(std::string_view text) {
    return u32(kStringTag).u32(static_cast<std::uint32_t>(text.size())).raw(text);
  }
  ByteWriter& literalObject(const Literal& literal) {
    return literal.isText() ? stringObject(literal.text()) : integerObject(literal.integer());
  }
  // Empty names are stored as null objects, as the compiler does for unnamed functions.
  ByteWriter& nameObject(std::string_view text) {
    return text.empty() ? nullObject() : stringObject(text);
  }
  ByteWriter& instruction(const Instruction& ins) {
    return u32(ins.arg1).byte(ins.op).byte(ins.arg0).byte(ins.arg2).byte(ins.arg3);
  }
  ByteWriter& header() { return byte(0xFA).byte(0xFA).raw("RIQS").u32(1).u32(4).u32(4); }
  ByteWriter& tail() { return raw("LIAT"); }

  ByteWriter& prototype(const FunctionPrototype& p) {
    part().nameObject(p.sourceName).nameObject(p.name);
    part();
    for (std::size_t count : {p.literals.size(), p.parameterList.size(), p.outerValues.size(),
                              p.localVarInfoList.size(), p.lineInfos.size(), p.defaultParams.size(),
                              p.instructions.size(), p.functions.size()}) {
      u32(static_cast<std::uint32_t>(count));
    }
    part();
    for (const auto& literal : p.literals) literalObject(literal);
    part();
    for (const auto& parameter : p.parameterList) stringObject(parameter);
    part();
    for (const auto& outer : p.outerValues) {
      u32(outer.type).integerObject(outer.source).stringObject(outer.name);
    }
    part();
    for (const auto& local : p.localVarInfoList) {
      stringObject(local.name).u32(local.stackPos).u32(local.startOp).u32(local.endOp);
    }
    part();
    for (const auto& line : p.lineInfos) u32(line.line).u32(line.opIndex);
    part();
    for (auto slot : p.defaultParams) u32(slot);
    part();
    for (const auto& ins : p.instructions) instruction(ins);
    part();
    for (const auto& nested : p.functions) prototype(nested);
    return u32(p.stackSize).byte(p.generator ? 1 : 0).u32(p.varParamCount);
  }

  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

inline std::string encodePrototype(const FunctionPrototype& p) {
  return ByteWriter().prototype(p).take();
}

// A whole compiled script file around `root`.
inline std::string encodeClosureFile(const FunctionPrototype& root) {
  return ByteWriter().header().prototype(root).tail().take();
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
