#include "reader/prototype_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

namespace cnut {
namespace {

// Every loader reads one section in file order. A failure stays in the stream: every later
// read gives zero or an empty text, so a count read after it is zero, and no table storage or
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

// The tags are 4-byte integers, so their bytes come in the stream's order.
template <ByteOrder O>
constexpr std::string_view kPartTag = O == ByteOrder::kBig ? "PART" : "TRAP";
template <ByteOrder O>
constexpr std::string_view kTailTag = O == ByteOrder::kBig ? "TAIL" : "LIAT";
constexpr std::size_t kInstructionSize = InstructionView::kRecordSize;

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
  const std::optional<StreamFormat> format = readHeader(h);
  if (!format) {
    in.failAt(FailureCause::kHeader, 0);
    return;
  }
  in.setWidths(format->integerSize == 8, format->floatSize == 8, format->charSize == 2,
               format->order);
}

template <std::size_t W, std::size_t C, ByteOrder O>
CNUT_LOADER void loadNames(ByteStream& in, FunctionPrototype& p) {
  in.tag(kPartTag<O>);
  p.sourceName = in.template stringOrNullOf<W, C, O>();
  p.name = in.template stringOrNullOf<W, C, O>();
}

template <std::size_t W, ByteOrder O>
CNUT_LOADER void loadCounts(ByteStream& in, Counts& counts) {
  in.tag(kPartTag<O>);
  counts.literals = in.template integerOf<W, O>();
  counts.parameters = in.template integerOf<W, O>();
  counts.outerValues = in.template integerOf<W, O>();
  counts.localVars = in.template integerOf<W, O>();
  counts.lineInfos = in.template integerOf<W, O>();
  counts.defaultParams = in.template integerOf<W, O>();
  counts.instructions = in.template integerOf<W, O>();
  counts.functions = in.template integerOf<W, O>();
}

// Opens a table section of `count` entries and gives storage for them, or none when they
// cannot fit in what is left (always so once the stream failed, but for no entries).
template <ByteOrder O, typename T>
T* openTable(ByteStream& in, TreeStorage& storage, std::uint64_t& count, std::size_t minEntrySize) {
  in.tag(kPartTag<O>);
  count = in.checkedCount(count, minEntrySize);
  return storage.records<T>(static_cast<std::size_t>(count));
}

template <std::size_t W, std::size_t C, ByteOrder O>
CNUT_LOADER void loadLiterals(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                              FunctionPrototype& p) {
  Literal* const table = openTable<O, Literal>(in, storage, count, minStringObjectSize(W));
  for (std::uint64_t k = 0; k < count; ++k) {
    new (table + k) Literal(in.template literalOf<W, C, O>());
  }
  p.literals = RecordView<Literal>(table, count);
}

template <std::size_t W, std::size_t C, ByteOrder O>
CNUT_LOADER void loadParameters(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                                FunctionPrototype& p) {
  std::string_view* const table =
      openTable<O, std::string_view>(in, storage, count, minStringObjectSize(W));
  for (std::uint64_t k = 0; k < count; ++k) {
    new (table + k) std::string_view(in.template stringOf<W, C, O>());
  }
  p.parameterList = RecordView<std::string_view>(table, count);
}

template <std::size_t W, std::size_t C, ByteOrder O>
CNUT_LOADER void loadOuterValues(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                                 FunctionPrototype& p) {
  OuterValueInfo* const table =
      openTable<O, OuterValueInfo>(in, storage, count, minOuterValueSize(W, C));
  for (std::uint64_t k = 0; k < count; ++k) {
    OuterValueInfo& outer = *new (table + k) OuterValueInfo;
    const std::size_t at = in.offset();
    outer.type = in.template outerKindOf<W, O>();
    outer.source = in.template integerObjectOf<W, O>();
    outer.name = in.template stringOf<W, C, O>();
    if ((outer.type != 0 && outer.type != 1) || outer.name.empty()) {
      in.failAt(FailureCause::kOuterValue, at);
    }
  }
  p.outerValues = RecordView<OuterValueInfo>(table, count);
}

template <std::size_t W, std::size_t C, ByteOrder O>
CNUT_LOADER void loadLocalVariables(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                                    FunctionPrototype& p) {
  LocalVarInfo* const table = openTable<O, LocalVarInfo>(in, storage, count, minLocalVarSize(W));
  for (std::uint64_t k = 0; k < count; ++k) {
    LocalVarInfo& local = *new (table + k) LocalVarInfo;
    local.name = in.template stringOf<W, C, O>();
    local.stackPos = in.template integerOf<W, O>();
    local.startOp = in.template integerOf<W, O>();
    local.endOp = in.template integerOf<W, O>();
  }
  p.localVarInfoList = RecordView<LocalVarInfo>(table, count);
}

// The stream bytes of a table of `count` records of `size` bytes: none when they are not
// all there.
template <ByteOrder O>
std::string_view fixedRecordBytes(ByteStream& in, std::uint64_t count, std::size_t size) {
  in.tag(kPartTag<O>);
  count = in.checkedCount(count, size);
  return in.take(static_cast<std::size_t>(count) * size);
}

template <std::size_t Width, ByteOrder O>
std::uint64_t decodeInteger(const char* at) {
  if constexpr (Width == 8) {
    return decode64<O>(at);
  } else {
    return decode32<O>(at);
  }
}

// The tables kept as views decode the little-endian layout: a big-endian one is copied
// into the tree's storage with the first `field` bytes of every `stride` reversed, the
// integers of its records.
template <ByteOrder O>
std::string_view inViewOrder(TreeStorage& storage, std::string_view bytes, std::size_t field,
                             std::size_t stride) {
  if constexpr (O == ByteOrder::kLittle) {
    return bytes;
  } else {
    // Every record's size is a multiple of 8.
    char* const copy = reinterpret_cast<char*>(storage.records<std::uint64_t>(bytes.size() / 8));
    for (std::size_t at = 0; at < bytes.size(); at += stride) {
      std::reverse_copy(bytes.data() + at, bytes.data() + at + field, copy + at);
      std::copy(bytes.data() + at + field, bytes.data() + at + stride, copy + at + field);
    }
    return std::string_view(copy, bytes.size());
  }
}

// Kept as a view of their stream bytes, as the instructions are.
template <std::size_t W, ByteOrder O>
CNUT_LOADER void loadLineInfos(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                               FunctionPrototype& p) {
  const std::string_view bytes =
      inViewOrder<O>(storage, fixedRecordBytes<O>(in, count, 2 * W), W, W);
  p.lineInfos = LineInfoView(bytes.data(), bytes.size() / (2 * W), W == 8);
}

template <std::size_t W, ByteOrder O>
CNUT_LOADER void loadDefaultParameters(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                                       FunctionPrototype& p) {
  const std::string_view bytes = fixedRecordBytes<O>(in, count, W);
  const std::size_t n = bytes.size() / W;
  std::uint64_t* const records = storage.records<std::uint64_t>(n);
  for (std::size_t k = 0; k < n; ++k) records[k] = decodeInteger<W, O>(bytes.data() + k * W);
  p.defaultParams = RecordView<std::uint64_t>(records, n);
}

// An instruction's `arg1` is its one integer; the four 1-byte fields keep their order.
template <ByteOrder O>
CNUT_LOADER void loadInstructions(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                                  FunctionPrototype& p) {
  const std::string_view bytes = inViewOrder<O>(
      storage, fixedRecordBytes<O>(in, count, kInstructionSize), 4, kInstructionSize);
  p.instructions = InstructionView(bytes.data(), bytes.size() / kInstructionSize);
}

template <std::size_t W, std::size_t C, ByteOrder O>
void readPrototypeOf(ByteStream& in, TreeStorage& storage, FunctionPrototype& p, std::size_t depth);

template <std::size_t W, std::size_t C, ByteOrder O>
void loadNestedFunctions(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                         FunctionPrototype& p, std::size_t depth) {
  FunctionPrototype* const table =
      openTable<O, FunctionPrototype>(in, storage, count, minPrototypeSize(W));
  // All made first, so that a tree cut short still holds only records that exist.
  for (std::uint64_t k = 0; k < count; ++k) new (table + k) FunctionPrototype;
  p.functions = RecordView<FunctionPrototype>(table, count);
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    readPrototypeOf<W, C, O>(in, storage, table[k], depth + 1);
  }
}

template <std::size_t W, ByteOrder O>
CNUT_LOADER void loadTrailingValues(ByteStream& in, FunctionPrototype& p) {
  p.stackSize = in.template integerOf<W, O>();
  p.generator = in.byte() != 0;
  p.varParamCount = in.template integerOf<W, O>();
}

void loadTail(ByteStream& in) {
  in.tag(in.byteOrder() == ByteOrder::kBig ? kTailTag<ByteOrder::kBig>
                                           : kTailTag<ByteOrder::kLittle>);
}

// With a reader for each character size in this file, the compiler's inlining budget no
// longer covers the helpers of either, and a 1-byte file costs more; flattened, every
// helper not kept out of line on purpose is inlined.
template <std::size_t W, std::size_t C, ByteOrder O>
[[gnu::flatten]] void readPrototypeOf(ByteStream& in, TreeStorage& storage, FunctionPrototype& p,
                                      std::size_t depth) {
  if (depth > kMaxNestingDepth) {
    in.fail(FailureCause::kNestingTooDeep);
    return;
  }
  Counts counts{};
  loadNames<W, C, O>(in, p);
  loadCounts<W, O>(in, counts);
  loadLiterals<W, C, O>(in, storage, counts.literals, p);
  loadParameters<W, C, O>(in, storage, counts.parameters, p);
  loadOuterValues<W, C, O>(in, storage, counts.outerValues, p);
  loadLocalVariables<W, C, O>(in, storage, counts.localVars, p);
  loadLineInfos<W, O>(in, storage, counts.lineInfos, p);
  loadDefaultParameters<W, O>(in, storage, counts.defaultParams, p);
  loadInstructions<O>(in, storage, counts.instructions, p);
  loadNestedFunctions<W, C, O>(in, storage, counts.functions, p, depth);
  loadTrailingValues<W, O>(in, p);
}

template <ByteOrder O>
void readRootPrototypeIn(ByteStream& in, TreeStorage& storage, FunctionPrototype& p) {
  if (in.charSize() == 2) {
    if (in.integerSize() == 8) {
      readPrototypeOf<8, 2, O>(in, storage, p, 0);
    } else {
      readPrototypeOf<4, 2, O>(in, storage, p, 0);
    }
  } else if (in.integerSize() == 8) {
    readPrototypeOf<8, 1, O>(in, storage, p, 0);
  } else {
    readPrototypeOf<4, 1, O>(in, storage, p, 0);
  }
}

void readRootPrototype(ByteStream& in, TreeStorage& storage, FunctionPrototype& p) {
  if (in.byteOrder() == ByteOrder::kBig) {
    readRootPrototypeIn<ByteOrder::kBig>(in, storage, p);
  } else {
    readRootPrototypeIn<ByteOrder::kLittle>(in, storage, p);
  }
}

}  // namespace

std::optional<StreamFormat> readHeader(std::string_view bytes) {
  if (bytes.size() < kHeaderSize || static_cast<unsigned char>(bytes[0]) != 0xFA ||
      static_cast<unsigned char>(bytes[1]) != 0xFA) {
    return std::nullopt;
  }
  // The stream tag is a 4-byte integer too: its bytes tell the order of the rest.
  ByteOrder order;
  const std::string_view tag = bytes.substr(2, 4);
  if (tag == "RIQS") {
    order = ByteOrder::kLittle;
  } else if (tag == "SQIR") {
    order = ByteOrder::kBig;
  } else {
    return std::nullopt;
  }
  auto size = [&bytes, order](std::size_t at) {
    return order == ByteOrder::kBig ? decodeBigEndian32(bytes.data() + at)
                                    : decodeLittleEndian32(bytes.data() + at);
  };
  const std::uint32_t charSize = size(6);
  const std::uint32_t intSize = size(10);
  const std::uint32_t floatSize = size(14);
  if ((charSize != 1 && charSize != 2) || (intSize != 4 && intSize != 8) ||
      (floatSize != 4 && floatSize != 8)) {
    return std::nullopt;
  }
  return StreamFormat{charSize, intSize, floatSize, order};
}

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
