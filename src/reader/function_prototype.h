#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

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

  Literal() : Literal(std::string_view("")) {}
  // `text` holds at most kMaxTextSize bytes.
  Literal(std::string_view text)
      : size_(static_cast<std::uint32_t>(text.size())), kind_(Kind::kText) {
    value_.data = text.data() != nullptr ? text.data() : "";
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

// A table of records, 16 bytes: either a view of records that live elsewhere, longer than
// the table (the reader's TreeStorage), or, for tables built or grown in code, room of its
// own on the heap. A view is copied on its first change; copying a table copies its records
// into room of the copy's own.
template <typename T>
class RecordTable {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  RecordTable() = default;
  RecordTable(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
  RecordTable(const RecordTable& other) { assign(other.begin(), other.end()); }
  RecordTable(RecordTable&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
  }
  RecordTable& operator=(const RecordTable& other) {
    if (this != &other) {
      RecordTable copy(other);
      swap(copy);
    }
    return *this;
  }
  RecordTable& operator=(RecordTable&& other) noexcept {
    RecordTable taken(std::move(other));
    swap(taken);
    return *this;
  }
  RecordTable& operator=(std::initializer_list<T> items) {
    assign(items.begin(), items.end());
    return *this;
  }
  ~RecordTable() { release(); }

  // The `size` records at `data`, which outlive the table and are never destroyed by it.
  static RecordTable view(T* data, std::size_t size) {
    RecordTable table;
    table.data_ = data;
    table.size_ = size;
    return table;
  }

  std::size_t size() const { return size_ & ~kOwned; }
  bool empty() const { return size() == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](std::size_t k) { return data_[k]; }
  const T& operator[](std::size_t k) const { return data_[k]; }
  iterator begin() { return data_; }
  iterator end() { return data_ + size(); }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size(); }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  void clear() { release(); }
  template <typename Iterator>
  void assign(Iterator first, Iterator last) {
    RecordTable made;
    for (; first != last; ++first) made.push_back(*first);
    swap(made);
  }
  void push_back(const T& item) { emplace_back(item); }
  void push_back(T&& item) { emplace_back(std::move(item)); }
  template <typename... Args>
  T& emplace_back(Args&&... args) {
    // Made first: the arguments may refer to a record of this table.
    T item(std::forward<Args>(args)...);
    const std::size_t n = size();
    if (!owned() || n == roomFor(n)) grow(n + 1);
    T* made = new (data_ + n) T(std::move(item));
    size_ = (n + 1) | kOwned;
    return *made;
  }

  void swap(RecordTable& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
  }
  friend bool operator==(const RecordTable& a, const RecordTable& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator!=(const RecordTable& a, const RecordTable& b) { return !(a == b); }

 private:
  static constexpr std::size_t kOwned = ~(~std::size_t{0} >> 1);
  // The room of an owned table of `n` records: grows by doubling, so push_back is amortized
  // constant time without a capacity field.
  static std::size_t roomFor(std::size_t n) {
    std::size_t room = 4;
    while (room < n) room *= 2;
    return room;
  }
  bool owned() const { return (size_ & kOwned) != 0; }
  // Room of its own for at least `n` records, the present ones moved or copied into it.
  void grow(std::size_t n) {
    const std::size_t present = size();
    T* room = static_cast<T*>(::operator new(roomFor(n) * sizeof(T)));
    if (owned()) {
      std::uninitialized_move(data_, data_ + present, room);
    } else {
      std::uninitialized_copy(data_, data_ + present, room);
    }
    release();
    data_ = room;
    size_ = present | kOwned;
  }
  void release() {
    if (owned()) {
      std::destroy(data_, data_ + size());
      ::operator delete(data_);
    }
    data_ = nullptr;
    size_ = 0;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;  // the top bit set when the room is the table's own
};

// An instruction from its 8 stream bytes, which need no alignment.
inline Instruction decodeInstruction(const char* at) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // The memory layout is the stream layout.
  Instruction ins;
  std::memcpy(&ins, at, sizeof ins);
  return ins;
#else
  return Instruction{decodeLittleEndian32(at), static_cast<std::uint8_t>(at[4]),
                     static_cast<std::uint8_t>(at[5]), static_cast<std::uint8_t>(at[6]),
                     static_cast<std::uint8_t>(at[7])};
#endif
}

inline void encodeLittleEndian(std::uint64_t value, char* at, int bytes) {
  for (int k = 0; k < bytes; ++k) at[k] = static_cast<char>(value >> 8 * k);
}

// How the records of an encoded table are laid out: as in a stream of 4-byte integers
// (narrow) or of 8-byte ones (wide).
struct InstructionCodec {
  static constexpr std::size_t kNarrow = 8;
  static constexpr std::size_t kWide = 8;
  static Instruction decode(const char* at, bool) { return decodeInstruction(at); }
  static void encodeWide(const Instruction& ins, char* at) {
    encodeLittleEndian(ins.arg1, at, 4);
    at[4] = static_cast<char>(ins.op);
    at[5] = static_cast<char>(ins.arg0);
    at[6] = static_cast<char>(ins.arg2);
    at[7] = static_cast<char>(ins.arg3);
  }
};

struct LineInfoCodec {
  static constexpr std::size_t kNarrow = 8;
  static constexpr std::size_t kWide = 16;
  static LineInfo decode(const char* at, bool wide) {
    if (wide) return LineInfo{decodeLittleEndian64(at), decodeLittleEndian64(at + 8)};
    return LineInfo{decodeLittleEndian32(at), decodeLittleEndian32(at + 4)};
  }
  static void encodeWide(const LineInfo& info, char* at) {
    encodeLittleEndian(info.line, at, 8);
    encodeLittleEndian(info.opIndex, at + 8, 8);
  }
};

// A table kept as stream bytes, 16 bytes: the reader's tables are views of the input, never
// copied, and each record is decoded as it is read; tables built in code hold their own
// bytes, in the wide layout. As with RecordTable, a view is copied on its first change.
template <typename T, typename Codec>
class EncodedTable {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T;

    const_iterator(const char* at, bool wide) : at_(at), wide_(wide) {}
    T operator*() const { return Codec::decode(at_, wide_); }
    const_iterator& operator++() {
      at_ += stride();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      at_ += stride();
      return before;
    }
    difference_type operator-(const const_iterator& other) const {
      return (at_ - other.at_) / static_cast<difference_type>(stride());
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }
    bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

   private:
    std::size_t stride() const { return wide_ ? Codec::kWide : Codec::kNarrow; }
    const char* at_;
    bool wide_;
  };
  using value_type = T;
  using size_type = std::size_t;
  using iterator = const_iterator;

  EncodedTable() = default;
  EncodedTable(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
  EncodedTable(const EncodedTable& other) { assign(other.begin(), other.end()); }
  EncodedTable(EncodedTable&& other) noexcept : bytes_(other.bytes_), size_(other.size_) {
    other.bytes_ = nullptr;
    other.size_ = 0;
  }
  EncodedTable& operator=(const EncodedTable& other) {
    if (this != &other) {
      EncodedTable copy(other);
      swap(copy);
    }
    return *this;
  }
  EncodedTable& operator=(EncodedTable&& other) noexcept {
    EncodedTable taken(std::move(other));
    swap(taken);
    return *this;
  }
  EncodedTable& operator=(std::initializer_list<T> items) {
    assign(items.begin(), items.end());
    return *this;
  }
  ~EncodedTable() { release(); }

  // The `size` records whose stream bytes start at `bytes`, in the wide layout or not,
  // which outlive the table.
  static EncodedTable view(const char* bytes, std::size_t size, bool wide) {
    EncodedTable table;
    table.bytes_ = const_cast<char*>(bytes);  // never written: the table does not own them
    table.size_ = size | (wide ? kWide : 0);
    return table;
  }

  std::size_t size() const { return size_ & ~(kOwned | kWide); }
  bool empty() const { return size() == 0; }
  T operator[](std::size_t k) const { return Codec::decode(bytes_ + k * stride(), wide()); }
  const_iterator begin() const { return const_iterator(bytes_, wide()); }
  const_iterator end() const { return const_iterator(bytes_ + size() * stride(), wide()); }

  void clear() { release(); }
  template <typename Iterator>
  void assign(Iterator first, Iterator last) {
    EncodedTable made;
    for (; first != last; ++first) made.push_back(*first);
    swap(made);
  }
  void assign(std::size_t count, const T& item) {
    EncodedTable made;
    for (std::size_t k = 0; k < count; ++k) made.push_back(item);
    swap(made);
  }
  void push_back(const T& item) {
    const std::size_t n = size();
    if (!owned() || n == roomFor(n)) grow(n + 1);
    Codec::encodeWide(item, bytes_ + n * Codec::kWide);
    size_ = (n + 1) | kOwned | kWide;
  }

  void swap(EncodedTable& other) noexcept {
    std::swap(bytes_, other.bytes_);
    std::swap(size_, other.size_);
  }

 private:
  static constexpr std::size_t kOwned = ~(~std::size_t{0} >> 1);
  static constexpr std::size_t kWide = kOwned >> 1;
  static std::size_t roomFor(std::size_t n) {
    std::size_t room = 4;
    while (room < n) room *= 2;
    return room;
  }
  bool owned() const { return (size_ & kOwned) != 0; }
  bool wide() const { return Codec::kNarrow == Codec::kWide || (size_ & kWide) != 0; }
  std::size_t stride() const { return wide() ? Codec::kWide : Codec::kNarrow; }
  // Bytes of its own for at least `n` records in the wide layout, the present ones in it.
  void grow(std::size_t n) {
    const std::size_t present = size();
    char* room = new char[roomFor(n) * Codec::kWide];
    if (wide()) {
      if (present != 0) std::memcpy(room, bytes_, present * Codec::kWide);
    } else {
      for (std::size_t k = 0; k < present; ++k) {
        Codec::encodeWide((*this)[k], room + k * Codec::kWide);
      }
    }
    release();
    bytes_ = room;
    size_ = present | kOwned | kWide;
  }
  void release() {
    if (owned()) delete[] bytes_;
    bytes_ = nullptr;
    size_ = 0;
  }

  char* bytes_ = nullptr;
  std::size_t size_ = 0;  // the top bit set when the bytes are the table's own, the next one
                          // when they are in the wide layout
};

template <typename T>
struct TableOf {
  using type = RecordTable<T>;
};
template <>
struct TableOf<Instruction> {
  using type = EncodedTable<Instruction, InstructionCodec>;
};
template <>
struct TableOf<LineInfo> {
  using type = EncodedTable<LineInfo, LineInfoCodec>;
};
// The table the records of type T are kept in.
template <typename T>
using Table = typename TableOf<T>::type;

// One compiled function with its nested functions.
struct FunctionPrototype {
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
};

}  // namespace cnut
