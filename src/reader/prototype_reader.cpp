#include "reader/prototype_reader.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace cnut {
namespace {

constexpr std::string_view kPartTag = "TRAP";
constexpr std::string_view kTailTag = "LIAT";
constexpr std::string_view kStreamTag = "RIQS";
constexpr std::size_t kHeaderSize = 18;

// Fewest bytes one table entry can take in the stream. A count that cannot fit in what is
// left of the input fails before any storage is reserved for it.
constexpr std::size_t kMinStringObjectSize = 8;
constexpr std::size_t kMinOuterValueSize = 4 + 8 + 9;
constexpr std::size_t kMinLocalVarSize = 8 + 12;
constexpr std::size_t kMinPrototypeSize = 89;

bool countFits(ByteStream& in, std::uint32_t count, std::size_t minEntrySize) {
  if (std::uint64_t{count} * minEntrySize <= in.remaining()) return true;
  in.fail();
  return false;
}

// Room for `count` entries: in the stream's storage when it has one, else in `own`, which
// the table then takes over.
template <typename Entry>
Entry* roomFor(ByteStream& in, std::uint32_t count, std::vector<Entry>& own) {
  if (TreeStorage* storage = in.storage()) return storage->construct<Entry>(count);
  own.resize(count);
  return own.data();
}

template <typename Entry>
Table<Entry> tableOf(ByteStream& in, Entry* entries, std::uint32_t count, std::vector<Entry>& own) {
  return in.storage() ? Table<Entry>::view(entries, count) : Table<Entry>(std::move(own));
}

template <typename Entry, typename ReadEntry>
bool readTable(ByteStream& in, std::uint32_t count, std::size_t minEntrySize, Table<Entry>& table,
               ReadEntry&& readEntry) {
  if (!countFits(in, count, minEntrySize)) return false;
  std::vector<Entry> own;
  Entry* const entries = roomFor(in, count, own);
  for (std::uint32_t k = 0; k < count; ++k) {
    auto entry = readEntry(in);
    if (!entry) return false;
    entries[k] = *entry;
  }
  table = tableOf(in, entries, count, own);
  return true;
}

// Fixed-size records stay where they are in the input.
template <typename Entry>
bool readPackedTable(ByteStream& in, std::uint32_t count, PackedTable<Entry>& entries) {
  auto bytes = in.take(std::size_t{count} * RecordLayout<Entry>::kSize);
  if (!bytes) return false;
  entries = PackedTable<Entry>::view(bytes->data(), count);
  return true;
}

// Fills `p` in place.
bool readPrototypeInto(ByteStream& in, FunctionPrototype& p, std::size_t depth) {
  if (depth > kMaxNestingDepth || !expectTag(in, kPartTag)) return false;
  auto sourceName = readStringOrNullObject(in);
  if (!sourceName) return false;
  auto name = readStringOrNullObject(in);
  if (!name || !expectTag(in, kPartTag)) return false;
  p.sourceName = *sourceName;
  p.name = *name;

  std::uint32_t counts[8];
  for (std::uint32_t& count : counts) {
    auto value = readInt32(in);
    if (!value) return false;
    count = *value;
  }
  const auto [literalCount, parameterCount, outerCount, localCount, lineCount, defaultCount,
              instructionCount, functionCount] = counts;

  if (!expectTag(in, kPartTag) ||
      !readTable(in, literalCount, kMinStringObjectSize, p.literals, readLiteralObject) ||
      !expectTag(in, kPartTag) ||
      !readTable(in, parameterCount, kMinStringObjectSize, p.parameterList, readStringObject) ||
      !expectTag(in, kPartTag) ||
      !readTable(in, outerCount, kMinOuterValueSize, p.outerValues, readOuterValueInfo) ||
      !expectTag(in, kPartTag) ||
      !readTable(in, localCount, kMinLocalVarSize, p.localVarInfoList, readLocalVarInfo) ||
      !expectTag(in, kPartTag) || !readPackedTable(in, lineCount, p.lineInfos) ||
      !expectTag(in, kPartTag) || !readPackedTable(in, defaultCount, p.defaultParams) ||
      !expectTag(in, kPartTag) || !readPackedTable(in, instructionCount, p.instructions) ||
      !expectTag(in, kPartTag) || !countFits(in, functionCount, kMinPrototypeSize)) {
    return false;
  }

  // Nested prototypes are read straight into their places.
  std::vector<FunctionPrototype> own;
  FunctionPrototype* const nested = roomFor(in, functionCount, own);
  for (std::uint32_t k = 0; k < functionCount; ++k) {
    if (!readPrototypeInto(in, nested[k], depth + 1)) return false;
  }
  p.functions = tableOf(in, nested, functionCount, own);

  auto stackSize = readInt32(in);
  auto generator = readBool(in);
  auto varParamCount = readInt32(in);
  if (!varParamCount) return false;  // the stream's failure is sticky: this covers all three
  p.stackSize = *stackSize;
  p.generator = *generator;
  p.varParamCount = *varParamCount;
  return true;
}

}  // namespace

std::optional<OuterValueInfo> readOuterValueInfo(ByteStream& in) {
  auto type = readInt32(in);
  if (!type) return std::nullopt;
  auto source = readIntegerObject(in);
  if (!source) return std::nullopt;
  auto name = readStringObject(in);
  if (!name || (*type != 0 && *type != 1) || name->empty()) return std::nullopt;
  return OuterValueInfo{*type, *source, *name};
}

std::optional<LocalVarInfo> readLocalVarInfo(ByteStream& in) {
  auto name = readStringObject(in);
  if (!name) return std::nullopt;
  auto stackPos = readInt32(in);
  auto startOp = readInt32(in);
  auto endOp = readInt32(in);
  if (!endOp) return std::nullopt;  // the stream's failure is sticky: this covers all three
  return LocalVarInfo{*name, *stackPos, *startOp, *endOp};
}

std::optional<LineInfo> readLineInfo(ByteStream& in) {
  auto bytes = in.take(RecordLayout<LineInfo>::kSize);
  if (!bytes) return std::nullopt;
  return RecordLayout<LineInfo>::decode(bytes->data());
}

std::optional<Instruction> readInstruction(ByteStream& in) {
  auto bytes = in.take(RecordLayout<Instruction>::kSize);
  if (!bytes) return std::nullopt;
  return RecordLayout<Instruction>::decode(bytes->data());
}

std::optional<FunctionPrototype> readFunctionPrototype(ByteStream& in, std::size_t depth) {
  std::optional<FunctionPrototype> result(std::in_place);
  if (!readPrototypeInto(in, *result, depth)) result.reset();
  return result;
}

std::optional<FunctionPrototype> readClosureFile(ByteStream& in) {
  if (in.failed()) return std::nullopt;
  auto header = in.take(kHeaderSize);
  if (!header) return std::nullopt;
  const char* h = header->data();
  if (static_cast<unsigned char>(h[0]) != 0xFA || static_cast<unsigned char>(h[1]) != 0xFA ||
      header->substr(2, 4) != kStreamTag || decodeLittleEndian32(h + 6) != 1 ||
      decodeLittleEndian32(h + 10) != 4 || decodeLittleEndian32(h + 14) != 4) {
    return std::nullopt;
  }
  auto root = readFunctionPrototype(in);
  if (!root || !expectTag(in, kTailTag)) return std::nullopt;
  return root;
}

std::optional<FunctionPrototype> readClosureFile(std::string_view bytes, TreeStorage* storage) {
  ByteStream in(bytes, storage);
  return readClosureFile(in);
}

}  // namespace cnut
