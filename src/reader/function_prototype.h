#pragma once

#include <cstdint>
#include <memory_resource>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace cnut {

// Names and literals refer to the bytes of the input they were read from, which must
// outlive the records.

// A literal: a string, or the one integer the compiler cannot load inline (-2147483648).
class Literal {
 public:
  Literal() : data_("") {}
  Literal(std::string_view text) : data_(text.data() != nullptr ? text.data() : "") {
    if (text.size() > ~std::uint32_t{0}) {
      throw std::length_error("a literal holds at most 2^32 - 1 bytes");
    }
    size_ = static_cast<std::uint32_t>(text.size());
  }
  Literal(const char* text) : Literal(std::string_view(text)) {}
  Literal(std::uint32_t integer) : size_(integer) {}

  bool isText() const { return data_ != nullptr; }
  // Of a string literal.
  std::string_view text() const { return std::string_view(data_, size_); }
  // Of an integer literal.
  std::uint32_t integer() const { return size_; }

  friend bool operator==(const Literal& a, const Literal& b) {
    if (a.isText() != b.isText()) return false;
    return a.isText() ? a.text() == b.text() : a.integer() == b.integer();
  }
  friend bool operator!=(const Literal& a, const Literal& b) { return !(a == b); }

 private:
  const char* data_ = nullptr;  // null for an integer
  std::uint32_t size_ = 0;      // of the text, or the integer
};

struct OuterValueInfo {
  std::uint32_t type = 0;
  std::uint32_t source = 0;
  std::string_view name;
};

struct LocalVarInfo {
  std::string_view name;
  std::uint32_t stackPos = 0;
  std::uint32_t startOp = 0;
  std::uint32_t endOp = 0;
};

struct LineInfo {
  std::uint32_t line = 0;
  std::uint32_t opIndex = 0;
};

// One 8-byte instruction, fields in stream order.
struct Instruction {
  std::uint32_t arg1 = 0;
  std::uint8_t op = 0;
  std::uint8_t arg0 = 0;
  std::uint8_t arg2 = 0;
  std::uint8_t arg3 = 0;
};
static_assert(sizeof(Instruction) == 8);

inline std::uint32_t decodeLittleEndian32(const char* bytes) {
  auto b = [bytes](int k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
  };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

// A table's memory comes from the resource it was made with: the reader's TreeStorage, or
// the ordinary heap for tables built in code.
template <typename T>
using Table = std::pmr::vector<T>;

// One compiled function with its nested functions.
struct FunctionPrototype {
  FunctionPrototype() = default;
  explicit FunctionPrototype(std::pmr::memory_resource* tables)
      : literals(tables),
        parameterList(tables),
        outerValues(tables),
        localVarInfoList(tables),
        lineInfos(tables),
        defaultParams(tables),
        instructions(tables),
        functions(tables) {}

  std::string_view sourceName;
  std::string_view name;
  Table<Literal> literals;
  Table<std::string_view> parameterList;
  Table<OuterValueInfo> outerValues;
  Table<LocalVarInfo> localVarInfoList;
  Table<LineInfo> lineInfos;
  Table<std::uint32_t> defaultParams;
  Table<Instruction> instructions;
  Table<FunctionPrototype> functions;
  std::uint32_t stackSize = 0;
  bool generator = false;
  std::uint32_t varParamCount = 0;
};

}  // namespace cnut
