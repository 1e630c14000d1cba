#include "reader/prototype_reader.h"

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
constexpr std::size_t kLineInfoSize = 8;
constexpr std::size_t kDefaultParamSize = 4;
constexpr std::size_t kInstructionSize = 8;
constexpr std::size_t kMinPrototypeSize = 89;

template <typename Reader>
auto readTable(ByteStream& in, std::uint32_t count, std::size_t minEntrySize, Reader&& readEntry)
    -> std::optional<Table<typename decltype(readEntry(in))::value_type>> {
  using Entry = typename decltype(readEntry(in))::value_type;
  if (count > in.remaining() / minEntrySize) {
    in.fail();
    return std::nullopt;
  }
  Table<Entry> entries(in.resource());
  entries.reserve(count);
  for (std::uint32_t k = 0; k < count; ++k) {
    auto entry = readEntry(in);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

// Tables of fixed-size records come in one piece and are decoded without a step per read.
template <typename Entry, typename Decode>
std::optional<Table<Entry>> readFixedTable(ByteStream& in, std::uint32_t count,
                                           std::size_t entrySize, Decode&& decode) {
  // Taken whole, so a count longer than the rest of the input fails before any storage.
  auto bytes = in.take(std::size_t{count} * entrySize);
  if (!bytes) return std::nullopt;
  Table<Entry> entries(in.resource());
  entries.reserve(count);
  for (const char* p = bytes->data(); p != bytes->data() + bytes->size(); p += entrySize) {
    entries.push_back(decode(p));
  }
  return entries;
}

LineInfo decodeLineInfo(const char* p) {
  return LineInfo{decodeLittleEndian32(p), decodeLittleEndian32(p + 4)};
}

Instruction decodeInstruction(const char* p) {
  return Instruction{decodeLittleEndian32(p), static_cast<std::uint8_t>(p[4]),
                     static_cast<std::uint8_t>(p[5]), static_cast<std::uint8_t>(p[6]),
                     static_cast<std::uint8_t>(p[7])};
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
  if (depth > kMaxNestingDepth) return std::nullopt;
  if (!expectTag(in, kPartTag)) return std::nullopt;
  auto sourceName = readStringOrNullObject(in);
  if (!sourceName) return std::nullopt;
  auto name = readStringOrNullObject(in);
  if (!name) return std::nullopt;

  if (!expectTag(in, kPartTag)) return std::nullopt;
  std::uint32_t counts[8];
  for (auto& count : counts) {
    auto value = readInt32(in);
    if (!value) return std::nullopt;
    count = *value;
  }
  const auto [literalCount, parameterCount, outerCount, localCount, lineCount, defaultCount,
              instructionCount, functionCount] = counts;

  if (!expectTag(in, kPartTag)) return std::nullopt;
  auto literals = readTable(in, literalCount, kMinStringObjectSize, readStringObject);
  if (!literals || !expectTag(in, kPartTag)) return std::nullopt;
  auto parameters = readTable(in, parameterCount, kMinStringObjectSize, readStringObject);
  if (!parameters || !expectTag(in, kPartTag)) return std::nullopt;
  auto outers = readTable(in, outerCount, kMinOuterValueSize, readOuterValueInfo);
  if (!outers || !expectTag(in, kPartTag)) return std::nullopt;
  auto locals = readTable(in, localCount, kMinLocalVarSize, readLocalVarInfo);
  if (!locals || !expectTag(in, kPartTag)) return std::nullopt;
  auto lines = readFixedTable<LineInfo>(in, lineCount, kLineInfoSize, decodeLineInfo);
  if (!lines || !expectTag(in, kPartTag)) return std::nullopt;
  auto defaults =
      readFixedTable<std::uint32_t>(in, defaultCount, kDefaultParamSize, decodeLittleEndian32);
  if (!defaults || !expectTag(in, kPartTag)) return std::nullopt;
  auto instructions =
      readFixedTable<Instruction>(in, instructionCount, kInstructionSize, decodeInstruction);
  if (!instructions || !expectTag(in, kPartTag)) return std::nullopt;
  auto functions = readTable(in, functionCount, kMinPrototypeSize, [depth](ByteStream& s) {
    return readFunctionPrototype(s, depth + 1);
  });
  if (!functions) return std::nullopt;

  auto stackSize = readInt32(in);
  if (!stackSize) return std::nullopt;
  auto generator = readBool(in);
  if (!generator) return std::nullopt;
  auto varParamCount = readInt32(in);
  if (!varParamCount) return std::nullopt;

  return FunctionPrototype{std::move(*sourceName), std::move(*name),     std::move(*literals),
                           std::move(*parameters), std::move(*outers),   std::move(*locals),
                           std::move(*lines),      std::move(*defaults), std::move(*instructions),
                           std::move(*functions),  *stackSize,           *generator,
                           *varParamCount};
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
