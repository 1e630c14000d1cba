#include "reader/prototype_reader.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <utility>

namespace cnut {
namespace {

// Every loader reads one section in file order; a failure stays in the stream, and each
// returns whether the stream is still good.

// Under AddressSanitizer every temporary of an inlined loader keeps a slot of its own in the
// frame of each nesting level, and 1000 levels overflow the stack; out of line they do not.
// Elsewhere the frame stays small inlined, and inlining saves about 2% of a conversion.
#if defined(__SANITIZE_ADDRESS__)
#define CNUT_LOADER [[gnu::noinline]]
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CNUT_LOADER [[gnu::noinline]]
#endif
#endif
#ifndef CNUT_LOADER
#define CNUT_LOADER
#endif

constexpr std::string_view kPartTag = "TRAP";
constexpr std::string_view kTailTag = "LIAT";
constexpr std::string_view kStreamTag = "RIQS";
constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kInstructionSize = 8;

// Fewest bytes one table entry can take in a stream whose integers are `w` bytes wide.
constexpr std::size_t minStringObjectSize(std::size_t w) {
  return 4 + w;
}
constexpr std::size_t minOuterValueSize(std::size_t w, std::size_t c) {
  return w + (4 + w) + (4 + w + c);  // kind, integer object, name of at least one character
}
constexpr std::size_t minLocalVarSize(std::size_t w) {
  return minStringObjectSize(w) + 3 * w;
}
constexpr std::size_t minPrototypeSize(std::size_t w) {
  return 10 * 4 + 2 * 4 + 8 * w + w + 1 + w;  // tags, null names, counts, trailing values
}
static_assert(minPrototypeSize(4) == 89);

struct Counts {
  std::uint64_t literals;
  std::uint64_t parameters;
  std::uint64_t outerValues;
  std::uint64_t localVars;
  std::uint64_t lineInfos;
  std::uint64_t defaultParams;
  std::uint64_t instructions;
  std::uint64_t functions;
};

bool loadHeader(ByteStream& in) {
  const std::string_view h = in.take(kHeaderSize);
  if (in.failed()) return false;
  const std::uint32_t charSize = decodeLittleEndian32(h.data() + 6);
  const std::uint32_t intSize = decodeLittleEndian32(h.data() + 10);
  const std::uint32_t floatSize = decodeLittleEndian32(h.data() + 14);
  if (static_cast<unsigned char>(h[0]) != 0xFA || static_cast<unsigned char>(h[1]) != 0xFA ||
      h.substr(2, 4) != kStreamTag || (charSize != 1 && charSize != 2) ||
      (intSize != 4 && intSize != 8) || (floatSize != 4 && floatSize != 8)) {
    in.fail();
    return false;
  }
  in.setWidths(intSize == 8, floatSize == 8, charSize == 2);
  return true;
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadNames(ByteStream& in, FunctionPrototype& p) {
  in.tag(kPartTag);
  p.sourceName = in.template stringOrNullOf<W, C>();
  p.name = in.template stringOrNullOf<W, C>();
  return !in.failed();
}

template <std::size_t W>
CNUT_LOADER bool loadCounts(ByteStream& in, Counts& counts) {
  in.tag(kPartTag);
  counts.literals = in.template integerOf<W>();
  counts.parameters = in.template integerOf<W>();
  counts.outerValues = in.template integerOf<W>();
  counts.localVars = in.template integerOf<W>();
  counts.lineInfos = in.template integerOf<W>();
  counts.defaultParams = in.template integerOf<W>();
  counts.instructions = in.template integerOf<W>();
  counts.functions = in.template integerOf<W>();
  return !in.failed();
}

// Opens a table section of `count` entries, the storage for them reserved.
template <typename T>
bool openTable(ByteStream& in, std::uint64_t count, std::size_t minEntrySize, Table<T>& table) {
  in.tag(kPartTag);
  if (!in.fits(count, minEntrySize)) return false;
  table.reserve(static_cast<std::size_t>(count));
  return !in.failed();
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadLiterals(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  if (!openTable(in, count, minStringObjectSize(W), p.literals)) return false;
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k)
    p.literals.push_back(in.template literalOf<W, C>());
  return !in.failed();
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadParameters(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  if (!openTable(in, count, minStringObjectSize(W), p.parameterList)) return false;
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    p.parameterList.push_back(in.template stringOf<W, C>());
  }
  return !in.failed();
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadOuterValues(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  if (!openTable(in, count, minOuterValueSize(W, C), p.outerValues)) return false;
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    OuterValueInfo& outer = p.outerValues.emplace_back();
    outer.type = in.template outerKindOf<W>();
    outer.source = in.template integerObjectOf<W>();
    outer.name = in.template stringOf<W, C>();
    if ((outer.type != 0 && outer.type != 1) || outer.name.empty()) in.fail();
  }
  return !in.failed();
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadLocalVariables(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  if (!openTable(in, count, minLocalVarSize(W), p.localVarInfoList)) return false;
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    LocalVarInfo& local = p.localVarInfoList.emplace_back();
    local.name = in.template stringOf<W, C>();
    local.stackPos = in.template integerOf<W>();
    local.startOp = in.template integerOf<W>();
    local.endOp = in.template integerOf<W>();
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
bool loadFixedRecords(ByteStream& in, std::uint64_t count, Table<T>& table) {
  in.tag(kPartTag);
  if (!in.fits(count, Size)) return false;
  const std::string_view bytes = in.take(static_cast<std::size_t>(count) * Size);
  if (in.failed()) return false;
  using Records = Decoded<T, Size, Decode>;
  table.assign(Records(bytes.data()), Records(bytes.data() + bytes.size()));
  return true;
}

template <std::size_t Width>
std::uint64_t decodeInteger(const char* at) {
  if constexpr (Width == 8) {
    return decodeLittleEndian64(at);
  } else {
    return decodeLittleEndian32(at);
  }
}

template <std::size_t Width>
LineInfo decodeLineInfo(const char* at) {
  return LineInfo{decodeInteger<Width>(at), decodeInteger<Width>(at + Width)};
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

template <std::size_t W>
CNUT_LOADER bool loadLineInfos(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  return loadFixedRecords<LineInfo, 2 * W, decodeLineInfo<W>>(in, count, p.lineInfos);
}

template <std::size_t W>
CNUT_LOADER bool loadDefaultParameters(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  return loadFixedRecords<std::uint64_t, W, decodeInteger<W>>(in, count, p.defaultParams);
}

CNUT_LOADER bool loadInstructions(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  return loadFixedRecords<Instruction, kInstructionSize, decodeInstruction>(in, count,
                                                                            p.instructions);
}

template <std::size_t W, std::size_t C>
bool readPrototypeOf(ByteStream& in, FunctionPrototype& p, std::size_t depth);

template <std::size_t W, std::size_t C>
bool loadNestedFunctions(ByteStream& in, std::uint64_t count, FunctionPrototype& p,
                         std::size_t depth) {
  if (!openTable(in, count, minPrototypeSize(W), p.functions)) return false;
  std::pmr::memory_resource* const tables = p.functions.get_allocator().resource();
  for (std::uint64_t k = 0; k < count; ++k) {
    if (!readPrototypeOf<W, C>(in, p.functions.emplace_back(tables), depth + 1)) return false;
  }
  return true;
}

template <std::size_t W>
CNUT_LOADER bool loadTrailingValues(ByteStream& in, FunctionPrototype& p) {
  p.stackSize = in.template integerOf<W>();
  p.generator = in.byte() != 0;
  p.varParamCount = in.template integerOf<W>();
  return !in.failed();
}

bool loadTail(ByteStream& in) {
  in.tag(kTailTag);
  return !in.failed();
}

// With a reader for each character size in this file, the compiler's inlining budget no
// longer covers the helpers of either, and a 1-byte file costs more; flattened, every
// helper not kept out of line on purpose is inlined.
template <std::size_t W, std::size_t C>
[[gnu::flatten]] bool readPrototypeOf(ByteStream& in, FunctionPrototype& p, std::size_t depth) {
  if (depth > kMaxNestingDepth) {
    in.fail();
    return false;
  }
  Counts counts{};
  return loadNames<W, C>(in, p) && loadCounts<W>(in, counts) &&
         loadLiterals<W, C>(in, counts.literals, p) &&
         loadParameters<W, C>(in, counts.parameters, p) &&
         loadOuterValues<W, C>(in, counts.outerValues, p) &&
         loadLocalVariables<W, C>(in, counts.localVars, p) &&
         loadLineInfos<W>(in, counts.lineInfos, p) &&
         loadDefaultParameters<W>(in, counts.defaultParams, p) &&
         loadInstructions(in, counts.instructions, p) &&
         loadNestedFunctions<W, C>(in, counts.functions, p, depth) && loadTrailingValues<W>(in, p);
}

// The texts of 2-byte strings go where the tables go, or, without a TreeStorage, to room
// the root keeps.
[[gnu::noinline]] bool giveTextRoom(ByteStream& in, TreeStorage* storage, FunctionPrototype& root) {
  if (storage != nullptr) {
    in.setTextRoom(storage);
  } else {
    root.ownedTexts = std::make_shared<std::pmr::monotonic_buffer_resource>();
    in.setTextRoom(root.ownedTexts.get());
  }
  return true;
}

}  // namespace

bool readPrototype(ByteStream& in, FunctionPrototype& p, std::size_t depth) {
  if (in.charSize() == 2) {
    return in.integerSize() == 8 ? readPrototypeOf<8, 2>(in, p, depth)
                                 : readPrototypeOf<4, 2>(in, p, depth);
  }
  return in.integerSize() == 8 ? readPrototypeOf<8, 1>(in, p, depth)
                               : readPrototypeOf<4, 1>(in, p, depth);
}

std::optional<FunctionPrototype> readClosureFile(std::string_view bytes, TreeStorage* storage) {
  ByteStream in(bytes);
  std::optional<FunctionPrototype> root(
      std::in_place, storage != nullptr ? storage : std::pmr::get_default_resource());
  if (!loadHeader(in) || (in.charSize() == 2 && !giveTextRoom(in, storage, *root)) ||
      !readPrototype(in, *root) || !loadTail(in)) {
    root.reset();
  }
  return root;
}

}  // namespace cnut
