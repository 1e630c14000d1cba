#include "reader/prototype_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace cnut {
namespace {

// Every loader reads one section in file order. A failure stays in the stream: every later
// read gives zero or an empty text, so a count read after it is zero, and no table storage or
// nested prototype follows from it. Whether the file read well is asked once, at its end.

// Fewest bytes one table entry can take in a stream whose integers are `w` bytes wide and
// whose characters are `c` bytes wide.
constexpr std::size_t minStringObjectSize(std::size_t w) {
  return 4 + w;
}
constexpr std::size_t minOuterValueSize(std::size_t w, std::size_t c) {
  return w + (4 + w) + (4 + w + c);  // kind, integer object, name of at least one character
}
constexpr std::size_t minLocalVarSize(std::size_t w) {
  return minStringObjectSize(w) + 3 * w;  // name, stack position, first and last instruction
}
constexpr std::size_t minPrototypeSize(std::size_t w) {
  return 10 * 4 + 2 * 4 + 8 * w + w + 1 + w;  // tags, null names, counts, trailing values
}
static_assert(minPrototypeSize(4) == 89);

// The sections whose entries a prototype counts, in the order of their counts.
enum Section : std::size_t {
  kLiterals,
  kParameters,
  kOuterValues,
  kLocalVars,
  kLineInfos,
  kDefaultParams,
  kInstructions,
  kFunctions,
  kSections
};

void loadHeader(ByteStream& in) {
  const std::string_view h = in.take(kHeaderSize);
  if (in.failed()) return;
  const std::optional<StreamFormat> format = readHeader(h);
  if (!format) {
    in.failAt(FailureCause::kHeader, 0);
    return;
  }
  in.setFormat(*format);
}

void loadNames(ByteStream& in, FunctionPrototype& p) {
  in.tag(kPartTag);
  p.sourceName = in.stringOrNullObject();
  p.name = in.stringOrNullObject();
}

void loadCounts(ByteStream& in, std::uint64_t (&counts)[kSections]) {
  in.tag(kPartTag);
  in.integers(counts, kSections);
}

// Opens a table section of `count` entries and gives storage for them, or none when they
// cannot fit in what is left (always so once the stream failed, but for no entries).
template <typename T>
T* openTable(ByteStream& in, TreeStorage& storage, std::uint64_t& count, std::size_t minEntrySize) {
  in.tag(kPartTag);
  count = in.checkedCount(count, minEntrySize);
  return storage.records<T>(static_cast<std::size_t>(count));
}

void loadLiterals(ByteStream& in, TreeStorage& storage, std::uint64_t count, FunctionPrototype& p) {
  Literal* const table =
      openTable<Literal>(in, storage, count, minStringObjectSize(in.integerSize()));
  for (std::uint64_t k = 0; k < count; ++k) new (table + k) Literal(in.literal());
  p.literals = RecordView<Literal>(table, count);
}

void loadParameters(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                    FunctionPrototype& p) {
  std::string_view* const table =
      openTable<std::string_view>(in, storage, count, minStringObjectSize(in.integerSize()));
  for (std::uint64_t k = 0; k < count; ++k) new (table + k) std::string_view(in.stringObject());
  p.parameterList = RecordView<std::string_view>(table, count);
}

void loadOuterValues(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                     FunctionPrototype& p) {
  OuterValueInfo* const table = openTable<OuterValueInfo>(
      in, storage, count, minOuterValueSize(in.integerSize(), in.charSize()));
  for (std::uint64_t k = 0; k < count; ++k) {
    OuterValueInfo& outer = *new (table + k) OuterValueInfo;
    const std::size_t at = in.offset();
    outer.kind = in.outerKind();
    outer.source = in.integerObject();
    outer.name = in.stringObject();
    if ((outer.kind != 0 && outer.kind != 1) || outer.name.empty()) {
      in.failAt(FailureCause::kOuterValue, at);
    }
  }
  p.outerValues = RecordView<OuterValueInfo>(table, count);
}

void loadLocalVariables(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                        FunctionPrototype& p) {
  LocalVarInfo* const table =
      openTable<LocalVarInfo>(in, storage, count, minLocalVarSize(in.integerSize()));
  for (std::uint64_t k = 0; k < count; ++k) {
    LocalVarInfo& local = *new (table + k) LocalVarInfo;
    local.name = in.stringObject();
    std::uint64_t values[3];
    in.integers(values, 3);
    local.stackPos = values[0];
    local.startOp = values[1];
    local.endOp = values[2];
  }
  p.localVarInfoList = RecordView<LocalVarInfo>(table, count);
}

// The stream bytes of a table section of `count` records of `size` bytes each: none when
// they are not all there.
std::string_view loadRecordBytes(ByteStream& in, std::uint64_t count, std::size_t size) {
  in.tag(kPartTag);
  count = in.checkedCount(count, size);
  return in.take(static_cast<std::size_t>(count) * size);
}

void loadLineInfos(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  const std::size_t w = in.integerSize();
  const std::string_view bytes = loadRecordBytes(in, count, 2 * w);
  p.lineInfos = LineInfoView(IntegerView(bytes.data(), bytes.size() / w, w, in.byteOrder()));
}

void loadDefaultParameters(ByteStream& in, std::uint64_t count, FunctionPrototype& p) {
  const std::size_t w = in.integerSize();
  const std::string_view bytes = loadRecordBytes(in, count, w);
  p.defaultParams = IntegerView(bytes.data(), bytes.size() / w, w, in.byteOrder());
}

// In the other byte order, a copy with each `arg1` decoded; the four 1-byte fields keep
// their order.
void loadInstructions(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                      FunctionPrototype& p) {
  constexpr std::size_t kSize = InstructionView::kRecordSize;
  const std::string_view bytes = loadRecordBytes(in, count, kSize);
  const std::size_t size = bytes.size() / kSize;
  if (in.byteOrder() == kMachineOrder || size == 0) {
    p.instructions = InstructionView(bytes.data(), size);
    return;
  }
  Instruction* const copy = storage.records<Instruction>(size);
  for (std::size_t k = 0; k < size; ++k) {
    std::memcpy(&copy[k], bytes.data() + k * kSize, kSize);
    copy[k].arg1 = decode32(bytes.data() + k * kSize, in.byteOrder());
  }
  p.instructions = InstructionView(reinterpret_cast<const char*>(copy), size);
}

void readPrototype(ByteStream& in, TreeStorage& storage, FunctionPrototype& p, std::size_t depth);

void loadNestedFunctions(ByteStream& in, TreeStorage& storage, std::uint64_t count,
                         FunctionPrototype& p, std::size_t depth) {
  const std::size_t smallest = minPrototypeSize(in.integerSize());
  FunctionPrototype* const table = openTable<FunctionPrototype>(in, storage, count, smallest);
  // All made first, so that a tree cut short still holds only records that exist.
  for (std::uint64_t k = 0; k < count; ++k) new (table + k) FunctionPrototype;
  p.functions = RecordView<FunctionPrototype>(table, count);
  // Each takes back its share when its turn comes.
  in.promise(static_cast<std::size_t>(count) * smallest);
  for (std::uint64_t k = 0; k < count && !in.failed(); ++k) {
    in.takeBack(smallest);
    readPrototype(in, storage, table[k], depth + 1);
  }
}

void loadTrailingValues(ByteStream& in, FunctionPrototype& p) {
  p.stackSize = in.integer();
  p.generator = in.byte() != 0;
  p.varParamCount = in.integer();
}

void readPrototype(ByteStream& in, TreeStorage& storage, FunctionPrototype& p, std::size_t depth) {
  if (depth > kMaxNestingDepth) {
    in.fail(FailureCause::kNestingTooDeep);
    return;
  }
  std::uint64_t counts[kSections];
  loadNames(in, p);
  loadCounts(in, counts);
  loadLiterals(in, storage, counts[kLiterals], p);
  loadParameters(in, storage, counts[kParameters], p);
  loadOuterValues(in, storage, counts[kOuterValues], p);
  loadLocalVariables(in, storage, counts[kLocalVars], p);
  loadLineInfos(in, counts[kLineInfos], p);
  loadDefaultParameters(in, counts[kDefaultParams], p);
  loadInstructions(in, storage, counts[kInstructions], p);
  loadNestedFunctions(in, storage, counts[kFunctions], p, depth);
  loadTrailingValues(in, p);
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
  const StreamFormat format{decode32(bytes.data() + 6, order), decode32(bytes.data() + 10, order),
                            decode32(bytes.data() + 14, order), order};
  if ((format.charSize != 1 && format.charSize != 2) ||
      (format.integerSize != 4 && format.integerSize != 8) ||
      (format.floatSize != 4 && format.floatSize != 8)) {
    return std::nullopt;
  }
  return format;
}

std::optional<FunctionPrototype> readClosureFile(std::string_view bytes, TreeStorage& storage,
                                                 ReadFailure* failure) {
  ByteStream in(bytes);
  // The texts of 2-byte strings go where the tables go.
  in.setTextStorage(storage);
  std::optional<FunctionPrototype> root(std::in_place);
  try {
    loadHeader(in);
    readPrototype(in, storage, *root, 0);
    in.tag(kTailTag);
  } catch (const std::bad_alloc&) {
    in.fail(FailureCause::kOutOfMemory);
  }
  if (failure != nullptr) *failure = in.failure();
  if (in.failed()) root.reset();
  return root;
}

}  // namespace cnut
