#include "reader/prototype_reader.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace cnut {
namespace {

// Every loader reads one section in file order. A failure stays in the stream: every later
// read gives zero or an empty text, so a count read after it is zero, and no table room or
// nested prototype follows from it. Whether the file read well is asked once, at its end.

// Under AddressSanitizer every temporary of an inlined loader keeps a slot of its own in the
// frame of each nesting level, and 1000 levels overflow the stack; out of line they do not.
// Elsewhere the frame stays small inlined, and inlining makes a conversion cheaper.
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

void loadHeader(ByteStream& in) {
  const std::string_view h = in.take(kHeaderSize);
  if (in.failed()) return;
  const std::uint32_t charSize = decodeLittleEndian32(h.data() + 6);
  const std::uint32_t intSize = decodeLittleEndian32(h.data() + 10);
  const std::uint32_t floatSize = decodeLittleEndian32(h.data() + 14);
  if (static_cast<unsigned char>(h[0]) != 0xFA || static_cast<unsigned char>(h[1]) != 0xFA ||
      h.substr(2, 4) != kStreamTag || (charSize != 1 && charSize != 2) ||
      (intSize != 4 && intSize != 8) || (floatSize != 4 && floatSize != 8)) {
    in.failAt(FailureCause::kHeader, 0);
    return;
  }
  in.setWidths(intSize == 8, floatSize == 8, charSize == 2);
}

template <std::size_t W, std::size_t C>
CNUT_LOADER void loadNames(ByteStream& in, FunctionPrototype& p) {
  in.tag(kPartTag);
  p.sourceName = in.template stringOrNullOf<W, C>();
  p.name = in.template stringOrNullOf<W, C>();
}

template <std::size_t W>
CNUT_LOADER void loadCounts(ByteStream& in, Counts& counts) {
  in.tag(kPartTag);
  counts.literals = in.template integerOf<W>();
  counts.parameters = in.template integerOf<W>();
  counts.outerValues = in.template integerOf<W>();
  counts.localVars = in.template integerOf<W>();
  counts.lineInfos = in.template integerOf<W>();
  counts.defaultParams = in.template integerOf<W>();
  counts.instructions = in.template integerOf<W>();
  counts.functions = in.template integerOf<W>();
}

// Opens a table section of `count` entries and gives room for them, or none when they
// cannot fit in what is left (always so once the stream failed, but for no entries).
template <typename T>
T* openTable(ByteStream& in, TreeStorage& room, std::uint64_t& count, std::size_t minEntrySize) {
  in.tag(kPartTag);
  count = in.checkedCount(count, minEntrySize);
  return room.records<T>(static_cast<std::size_t>(count));
}

template <std::size_t W, std::size_t C>
CNUT_LOADER void loadLiterals(ByteStream& in, TreeStorage& room, std::uint64_t count,
                              FunctionPrototype& p) {
  Literal* const table = openTable<Literal>(in, room, count, minStringObjectSize(W));
  for (std::uint64_t k = 0; k < count; ++k) new (table + k) Literal(in.template literalOf<W, C>());
  p.literals = RecordView<Literal>(table, count);
}

template <std::size_t W, std::size_t C>
CNUT_LOADER void loadParameters(ByteStream& in, TreeStorage& room, std::uint64_t count,
                                FunctionPrototype& p) {
  std::string_view* const table =
      openTable<std::string_view>(in, room, count, minStringObjectSize(W));
  for (std::uint64_t k = 0; k < count; ++k) {
    new (table + k) std::string_view(in.template stringOf<W, C>());
  }
  p.parameterList = RecordView<std::string_view>(table, count);
}

template <std::size_t W, std::size_t C>
CNUT_LOADER void loadOuterValues(ByteStream& in, TreeStorage& room, std::uint64_t count,
                                 FunctionPrototype& p) {
  OuterValueInfo* const table = openTable<OuterValueInfo>(in, room, count, minOuterValueSize(W, C));
  for (std::uint64_t k = 0; k < count; ++k) {
    OuterValueInfo& outer = *new (table + k) OuterValueInfo;
    const std::size_t at = in.offset();
    outer.type = in.template outerKindOf<W>();
    outer.source = in.template integerObjectOf<W>();
    outer.name = in.template stringOf<W, C>();
    if ((outer.type != 0 && outer.type != 1) || outer.name.empty()) {
      in.failAt(FailureCause::kOuterValue, at);
    }
  }
  p.outerValues = RecordView<OuterValueInfo>(table, count);
}

template <std::size_t W, std::size_t C>
CNUT_LOADER void loadLocalVariables(ByteStream& in, TreeStorage& room, std::uint64_t count,
                                    FunctionPrototype& p) {
  LocalVarInfo* const table = openTable<LocalVarInfo>(in, room, count, minLocalVarSize(W));
  for (std::uint64_t k = 0; k < count; ++k) {
    LocalVarInfo& local = *new (table + k) LocalVarInfo;
    local.name = in.template stringOf<W, C>();
    local.stackPos = in.template integerOf<W>();
    local.startOp = in.template integerOf<W>();
    local.endOp = in.template integerOf<W>();
  }
  p.localVarInfoList = RecordView<LocalVarInfo>(table, count);
}

// The stream bytes of a table of `count` records of `size` bytes: none when they are not
// all there.
std::string_view fixedRecordBytes(ByteStream& in, std::uint64_t count, std::size_t size) {
  in.tag(kPartTag);
  count = in.checkedCount(count, size);
  return in.take(static_cast<std::size_t>(count) * size);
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
CNUT_LOADER void loadLineInfos(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  const std::string_view bytes = fixedRecordBytes(in, count, 2 * W);
  p.lineInfos = LineInfoView(bytes.data(), bytes.size() / (2 * W), W == 8);
}

template <std::size_t W>
CNUT_LOADER void loadDefaultParameters(ByteStream& in, TreeStorage& room, std::uint64_t count,
                                       FunctionPrototype& p) {
  const std::string_view bytes = fixedRecordBytes(in, count, W);
  const std::size_t n = bytes.size() / W;
  std::uint64_t* const records = room.records<std::uint64_t>(n);
  for (std::size_t k = 0; k < n; ++k) records[k] = decodeInteger<W>(bytes.data() + k * W);
  p.defaultParams = RecordView<std::uint64_t>(records, n);
}

CNUT_LOADER void loadInstructions(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  constexpr std::size_t kSize = InstructionView::kRecordSize;
  const std::string_view bytes = fixedRecordBytes(in, count, kSize);
  p.instructions = InstructionView(bytes.data(), bytes.size() / kSize);
}

template <std::size_t W, std::size_t C>
void readPrototypeOf(ByteStream& in, TreeStorage& room, FunctionPrototype& p, std::size_t depth);

template <std::size_t W, std::size_t C>
void loadNestedFunctions(ByteStream& in, TreeStorage& room, std::uint64_t count,
                         FunctionPrototype& p, std::size_t depth) {
  FunctionPrototype* const table =
      openTable<FunctionPrototype>(in, room, count, minPrototypeSize(W));
  // All made first, so that a tree cut short still holds only records that exist.
  for (std::uint64_t k = 0; k < count; ++k) new (table + k) FunctionPrototype;
  p.functions = RecordView<FunctionPrototype>(table, count);
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    readPrototypeOf<W, C>(in, room, table[k], depth + 1);
  }
}

template <std::size_t W>
CNUT_LOADER void loadTrailingValues(ByteStream& in, FunctionPrototype& p) {
  p.stackSize = in.template integerOf<W>();
  p.generator = in.byte() != 0;
  p.varParamCount = in.template integerOf<W>();
}

void loadTail(ByteStream& in) {
  in.tag(kTailTag);
}

// With a reader for each character size in this file, the compiler's inlining budget no
// longer covers the helpers of either, and a 1-byte file costs more; flattened, every
// helper not kept out of line on purpose is inlined.
template <std::size_t W, std::size_t C>
[[gnu::flatten]] void readPrototypeOf(ByteStream& in, TreeStorage& room, FunctionPrototype& p,
                                      std::size_t depth) {
  if (depth > kMaxNestingDepth) {
    in.fail(FailureCause::kNestingTooDeep);
    return;
  }
  Counts counts{};
  loadNames<W, C>(in, p);
  loadCounts<W>(in, counts);
  loadLiterals<W, C>(in, room, counts.literals, p);
  loadParameters<W, C>(in, room, counts.parameters, p);
  loadOuterValues<W, C>(in, room, counts.outerValues, p);
  loadLocalVariables<W, C>(in, room, counts.localVars, p);
  loadLineInfos<W>(in, counts.lineInfos, p);
  loadDefaultParameters<W>(in, room, counts.defaultParams, p);
  loadInstructions(in, counts.instructions, p);
  loadNestedFunctions<W, C>(in, room, counts.functions, p, depth);
  loadTrailingValues<W>(in, p);
}

void readRootPrototype(ByteStream& in, TreeStorage& room, FunctionPrototype& p) {
  if (in.charSize() == 2) {
    if (in.integerSize() == 8) {
      readPrototypeOf<8, 2>(in, room, p, 0);
    } else {
      readPrototypeOf<4, 2>(in, room, p, 0);
    }
  } else if (in.integerSize() == 8) {
    readPrototypeOf<8, 1>(in, room, p, 0);
  } else {
    readPrototypeOf<4, 1>(in, room, p, 0);
  }
}

}  // namespace

std::optional<FunctionPrototype> readClosureFile(std::string_view bytes, TreeStorage& storage,
                                                 ReadFailure* failure) {
  ByteStream in(bytes);
  // The texts of 2-byte strings go where the tables go.
  in.setTextStorage(storage);
  std::optional<FunctionPrototype> root(std::in_place);
  try {
    loadHeader(in);
    readRootPrototype(in, storage, *root);
    loadTail(in);
  } catch (const std::bad_alloc&) {
    in.fail(FailureCause::kOutOfMemory);
  }
  if (failure != nullptr) *failure = in.failure();
  if (in.failed()) root.reset();
  return root;
}

}  // namespace cnut
