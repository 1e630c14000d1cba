#include "reader/prototype_reader.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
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

// Opens a table section of `count` entries and makes room for them in `room`.
template <typename T>
bool openTable(ByteStream& in, TreeStorage& room, std::uint64_t count, std::size_t minEntrySize,
               T*& table) {
  in.tag(kPartTag);
  if (!in.fits(count, minEntrySize) || in.failed()) return false;
  table = room.records<T>(static_cast<std::size_t>(count));
  return true;
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadLiterals(ByteStream& in, TreeStorage& room, std::uint64_t count,
                              FunctionPrototype& p) {
  Literal* table = nullptr;
  if (!openTable(in, room, count, minStringObjectSize(W), table)) return false;
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    new (table + k) Literal(in.template literalOf<W, C>());
  }
  p.literals = Table<Literal>::view(table, count);
  return !in.failed();
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadParameters(ByteStream& in, TreeStorage& room, std::uint64_t count,
                                FunctionPrototype& p) {
  std::string_view* table = nullptr;
  if (!openTable(in, room, count, minStringObjectSize(W), table)) return false;
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    new (table + k) std::string_view(in.template stringOf<W, C>());
  }
  p.parameterList = Table<std::string_view>::view(table, count);
  return !in.failed();
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadOuterValues(ByteStream& in, TreeStorage& room, std::uint64_t count,
                                 FunctionPrototype& p) {
  OuterValueInfo* table = nullptr;
  if (!openTable(in, room, count, minOuterValueSize(W, C), table)) return false;
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    OuterValueInfo& outer = *new (table + k) OuterValueInfo;
    outer.type = in.template outerKindOf<W>();
    outer.source = in.template integerObjectOf<W>();
    outer.name = in.template stringOf<W, C>();
    if ((outer.type != 0 && outer.type != 1) || outer.name.empty()) in.fail();
  }
  p.outerValues = Table<OuterValueInfo>::view(table, count);
  return !in.failed();
}

template <std::size_t W, std::size_t C>
CNUT_LOADER bool loadLocalVariables(ByteStream& in, TreeStorage& room, std::uint64_t count,
                                    FunctionPrototype& p) {
  LocalVarInfo* table = nullptr;
  if (!openTable(in, room, count, minLocalVarSize(W), table)) return false;
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    LocalVarInfo& local = *new (table + k) LocalVarInfo;
    local.name = in.template stringOf<W, C>();
    local.stackPos = in.template integerOf<W>();
    local.startOp = in.template integerOf<W>();
    local.endOp = in.template integerOf<W>();
  }
  p.localVarInfoList = Table<LocalVarInfo>::view(table, count);
  return !in.failed();
}

// The records of a fixed-size table, decoded one by one from their stream bytes.
template <typename T, std::size_t Size, T (*Decode)(const char*)>
bool loadFixedRecords(ByteStream& in, TreeStorage& room, std::uint64_t count, Table<T>& table) {
  in.tag(kPartTag);
  if (!in.fits(count, Size)) return false;
  const std::string_view bytes = in.take(static_cast<std::size_t>(count) * Size);
  if (in.failed()) return false;
  T* const records = room.records<T>(bytes.size() / Size);
  for (std::size_t k = 0; k < bytes.size() / Size; ++k) {
    new (records + k) T(Decode(bytes.data() + k * Size));
  }
  table = Table<T>::view(records, bytes.size() / Size);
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

// Kept as a view of their stream bytes, as the instructions are.
template <std::size_t W>
CNUT_LOADER bool loadLineInfos(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  in.tag(kPartTag);
  if (!in.fits(count, 2 * W)) return false;
  const std::string_view bytes = in.take(static_cast<std::size_t>(count) * 2 * W);
  if (in.failed()) return false;
  p.lineInfos = Table<LineInfo>::view(bytes.data(), bytes.size() / (2 * W), W == 8);
  return true;
}

template <std::size_t W>
CNUT_LOADER bool loadDefaultParameters(ByteStream& in, TreeStorage& room, std::uint64_t count,
                                       FunctionPrototype& p) {
  return loadFixedRecords<std::uint64_t, W, decodeInteger<W>>(in, room, count, p.defaultParams);
}

CNUT_LOADER bool loadInstructions(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  in.tag(kPartTag);
  if (!in.fits(count, kInstructionSize)) return false;
  const std::string_view bytes = in.take(static_cast<std::size_t>(count) * kInstructionSize);
  if (in.failed()) return false;
  p.instructions = Table<Instruction>::view(bytes.data(), bytes.size() / kInstructionSize, false);
  return true;
}

template <std::size_t W, std::size_t C>
bool readPrototypeOf(ByteStream& in, TreeStorage& room, FunctionPrototype& p, std::size_t depth);

template <std::size_t W, std::size_t C>
bool loadNestedFunctions(ByteStream& in, TreeStorage& room, std::uint64_t count,
                         FunctionPrototype& p, std::size_t depth) {
  FunctionPrototype* table = nullptr;
  if (!openTable(in, room, count, minPrototypeSize(W), table)) return false;
  // All made first, so that a tree cut short still holds only records that exist.
  for (std::uint64_t k = 0; k < count; ++k) new (table + k) FunctionPrototype;
  p.functions = Table<FunctionPrototype>::view(table, count);
  for (std::uint64_t k = 0; k < count; ++k) {
    if (!readPrototypeOf<W, C>(in, room, table[k], depth + 1)) return false;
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
[[gnu::flatten]] bool readPrototypeOf(ByteStream& in, TreeStorage& room, FunctionPrototype& p,
                                      std::size_t depth) {
  if (depth > kMaxNestingDepth) {
    in.fail();
    return false;
  }
  Counts counts{};
  return loadNames<W, C>(in, p) && loadCounts<W>(in, counts) &&
         loadLiterals<W, C>(in, room, counts.literals, p) &&
         loadParameters<W, C>(in, room, counts.parameters, p) &&
         loadOuterValues<W, C>(in, room, counts.outerValues, p) &&
         loadLocalVariables<W, C>(in, room, counts.localVars, p) &&
         loadLineInfos<W>(in, counts.lineInfos, p) &&
         loadDefaultParameters<W>(in, room, counts.defaultParams, p) &&
         loadInstructions(in, counts.instructions, p) &&
         loadNestedFunctions<W, C>(in, room, counts.functions, p, depth) &&
         loadTrailingValues<W>(in, p);
}

bool readPrototypeInto(ByteStream& in, TreeStorage& room, FunctionPrototype& p,
                       std::size_t depth = 0) {
  if (in.charSize() == 2) {
    return in.integerSize() == 8 ? readPrototypeOf<8, 2>(in, room, p, depth)
                                 : readPrototypeOf<4, 2>(in, room, p, depth);
  }
  return in.integerSize() == 8 ? readPrototypeOf<8, 1>(in, room, p, depth)
                               : readPrototypeOf<4, 1>(in, room, p, depth);
}

}  // namespace

bool readPrototype(ByteStream& in, FunctionPrototype& p, std::size_t depth) {
  TreeStorage room;
  FunctionPrototype read;
  if (!readPrototypeInto(in, room, read, depth)) return false;
  p = std::as_const(read);  // tables of its own, as the room goes
  return true;
}

std::optional<FunctionPrototype> readClosureFile(std::string_view bytes, TreeStorage* storage) {
  ByteStream in(bytes);
  if (storage != nullptr) {
    // The texts of 2-byte strings go where the tables go.
    in.setTextRoom(storage);
    std::optional<FunctionPrototype> root(std::in_place);
    if (!loadHeader(in) || !readPrototypeInto(in, *storage, *root) || !loadTail(in)) root.reset();
    return root;
  }
  TreeStorage room;
  FunctionPrototype read;
  // The copy's tables are its own, but its texts stay where they were made: in room the root
  // keeps.
  read.ownedTexts = std::make_shared<std::pmr::monotonic_buffer_resource>();
  in.setTextRoom(read.ownedTexts.get());
  if (!loadHeader(in) || !readPrototypeInto(in, room, read) || !loadTail(in)) return std::nullopt;
  return std::optional<FunctionPrototype>(std::as_const(read));
}

}  // namespace cnut
