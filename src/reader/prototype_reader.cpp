#include "reader/prototype_reader.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <utility>

namespace cnut {
namespace {

// Every loader reads one section in file order; a failure stays in the stream, and each
// returns whether the stream is still good.

constexpr std::string_view kPartTag = "TRAP";
constexpr std::string_view kTailTag = "LIAT";
constexpr std::string_view kStreamTag = "RIQS";
constexpr std::size_t kHeaderSize = 18;

// Fewest bytes one table entry can take in the stream.
constexpr std::size_t kMinStringObjectSize = 8;
constexpr std::size_t kMinOuterValueSize = 4 + 8 + 9;
constexpr std::size_t kMinLocalVarSize = 8 + 12;
constexpr std::size_t kMinPrototypeSize = 89;

struct Counts {
  std::uint32_t literals;
  std::uint32_t parameters;
  std::uint32_t outerValues;
  std::uint32_t localVars;
  std::uint32_t lineInfos;
  std::uint32_t defaultParams;
  std::uint32_t instructions;
  std::uint32_t functions;
};

bool loadHeader(ByteStream& in) {
  const std::string_view h = in.take(kHeaderSize);
  if (in.failed()) return false;
  if (static_cast<unsigned char>(h[0]) != 0xFA || static_cast<unsigned char>(h[1]) != 0xFA ||
      h.substr(2, 4) != kStreamTag || decodeLittleEndian32(h.data() + 6) != 1 ||
      decodeLittleEndian32(h.data() + 10) != 4 || decodeLittleEndian32(h.data() + 14) != 4) {
    in.fail();
  }
  return !in.failed();
}

bool loadNames(ByteStream& in, FunctionPrototype& p) {
  in.tag(kPartTag);
  p.sourceName = in.stringOrNull();
  p.name = in.stringOrNull();
  return !in.failed();
}

bool loadCounts(ByteStream& in, Counts& counts) {
  in.tag(kPartTag);
  counts.literals = in.u32();
  counts.parameters = in.u32();
  counts.outerValues = in.u32();
  counts.localVars = in.u32();
  counts.lineInfos = in.u32();
  counts.defaultParams = in.u32();
  counts.instructions = in.u32();
  counts.functions = in.u32();
  return !in.failed();
}

// Opens a table section of `count` entries, the storage for them reserved.
template <typename T>
bool openTable(ByteStream& in, std::uint32_t count, std::size_t minEntrySize, Table<T>& table) {
  in.tag(kPartTag);
  if (!in.fits(count, minEntrySize)) return false;
  table.reserve(count);
  return !in.failed();
}

bool loadLiterals(ByteStream& in, std::uint32_t count, FunctionPrototype& p) {
  if (!openTable(in, count, kMinStringObjectSize, p.literals)) return false;
  for (std::uint32_t k = 0; k < count && !in.failed(); ++k) p.literals.push_back(in.literal());
  return !in.failed();
}

bool loadParameters(ByteStream& in, std::uint32_t count, FunctionPrototype& p) {
  if (!openTable(in, count, kMinStringObjectSize, p.parameterList)) return false;
  for (std::uint32_t k = 0; k < count && !in.failed(); ++k) {
    p.parameterList.push_back(in.string());
  }
  return !in.failed();
}

bool loadOuterValues(ByteStream& in, std::uint32_t count, FunctionPrototype& p) {
  if (!openTable(in, count, kMinOuterValueSize, p.outerValues)) return false;
  for (std::uint32_t k = 0; k < count && !in.failed(); ++k) {
    OuterValueInfo& outer = p.outerValues.emplace_back();
    outer.type = in.u32();
    outer.source = in.integerObject();
    outer.name = in.string();
    if ((outer.type != 0 && outer.type != 1) || outer.name.empty()) in.fail();
  }
  return !in.failed();
}

bool loadLocalVariables(ByteStream& in, std::uint32_t count, FunctionPrototype& p) {
  if (!openTable(in, count, kMinLocalVarSize, p.localVarInfoList)) return false;
  for (std::uint32_t k = 0; k < count && !in.failed(); ++k) {
    LocalVarInfo& local = p.localVarInfoList.emplace_back();
    local.name = in.string();
    local.stackPos = in.u32();
    local.startOp = in.u32();
    local.endOp = in.u32();
  }
  return !in.failed();
}

// The records of a fixed-size table, decoded one by one from their stream bytes: a table
// assigned from these is filled in one pass, without clearing its room first.
template <typename T, std::size_t Size, T (*Decode)(const char*)>
class Decoded {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = const T*;
  using reference = T;

  explicit Decoded(const char* at) : at_(at) {}
  T operator*() const { return Decode(at_); }
  Decoded& operator++() {
    at_ += Size;
    return *this;
  }
  Decoded operator++(int) {
    Decoded before = *this;
    at_ += Size;
    return before;
  }
  Decoded& operator--() {
    at_ -= Size;
    return *this;
  }
  Decoded& operator+=(difference_type n) {
    at_ += n * static_cast<difference_type>(Size);
    return *this;
  }
  difference_type operator-(const Decoded& other) const {
    return static_cast<difference_type>((at_ - other.at_) / static_cast<difference_type>(Size));
  }
  bool operator==(const Decoded& other) const { return at_ == other.at_; }
  bool operator!=(const Decoded& other) const { return at_ != other.at_; }

 private:
  const char* at_;
};

template <typename T, std::size_t Size, T (*Decode)(const char*)>
bool loadFixedRecords(ByteStream& in, std::uint32_t count, Table<T>& table) {
  in.tag(kPartTag);
  if (!in.fits(count, Size)) return false;
  const std::string_view bytes = in.take(std::size_t{count} * Size);
  if (in.failed()) return false;
  using Records = Decoded<T, Size, Decode>;
  table.assign(Records(bytes.data()), Records(bytes.data() + bytes.size()));
  return true;
}

LineInfo decodeLineInfo(const char* at) {
  return LineInfo{decodeLittleEndian32(at), decodeLittleEndian32(at + 4)};
}

Instruction decodeInstruction(const char* at) {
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

bool loadLineInfos(ByteStream& in, std::uint32_t count, FunctionPrototype& p) {
  return loadFixedRecords<LineInfo, 8, decodeLineInfo>(in, count, p.lineInfos);
}

bool loadDefaultParameters(ByteStream& in, std::uint32_t count, FunctionPrototype& p) {
  return loadFixedRecords<std::uint32_t, 4, decodeLittleEndian32>(in, count, p.defaultParams);
}

bool loadInstructions(ByteStream& in, std::uint32_t count, FunctionPrototype& p) {
  return loadFixedRecords<Instruction, 8, decodeInstruction>(in, count, p.instructions);
}

bool loadNestedFunctions(ByteStream& in, std::uint32_t count, FunctionPrototype& p,
                         std::size_t depth) {
  if (!openTable(in, count, kMinPrototypeSize, p.functions)) return false;
  std::pmr::memory_resource* const tables = p.functions.get_allocator().resource();
  for (std::uint32_t k = 0; k < count; ++k) {
    if (!readPrototype(in, p.functions.emplace_back(tables), depth + 1)) return false;
  }
  return true;
}

bool loadTrailingValues(ByteStream& in, FunctionPrototype& p) {
  p.stackSize = in.u32();
  p.generator = in.byte() != 0;
  p.varParamCount = in.u32();
  return !in.failed();
}

bool loadTail(ByteStream& in) {
  in.tag(kTailTag);
  return !in.failed();
}

}  // namespace

bool readPrototype(ByteStream& in, FunctionPrototype& p, std::size_t depth) {
  if (depth > kMaxNestingDepth) {
    in.fail();
    return false;
  }
  Counts counts{};
  return loadNames(in, p) && loadCounts(in, counts) && loadLiterals(in, counts.literals, p) &&
         loadParameters(in, counts.parameters, p) && loadOuterValues(in, counts.outerValues, p) &&
         loadLocalVariables(in, counts.localVars, p) && loadLineInfos(in, counts.lineInfos, p) &&
         loadDefaultParameters(in, counts.defaultParams, p) &&
         loadInstructions(in, counts.instructions, p) &&
         loadNestedFunctions(in, counts.functions, p, depth) && loadTrailingValues(in, p);
}

std::optional<FunctionPrototype> readClosureFile(std::string_view bytes, TreeStorage* storage) {
  ByteStream in(bytes);
  std::optional<FunctionPrototype> root(
      std::in_place, storage != nullptr ? storage : std::pmr::get_default_resource());
  if (!loadHeader(in) || !readPrototype(in, *root) || !loadTail(in)) root.reset();
  return root;
}

}  // namespace cnut
