#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cnut {

// Names and literals refer to the bytes of the input they were read from, and tables to the
// storage they were read into; both must outlive the records.

// A literal: a string, or the one integer the compiler cannot load inline (-2147483648).
// Sixteen bytes, where a string view and a tag would take twenty-four.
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

inline void encodeLittleEndian32(char* bytes, std::uint32_t value) {
  for (int k = 0; k < 4; ++k) bytes[k] = static_cast<char>((value >> (8 * k)) & 0xFF);
}

// Room for one more record in a table built in code.
inline std::uint32_t grownCapacity(std::uint32_t size) {
  constexpr std::uint32_t kMost = ~std::uint32_t{0};
  if (size == kMost) throw std::length_error("a table holds at most 2^32 - 1 records");
  return size < 4 ? 4 : size <= kMost / 2 ? 2 * size : kMost;
}

// Stream layout of the fixed-size records.
template <typename T>
struct RecordLayout;

template <>
struct RecordLayout<std::uint32_t> {
  static constexpr std::size_t kSize = 4;
  static std::uint32_t decode(const char* p) { return decodeLittleEndian32(p); }
  static void encode(char* p, std::uint32_t value) { encodeLittleEndian32(p, value); }
};

template <>
struct RecordLayout<LineInfo> {
  static constexpr std::size_t kSize = 8;
  static LineInfo decode(const char* p) {
    return LineInfo{decodeLittleEndian32(p), decodeLittleEndian32(p + 4)};
  }
  static void encode(char* p, const LineInfo& info) {
    encodeLittleEndian32(p, info.line);
    encodeLittleEndian32(p + 4, info.opIndex);
  }
};

template <>
struct RecordLayout<Instruction> {
  static constexpr std::size_t kSize = 8;
  static Instruction decode(const char* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The memory layout is the stream layout: one load.
    Instruction ins;
    std::memcpy(&ins, p, sizeof ins);
    return ins;
#else
    return Instruction{decodeLittleEndian32(p), static_cast<std::uint8_t>(p[4]),
                       static_cast<std::uint8_t>(p[5]), static_cast<std::uint8_t>(p[6]),
                       static_cast<std::uint8_t>(p[7])};
#endif
  }
  static void encode(char* p, const Instruction& ins) {
    encodeLittleEndian32(p, ins.arg1);
    p[4] = static_cast<char>(ins.op);
    p[5] = static_cast<char>(ins.arg0);
    p[6] = static_cast<char>(ins.arg2);
    p[7] = static_cast<char>(ins.arg3);
  }
};

// Tables take 16 bytes: a large script has hundreds of thousands of them, and each byte of
// the tree is fresh memory. A table views room it does not own, or owns what it holds
// (when built in code), which a copy then copies.

// A table of fixed-size records in their stream layout: a view of the input's bytes when
// read, or bytes of its own when built from records in code. Entries are decoded on access.
template <typename T>
class PackedTable {
  using Layout = RecordLayout<T>;

 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T;

    iterator() = default;
    explicit iterator(const char* at) : at_(at) {}
    T operator*() const { return Layout::decode(at_); }
    iterator& operator++() {
      at_ += Layout::kSize;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }
    bool operator!=(const iterator& other) const { return at_ != other.at_; }

   private:
    const char* at_ = nullptr;
  };

  PackedTable() = default;
  PackedTable(std::initializer_list<T> records) { assign(records.begin(), records.end()); }
  PackedTable(const std::vector<T>& records) { assign(records.begin(), records.end()); }
  PackedTable(const PackedTable& other) {
    if (other.capacity_ == 0) {
      bytes_ = other.bytes_;
      count_ = other.count_;
    } else {
      assign(other.begin(), other.end());
    }
  }
  PackedTable(PackedTable&& other) noexcept { swap(other); }
  PackedTable& operator=(PackedTable other) noexcept {
    swap(other);
    return *this;
  }
  ~PackedTable() { release(); }

  // `count` records stored at `bytes`, which must outlive the table.
  static PackedTable view(const char* bytes, std::uint32_t count) {
    PackedTable table;
    table.bytes_ = bytes;
    table.count_ = count;
    return table;
  }

  template <typename It>
  void assign(It first, It last) {
    PackedTable built;
    for (; first != last; ++first) built.push_back(*first);
    swap(built);
  }

  void push_back(const T& record) {
    // A view has no room of its own (capacity 0) and copies its records first.
    if (count_ >= capacity_) reallocate(grownCapacity(count_));
    Layout::encode(const_cast<char*>(bytes_) + std::size_t{count_} * Layout::kSize, record);
    ++count_;
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  T operator[](std::size_t k) const { return Layout::decode(bytes_ + k * Layout::kSize); }
  iterator begin() const { return iterator(bytes_); }
  iterator end() const { return iterator(bytes_ + std::size_t{count_} * Layout::kSize); }
  // The records in their stream layout.
  std::string_view bytes() const {
    return std::string_view(bytes_, std::size_t{count_} * Layout::kSize);
  }

  friend bool operator==(const PackedTable& a, const PackedTable& b) {
    return a.bytes() == b.bytes();
  }

 private:
  void swap(PackedTable& other) noexcept {
    std::swap(bytes_, other.bytes_);
    std::swap(count_, other.count_);
    std::swap(capacity_, other.capacity_);
  }
  void reallocate(std::uint32_t capacity) {
    char* room = new char[std::size_t{capacity} * Layout::kSize];
    if (count_ > 0) std::memcpy(room, bytes_, bytes().size());
    const std::uint32_t count = count_;
    release();
    bytes_ = room;
    count_ = count;
    capacity_ = capacity;
  }
  void release() {
    if (capacity_ != 0) delete[] bytes_;
    bytes_ = nullptr;
    count_ = 0;
    capacity_ = 0;
  }

  const char* bytes_ = nullptr;
  std::uint32_t count_ = 0;
  std::uint32_t capacity_ = 0;  // records that fit in bytes of its own; 0 for a view
};

// A table of records: a view of room in a TreeStorage when read from a file, or records of
// its own when built in code.
template <typename T>
class Table {
 public:
  using value_type = T;
  using const_iterator = const T*;
  using iterator = const T*;

  Table() = default;
  Table(std::initializer_list<T> records) { assign(records.begin(), records.end()); }
  Table(const std::vector<T>& records) { assign(records.begin(), records.end()); }
  Table(std::vector<T>&& records) {
    assign(std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
  }
  Table(const Table& other) {
    if (other.capacity_ == 0) {
      data_ = other.data_;
      size_ = other.size_;
    } else {
      assign(other.begin(), other.end());
    }
  }
  Table(Table&& other) noexcept { swap(other); }
  Table& operator=(Table other) noexcept {
    swap(other);
    return *this;
  }
  ~Table() { release(); }

  // `count` records at `records`, which must outlive the table.
  static Table view(const T* records, std::uint32_t count) {
    Table table;
    table.data_ = records;
    table.size_ = count;
    return table;
  }

  template <typename It>
  void assign(It first, It last) {
    Table built;
    for (; first != last; ++first) built.push_back(*first);
    swap(built);
  }
  void push_back(T record) {
    // A view has no room of its own (capacity 0) and copies its records first.
    if (size_ >= capacity_) reallocate(grownCapacity(size_));
    new (owned() + size_) T(std::move(record));
    ++size_;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t k) const { return data_[k]; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  std::reverse_iterator<const T*> rbegin() const { return std::reverse_iterator<const T*>(end()); }
  std::reverse_iterator<const T*> rend() const { return std::reverse_iterator<const T*>(begin()); }

  friend bool operator==(const Table& a, const Table& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const Table& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  T* owned() const { return const_cast<T*>(data_); }
  void swap(Table& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }
  void reallocate(std::uint32_t capacity) {
    std::allocator<T> allocator;
    T* room = allocator.allocate(capacity);
    try {
      // Records in a view may be shared: they are copied, never moved from.
      if (capacity_ != 0) {
        std::uninitialized_move(owned(), owned() + size_, room);
      } else {
        std::uninitialized_copy(data_, data_ + size_, room);
      }
    } catch (...) {
      allocator.deallocate(room, capacity);
      throw;
    }
    const std::uint32_t size = size_;
    release();
    data_ = room;
    size_ = size;
    capacity_ = capacity;
  }
  void release() {
    if (capacity_ != 0) {
      std::destroy_n(owned(), size_);
      std::allocator<T>().deallocate(owned(), capacity_);
    }
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
  }

  const T* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;  // records that fit in room of its own; 0 for a view
};

// One compiled function with its nested functions.
struct FunctionPrototype {
  std::string_view sourceName;
  std::string_view name;
  Table<Literal> literals;
  Table<std::string_view> parameterList;
  Table<OuterValueInfo> outerValues;
  Table<LocalVarInfo> localVarInfoList;
  PackedTable<LineInfo> lineInfos;
  PackedTable<std::uint32_t> defaultParams;
  PackedTable<Instruction> instructions;
  Table<FunctionPrototype> functions;
  std::uint32_t stackSize = 0;
  bool generator = false;
  std::uint32_t varParamCount = 0;
};
static_assert(sizeof(Table<Literal>) == 16 && sizeof(PackedTable<Instruction>) == 16 &&
              sizeof(Literal) == 16);

}  // namespace cnut
