#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace cnut {

// Names and literals refer to the bytes of the input they were read from, which must
// outlive the records; those of 2-byte characters refer to their UTF-8 text, which lives as
// long as the tables' TreeStorage, or as the root prototype when there is none.

// A literal: a string; an integer the compiler would not load inline (-2147483648, and with
// 8-byte integers any value past 32 bits); or, from a build with 8-byte floats, a float.
class Literal {
 public:
  enum class Kind : std::uint8_t { kText, kInteger, kFloat };

  Literal() : Literal(std::string_view("")) {}
  Literal(std::string_view text) : size_(0), kind_(Kind::kText) {
    if (text.size() > ~std::uint32_t{0}) {
      throw std::length_error("a literal holds at most 2^32 - 1 bytes");
    }
    value_.data = text.data() != nullptr ? text.data() : "";
    size_ = static_cast<std::uint32_t>(text.size());
  }
  Literal(const char* text) : Literal(std::string_view(text)) {}
  Literal(std::uint32_t integer) : Literal(std::uint64_t{integer}) {}
  Literal(std::uint64_t integer) : kind_(Kind::kInteger) { value_.integer = integer; }
  static Literal floating(double value) {
    Literal literal(std::uint64_t{0});
    literal.kind_ = Kind::kFloat;
    literal.value_.real = value;
    return literal;
  }

  Kind kind() const { return kind_; }
  bool isText() const { return kind_ == Kind::kText; }
  // Of a string literal.
  std::string_view text() const { return std::string_view(value_.data, size_); }
  // Of an integer literal: its bits, unsigned.
  std::uint64_t integer() const { return value_.integer; }
  // Of a float literal.
  double floating() const { return value_.real; }

  friend bool operator==(const Literal& a, const Literal& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
      case Kind::kText: return a.text() == b.text();
      case Kind::kInteger: return a.integer() == b.integer();
      case Kind::kFloat: break;
    }
    std::uint64_t bitsA = 0, bitsB = 0;
    std::memcpy(&bitsA, &a.value_.real, sizeof bitsA);
    std::memcpy(&bitsB, &b.value_.real, sizeof bitsB);
    return bitsA == bitsB;
  }
  friend bool operator!=(const Literal& a, const Literal& b) { return !(a == b); }

 private:
  union {
    const char* data;
    std::uint64_t integer;
    double real;
  } value_;
  std::uint32_t size_ = 0;  // of a text
  Kind kind_;
};

// Integer fields are as wide as the widest stream's integers; a 4-byte one is
// zero-extended.

struct OuterValueInfo {
  std::uint32_t type = 0;  // 0 or 1
  std::uint64_t source = 0;
  std::string_view name;
};

struct LocalVarInfo {
  std::string_view name;
  std::uint64_t stackPos = 0;
  std::uint64_t startOp = 0;
  std::uint64_t endOp = 0;
};

struct LineInfo {
  std::uint64_t line = 0;
  std::uint64_t opIndex = 0;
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

inline std::uint64_t decodeLittleEndian64(const char* bytes) {
  return decodeLittleEndian32(bytes) | std::uint64_t{decodeLittleEndian32(bytes + 4)} << 32;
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
  Table<std::uint64_t> defaultParams;
  Table<Instruction> instructions;
  Table<FunctionPrototype> functions;
  std::uint64_t stackSize = 0;
  bool generator = false;
  std::uint64_t varParamCount = 0;
  // The UTF-8 texts of a file of 2-byte characters read without a TreeStorage: the root
  // keeps them alive for the whole tree.
  std::shared_ptr<std::pmr::memory_resource> ownedTexts;
};

}  // namespace cnut
