#include "reader/prototype_reader.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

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
constexpr std::size_t kLineInfoSize = 8;
constexpr std::size_t kDefaultParamSize = 4;
constexpr std::size_t kInstructionSize = 8;
constexpr std::size_t kMinPrototypeSize = 89;

LineInfo decodeLineInfo(const char* p) {
  return LineInfo{decodeLittleEndian32(p), decodeLittleEndian32(p + 4)};
}

Instruction decodeInstruction(const char* p) {
  return Instruction{decodeLittleEndian32(p), static_cast<std::uint8_t>(p[4]),
                     static_cast<std::uint8_t>(p[5]), static_cast<std::uint8_t>(p[6]),
                     static_cast<std::uint8_t>(p[7])};
}

bool isPartTag(const char* p) {
  return std::memcmp(p, kPartTag.data(), 4) == 0;
}

bool expectPartTag(ByteStream& in) {
  const std::string_view window = in.buffered();
  if (window.size() >= 4 && isPartTag(window.data())) {
    in.skip(4);
    return true;
  }
  return expectTag(in, kPartTag);
}

bool countFits(ByteStream& in, std::uint32_t count, std::size_t minEntrySize) {
  if (std::uint64_t{count} * minEntrySize <= in.remaining()) return true;
  in.fail();
  return false;
}

bool readName(ByteStream& in, ByteString& name) {
  std::string_view text;
  if (takeBufferedString(in, text)) {
    name.assign(text.data(), text.size());
    return true;
  }
  auto read = readStringOrNullObject(in);
  if (!read) return false;
  name = std::move(*read);
  return true;
}

// Reads a table of `count` entries. `takeBuffered` adds the next entry straight from the
// buffered bytes when they hold it whole and well formed, and returns false otherwise; the
// entry is then read by `readEntry` from the same position, so failures and refills behave
// exactly as there.
template <typename Entry, typename TakeBuffered, typename ReadEntry>
bool readTable(ByteStream& in, std::uint32_t count, std::size_t minEntrySize, Table<Entry>& entries,
               TakeBuffered&& takeBuffered, ReadEntry&& readEntry) {
  if (!countFits(in, count, minEntrySize)) return false;
  entries.reserve(count);
  for (std::uint32_t k = 0; k < count; ++k) {
    if (takeBuffered(in, entries)) continue;
    auto entry = readEntry(in);
    if (!entry) return false;
    entries.push_back(std::move(*entry));
  }
  return true;
}

bool takeBufferedStringEntry(ByteStream& in, Table<ByteString>& entries) {
  std::string_view text;
  if (!takeBufferedString(in, text)) return false;
  entries.emplace_back(text.data(), text.size());
  return true;
}

bool takeBufferedOuterValue(ByteStream& in, Table<OuterValueInfo>& entries) {
  const std::string_view w = in.buffered();
  if (w.size() < 20 || decodeLittleEndian32(w.data() + 4) != kIntegerTag ||
      decodeLittleEndian32(w.data() + 12) != kStringTag) {
    return false;
  }
  const std::uint32_t type = decodeLittleEndian32(w.data());
  const std::uint32_t length = decodeLittleEndian32(w.data() + 16);
  if ((type != 0 && type != 1) || length == 0 || length > w.size() - 20) return false;
  entries.push_back(OuterValueInfo{type, decodeLittleEndian32(w.data() + 8),
                                   ByteString(w.data() + 20, length, in.resource())});
  in.skip(20 + std::size_t{length});
  return true;
}

bool takeBufferedLocalVar(ByteStream& in, Table<LocalVarInfo>& entries) {
  const std::string_view w = in.buffered();
  if (w.size() < 20 || decodeLittleEndian32(w.data()) != kStringTag) return false;
  const std::uint32_t length = decodeLittleEndian32(w.data() + 4);
  if (length > w.size() - 20) return false;
  const char* fields = w.data() + 8 + length;
  entries.push_back(LocalVarInfo{ByteString(w.data() + 8, length, in.resource()),
                                 decodeLittleEndian32(fields), decodeLittleEndian32(fields + 4),
                                 decodeLittleEndian32(fields + 8)});
  in.skip(20 + std::size_t{length});
  return true;
}

// Records whose memory layout is their stream layout are copied whole where the machine is
// little-endian like the stream.
template <typename Entry, typename Decode>
void decodeRecords(const char* bytes, std::uint32_t count, Table<Entry>& entries, Decode&& decode) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  static_assert(std::is_trivially_copyable_v<Entry>);
  (void)decode;
  entries.resize(count);
  if (count != 0) std::memcpy(entries.data(), bytes, std::size_t{count} * sizeof(Entry));
#else
  entries.reserve(count);
  for (std::uint32_t k = 0; k < count; ++k) entries.push_back(decode(bytes + k * sizeof(Entry)));
#endif
}

static_assert(sizeof(LineInfo) == kLineInfoSize && offsetof(LineInfo, opIndex) == 4);
static_assert(sizeof(Instruction) == kInstructionSize && offsetof(Instruction, op) == 4 &&
              offsetof(Instruction, arg0) == 5 && offsetof(Instruction, arg2) == 6 &&
              offsetof(Instruction, arg3) == 7);

FunctionPrototype emptyPrototype(std::pmr::memory_resource* r) {
  return FunctionPrototype{ByteString(r),
                           ByteString(r),
                           Table<ByteString>(r),
                           Table<ByteString>(r),
                           Table<OuterValueInfo>(r),
                           Table<LocalVarInfo>(r),
                           Table<LineInfo>(r),
                           Table<std::uint32_t>(r),
                           Table<Instruction>(r),
                           Table<FunctionPrototype>(r),
                           0,
                           false,
                           0};
}

// Fills `p`, whose tables already use the stream's resource, in place: nothing is moved
// once read.
bool readPrototypeInto(ByteStream& in, FunctionPrototype& p, std::size_t depth) {
  if (depth > kMaxNestingDepth) return false;
  if (!expectPartTag(in)) return false;
  if (!readName(in, p.sourceName) || !readName(in, p.name)) return false;

  // Part tag, the eight counts, part tag.
  auto head = in.take(40);
  if (!head) return false;
  const char* h = head->data();
  if (!isPartTag(h) || !isPartTag(h + 36)) return false;
  std::uint32_t counts[8];
  for (int k = 0; k < 8; ++k) counts[k] = decodeLittleEndian32(h + 4 + 4 * k);
  const auto [literalCount, parameterCount, outerCount, localCount, lineCount, defaultCount,
              instructionCount, functionCount] = counts;

  if (!readTable(in, literalCount, kMinStringObjectSize, p.literals, takeBufferedStringEntry,
                 readStringObject) ||
      !expectPartTag(in)) {
    return false;
  }
  if (!readTable(in, parameterCount, kMinStringObjectSize, p.parameterList, takeBufferedStringEntry,
                 readStringObject) ||
      !expectPartTag(in)) {
    return false;
  }
  if (!readTable(in, outerCount, kMinOuterValueSize, p.outerValues, takeBufferedOuterValue,
                 readOuterValueInfo) ||
      !expectPartTag(in)) {
    return false;
  }
  if (!readTable(in, localCount, kMinLocalVarSize, p.localVarInfoList, takeBufferedLocalVar,
                 readLocalVarInfo) ||
      !expectPartTag(in)) {
    return false;
  }

  // Line records, part tag, default parameters, part tag, instructions, part tag: all of fixed
  // size, so taken in one piece; a count longer than the rest of the input fails here, before
  // any storage is reserved (and before the size is narrowed for the take).
  const std::uint64_t lineBytes = std::uint64_t{lineCount} * kLineInfoSize;
  const std::uint64_t defaultBytes = std::uint64_t{defaultCount} * kDefaultParamSize;
  const std::uint64_t instructionBytes = std::uint64_t{instructionCount} * kInstructionSize;
  const std::uint64_t fixedBytes = lineBytes + defaultBytes + instructionBytes + 12;
  if (fixedBytes > in.remaining()) {
    in.fail();
    return false;
  }
  auto fixed = in.take(static_cast<std::size_t>(fixedBytes));
  if (!fixed) return false;
  const char* f = fixed->data();
  decodeRecords(f, lineCount, p.lineInfos, decodeLineInfo);
  f += lineBytes;
  if (!isPartTag(f)) return false;
  f += 4;
  decodeRecords(f, defaultCount, p.defaultParams, decodeLittleEndian32);
  f += defaultBytes;
  if (!isPartTag(f)) return false;
  f += 4;
  decodeRecords(f, instructionCount, p.instructions, decodeInstruction);
  f += instructionBytes;
  if (!isPartTag(f)) return false;

  if (!countFits(in, functionCount, kMinPrototypeSize)) return false;
  p.functions.reserve(functionCount);
  for (std::uint32_t k = 0; k < functionCount; ++k) {
    p.functions.push_back(emptyPrototype(in.resource()));
    if (!readPrototypeInto(in, p.functions.back(), depth + 1)) return false;
  }

  // stackSize, generator, varParamCount.
  auto tail = in.take(9);
  if (!tail) return false;
  p.stackSize = decodeLittleEndian32(tail->data());
  p.generator = tail->data()[4] != 0;
  p.varParamCount = decodeLittleEndian32(tail->data() + 5);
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
  return OuterValueInfo{*type, *source, std::move(*name)};
}

std::optional<LocalVarInfo> readLocalVarInfo(ByteStream& in) {
  auto name = readStringObject(in);
  if (!name) return std::nullopt;
  auto stackPos = readInt32(in);
  auto startOp = readInt32(in);
  auto endOp = readInt32(in);
  if (!endOp) return std::nullopt;  // the stream's failure is sticky: this covers all three
  return LocalVarInfo{std::move(*name), *stackPos, *startOp, *endOp};
}

std::optional<LineInfo> readLineInfo(ByteStream& in) {
  auto bytes = in.take(kLineInfoSize);
  if (!bytes) return std::nullopt;
  return decodeLineInfo(bytes->data());
}

std::optional<Instruction> readInstruction(ByteStream& in) {
  auto bytes = in.take(kInstructionSize);
  if (!bytes) return std::nullopt;
  return decodeInstruction(bytes->data());
}

std::optional<FunctionPrototype> readFunctionPrototype(ByteStream& in, std::size_t depth) {
  std::optional<FunctionPrototype> result = emptyPrototype(in.resource());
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

}  // namespace cnut
