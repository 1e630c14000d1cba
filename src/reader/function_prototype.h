#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "reader/byte_order.h"

namespace cnut {

// Names and literals refer to the bytes of the input they were read from, which must
// outlive the records; those of 2-byte characters refer to their UTF-8 text, which lives as
// long as the tables' TreeStorage.

// A literal: a string; an integer the compiler would not load inline (-2147483648, and with
// 8-byte integers any value past 32 bits); or, from a build with 8-byte floats, a float.
class Literal {
 public:
  enum class Kind : std::uint8_t { kText, kInteger, kFloat };

  // The longest text a literal holds; the reader fails a stream whose literal is longer.
  static constexpr std::size_t kMaxTextSize = ~std::uint32_t{0};

  // `text` holds at most kMaxTextSize bytes.
  explicit Literal(std::string_view text = {})
      : size_(static_cast<std::uint32_t>(text.size())), kind_(Kind::kText) {
    value_.data = text.data() != nullptr ? text.data() : "";
  }
  explicit Literal(std::uint64_t integer) : kind_(Kind::kInteger) { value_.integer = integer; }
  static Literal ofFloat(double value) {
    Literal literal(std::uint64_t{0});
    literal.kind_ = Kind::kFloat;
    literal.value_.real = value;
    return literal;
  }

  Kind kind() const { return kind_; }
  // Of a string literal.
  std::string_view text() const { return std::string_view(value_.data, size_); }
  // Of an integer literal: its bits, unsigned.
  std::uint64_t integer() const { return value_.integer; }
  // Of a float literal.
  double floating() const { return value_.real; }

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
  std::uint32_t kind = 0;  // 0 or 1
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

// A table the reader made: `size` records at `data`, which live as long as the tree.
template <typename T>
class RecordView {
 public:
  RecordView() = default;
  RecordView(const T* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t size() const { return size_; }
  const T& operator[](std::size_t k) const { return data_[k]; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  std::reverse_iterator<const T*> rbegin() const { return std::reverse_iterator(end()); }
  std::reverse_iterator<const T*> rend() const { return std::reverse_iterator(begin()); }

 private:
  const T* data_ = nullptr;
  std::size_t size_ = 0;
};

// Walks a view whose records are decoded as they are read, so there is no record to point
// at: each step yields a record by value.
template <typename View, typename T>
class DecodingIterator {
 public:
  DecodingIterator(const View& view, std::size_t k) : view_(&view), k_(k) {}
  T operator*() const { return (*view_)[k_]; }
  DecodingIterator& operator++() {
    ++k_;
    return *this;
  }
  bool operator!=(const DecodingIterator& other) const { return k_ != other.k_; }

 private:
  const View* view_;
  std::size_t k_;
};

// The tables below are kept as the bytes of their records, so that a large script's code is
// not copied.

// The instructions, in the machine's byte order: the stream's own bytes when it was written
// in that order, a copy the reader made otherwise, so that a read needs no swapping. An
// instruction's memory layout is its stream layout.
class InstructionView {
 public:
  static constexpr std::size_t kRecordSize = 8;

  InstructionView() = default;
  InstructionView(const char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  std::size_t size() const { return size_; }
  Instruction operator[](std::size_t k) const {
    Instruction ins;
    std::memcpy(&ins, bytes_ + k * kRecordSize, sizeof ins);
    return ins;
  }
  DecodingIterator<InstructionView, Instruction> begin() const { return {*this, 0}; }
  DecodingIterator<InstructionView, Instruction> end() const { return {*this, size_}; }

 private:
  const char* bytes_ = nullptr;
  std::size_t size_ = 0;
};

// Integers of the stream's width, 4 or 8 bytes, back to back, in the stream's byte order.
class IntegerView {
 public:
  IntegerView() : size_(0), wide_(false), big_(false) {}
  IntegerView(const char* bytes, std::size_t size, std::size_t width, ByteOrder order)
      : bytes_(bytes), size_(size), wide_(width == 8), big_(order == ByteOrder::kBig) {}

  std::size_t size() const { return static_cast<std::size_t>(size_); }
  std::uint64_t operator[](std::size_t k) const {
    const std::size_t width = wide_ ? 8 : 4;
    return decodeInteger(bytes_ + k * width, width, big_ ? ByteOrder::kBig : ByteOrder::kLittle);
  }
  DecodingIterator<IntegerView, std::uint64_t> begin() const { return {*this, 0}; }
  DecodingIterator<IntegerView, std::uint64_t> end() const { return {*this, size()}; }

 private:
  const char* bytes_ = nullptr;
  // A bit-field, so that the view stays as small as the others; 64 bits wide, as a
  // 32-bit size_t has no room for the flags.
  std::uint64_t size_ : 62;
  std::uint64_t wide_ : 1;
  std::uint64_t big_ : 1;
};

// The line records as their stream bytes: two integers each.
class LineInfoView {
 public:
  LineInfoView() = default;
  explicit LineInfoView(IntegerView integers) : integers_(integers) {}

  std::size_t size() const { return integers_.size() / 2; }
  LineInfo operator[](std::size_t k) const {
    return LineInfo{integers_[2 * k], integers_[2 * k + 1]};
  }
  DecodingIterator<LineInfoView, LineInfo> begin() const { return {*this, 0}; }
  DecodingIterator<LineInfoView, LineInfo> end() const { return {*this, size()}; }

 private:
  IntegerView integers_;
};

// One compiled function with its nested functions.
struct FunctionPrototype {
  std::string_view sourceName;
  std::string_view name;
  RecordView<Literal> literals;
  RecordView<std::string_view> parameterList;
  RecordView<OuterValueInfo> outerValues;
  RecordView<LocalVarInfo> localVarInfoList;
  LineInfoView lineInfos;
  IntegerView defaultParams;
  InstructionView instructions;
  RecordView<FunctionPrototype> functions;
  std::uint64_t stackSize = 0;
  bool generator = false;
  std::uint64_t varParamCount = 0;
};

}  // namespace cnut
