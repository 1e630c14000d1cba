#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "reader/byte_stream.h"
#include "reader/prototype_reader.h"
#include "reader/tree_storage.h"
#include "support/closure_encoder.h"
#include "support/corpus_files.h"
#include "support/single_objects.h"
#include "support/stored_tree.h"

#if defined(__SANITIZE_ADDRESS__)
#define CNUT_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
#define CNUT_TEST_SANITIZED 1
#endif
#endif

namespace cnut {
namespace {

using testing::ByteWriter;
using testing::describe;
using testing::encodeClosureFile;
using testing::encodePrototype;
using testing::LiteralValue;
using testing::op;
using testing::PrototypeDescription;
using testing::readIntegerObject;
using testing::readLiteral;
using testing::readString;
using testing::readStringOrNull;
using testing::remainingBytes;
using testing::StoredTree;

std::string bytesOf(std::initializer_list<unsigned> values) {
  std::string out;
  for (unsigned v : values) out += static_cast<char>(v);
  return out;
}

// The widths the helpers below write streams in. The tables of cases are built once in each
// width a compiler build writes, each under a WidthsInUse.
testing::Widths gWidths;

class WidthsInUse {
 public:
  explicit WidthsInUse(testing::Widths widths) : saved_(gWidths) { gWidths = widths; }
  ~WidthsInUse() { gWidths = saved_; }
  WidthsInUse(const WidthsInUse&) = delete;
  WidthsInUse& operator=(const WidthsInUse&) = delete;

 private:
  testing::Widths saved_;
};

constexpr testing::Widths kNarrow{4, 4};
constexpr testing::Widths kWideIntegers{8, 4};
constexpr testing::Widths kWideBoth{8, 8};
// Windows Unicode builds: 2-byte characters.
constexpr testing::Widths kNarrowUnicode{4, 4, 2};
constexpr testing::Widths kWideUnicode{8, 4, 2};
constexpr testing::Widths kWideBothUnicode{8, 8, 2};
// Each build's widths in the byte order of a big-endian machine.
constexpr testing::Widths bigEndian(testing::Widths widths) {
  widths.order = ByteOrder::kBig;
  return widths;
}
constexpr testing::Widths kAllWidths[] = {kNarrow,
                                          kWideIntegers,
                                          kWideBoth,
                                          kNarrowUnicode,
                                          kWideUnicode,
                                          kWideBothUnicode,
                                          bigEndian(kNarrow),
                                          bigEndian(kWideIntegers),
                                          bigEndian(kWideBoth),
                                          bigEndian(kNarrowUnicode),
                                          bigEndian(kWideUnicode),
                                          bigEndian(kWideBothUnicode)};

std::string widthsName(testing::Widths widths) {
  return "Int" + std::to_string(widths.integer) + "Float" + std::to_string(widths.floating) +
         (widths.character == 1 ? "" : "Char" + std::to_string(widths.character)) +
         (widths.order == ByteOrder::kBig ? "BigEndian" : "");
}

// The tags of the order in use: 4-byte integers, so their bytes come in that order.
bool bigEndianInUse() {
  return gWidths.order == ByteOrder::kBig;
}
std::string streamTag() {
  return bigEndianInUse() ? "SQIR" : "RIQS";
}
std::string partTag() {
  return bigEndianInUse() ? "PART" : "TRAP";
}
std::string tailTag() {
  return bigEndianInUse() ? "TAIL" : "LIAT";
}
std::string reversed(std::string text) {
  std::reverse(text.begin(), text.end());
  return text;
}
std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(c | 0x20);
  return text;
}

// A kind tag or other field that is 4 bytes in every stream.
std::string u32(std::uint32_t value) {
  return ByteWriter(gWidths).u32(value).take();
}
// An integer of the stream.
std::string num(std::uint64_t value) {
  return ByteWriter(gWidths).integer(value).take();
}
std::string kind(std::uint32_t value, std::uint32_t padding = 0) {
  return ByteWriter(gWidths).outerKind(value, padding).take();
}
std::string nullObj() {
  return ByteWriter(gWidths).nullObject().take();
}
std::string intObj(std::uint64_t value) {
  return ByteWriter(gWidths).integerObject(value).take();
}
std::string strObj(std::string_view text) {
  return ByteWriter(gWidths).stringObject(text).take();
}
// A float object as the stream's float size has it; only 8-byte ones are ever accepted.
std::string floatObj() {
  if (gWidths.floating == 8) return ByteWriter(gWidths).floatObject(1.0).take();
  return u32(kFloatTag) + u32(0x3F800000);
}

std::string header(std::uint8_t first = 0xFA, std::uint8_t second = 0xFA,
                   std::string_view tag = streamTag(), std::uint32_t charSize = gWidths.character,
                   std::uint32_t intSize = gWidths.integer,
                   std::uint32_t floatSize = gWidths.floating) {
  return ByteWriter(gWidths)
      .byte(first)
      .byte(second)
      .raw(tag)
      .u32(charSize)
      .u32(intSize)
      .u32(floatSize)
      .take();
}

std::string fileOf(std::string_view prototype, std::string_view tail = tailTag()) {
  return header() + std::string(prototype) + std::string(tail);
}

// A ByteStream over bytes of its own, in the widths in use; ByteStream itself only views them.
// The bytes are on the heap, where the compiler's flow analysis does not lose sight of them;
// so is the room of the texts of 2-byte strings.
struct OwnedBytes {
  std::unique_ptr<const std::string> bytes;
  std::unique_ptr<TreeStorage> texts = std::make_unique<TreeStorage>();
};
class Input : private OwnedBytes, public ByteStream {
 public:
  explicit Input(std::string bytes)
      : OwnedBytes{std::make_unique<const std::string>(std::move(bytes))},
        ByteStream(*OwnedBytes::bytes) {
    setFormat(StreamFormat{gWidths.character, gWidths.integer, gWidths.floating, gWidths.order});
    setTextStorage(*texts);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
};

std::string causeName(FailureCause cause) {
  switch (cause) {
    case FailureCause::kNone: return "none";
    case FailureCause::kCutShort: return "cut short";
    case FailureCause::kHeader: return "header";
    case FailureCause::kTag: return "tag";
    case FailureCause::kCountTooLarge: return "count too large";
    case FailureCause::kObjectKind: return "object kind";
    case FailureCause::kLiteralTooLong: return "literal too long";
    case FailureCause::kOuterValue: return "outer value";
    case FailureCause::kNestingTooDeep: return "nesting too deep";
    case FailureCause::kOutOfMemory: return "out of memory";
  }
  return "unknown";
}

ReadFailure failureOf(std::string_view bytes) {
  TreeStorage storage;
  ReadFailure failure;
  EXPECT_FALSE(readClosureFile(bytes, storage, &failure).has_value());
  return failure;
}

StoredTree readFile(std::string_view bytes) {
  return StoredTree(bytes);
}

// Caps the address space while alive, so that reserving storage for an announced size the
// input cannot hold throws instead of passing unnoticed thanks to overcommit. Sanitizer
// runtimes map huge shadow regions, so there the cap is left off.
class AddressSpaceCap {
 public:
  AddressSpaceCap() {
#ifndef CNUT_TEST_SANITIZED
    std::uint64_t used = currentAddressSpace();
    if (used == 0 || getrlimit(RLIMIT_AS, &saved_) != 0) return;
    rlimit capped = saved_;
    capped.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, used + (std::uint64_t{1} << 30));
    active_ = setrlimit(RLIMIT_AS, &capped) == 0;
#endif
  }
  ~AddressSpaceCap() {
    if (active_) setrlimit(RLIMIT_AS, &saved_);
  }
  AddressSpaceCap(const AddressSpaceCap&) = delete;
  AddressSpaceCap& operator=(const AddressSpaceCap&) = delete;

 private:
  static std::uint64_t currentAddressSpace() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmSize:", 0) == 0) {
        std::istringstream fields(line.substr(7));
        std::uint64_t kib = 0;
        fields >> kib;
        return kib * 1024;
      }
    }
    return 0;
  }

  rlimit saved_{};
  bool active_ = false;
};

// ---------------------------------------------------------------------------------------------
// Primitives

// Of a stream of 4-byte integers.
TEST(ByteStreamInteger, DecodesLittleEndianUnsignedValues) {
  Input in(bytesOf({0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x01,
                    0x00, 0x00, 0x00}));
  EXPECT_EQ(in.integer(), 0x12345678u);
  EXPECT_EQ(in.integer(), 0xFFFFFFFFu);
  EXPECT_EQ(in.integer(), 0x80000000u);
  EXPECT_EQ(in.integer(), 1u);
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(remainingBytes(in), 0u);
}

// Every multi-byte value of a big-endian stream, worked by hand, whatever the host's order.
TEST(ByteStreamBigEndian, DecodesEachWidthMostSignificantByteFirst) {
  WidthsInUse use(bigEndian(kWideIntegers));
  Input in(bytesOf({0x12, 0x34, 0x56, 0x78, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                    0x05, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
                    0x08, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02,
                    'o',  'k',  0x00, 0x00, 0x00, 0x07, 0xAA, 0xBB, 0xCC, 0xDD}));
  // A tag is a 4-byte integer in any stream.
  in.tag(0x12345678u);
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(in.integer(), 0x0102030405060708u);
  EXPECT_EQ(in.integerObject(), 0x100000000u);
  EXPECT_EQ(readString(in), "ok");
  // The kind of an outer value is its first four bytes; the padding after them is ignored.
  EXPECT_EQ(in.outerKind(), 7u);
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(remainingBytes(in), 0u);
}

// 2-byte characters of a big-endian Unicode build: U+00E9, then U+1F600 as the pair D83D
// DE00, most significant byte first, give the UTF-8 C3 A9 F0 9F 98 80; read in the other
// order the same bytes are U+E900, U+3DD8, U+00DE, three characters of their own.
TEST(ByteStreamBigEndian, CodeUnitsAreMostSignificantByteFirst) {
  const std::string units = bytesOf({0x00, 0xE9, 0xD8, 0x3D, 0xDE, 0x00});
  {
    WidthsInUse use(bigEndian(kNarrowUnicode));
    Input in(u32(kStringTag) + num(3) + units);
    EXPECT_EQ(readString(in), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_FALSE(in.failed());
  }
  {
    WidthsInUse use(kNarrowUnicode);
    Input in(u32(kStringTag) + num(3) + units);
    EXPECT_EQ(readString(in), "\xEE\xA4\x80\xE3\xB7\x98\xC3\x9E");
    EXPECT_FALSE(in.failed());
  }
}

TEST(ByteStreamInteger, ShortReadFailsAndEveryLaterReadFailsToo) {
  // Two bytes are left, enough for a byte, but the failure must stick.
  Input in(bytesOf({0x01, 0x02}));
  EXPECT_EQ(in.integer(), 0u);
  EXPECT_TRUE(in.failed());
  EXPECT_EQ(remainingBytes(in), 0u);
  EXPECT_EQ(in.byte(), 0u);
  EXPECT_TRUE(in.take(0).empty());
  EXPECT_TRUE(in.failed());
}

TEST(ByteStreamInteger, IntegerCutAfterTwoBytesFailsTheFollowingReads) {
  Input in(bytesOf({0x2A, 0x00, 0x00, 0x00, 0x07, 0x00}));
  EXPECT_EQ(in.integer(), 42u);
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(in.integer(), 0u);
  EXPECT_TRUE(in.failed());
  EXPECT_EQ(in.byte(), 0u);
}

TEST(ByteStreamByte, ReadsEachByteUnchanged) {
  Input in(bytesOf({0x00, 0x7F, 0x80, 0xFF}));
  EXPECT_EQ(in.byte(), 0x00);
  EXPECT_EQ(in.byte(), 0x7F);
  EXPECT_EQ(in.byte(), 0x80);
  EXPECT_EQ(in.byte(), 0xFF);
  EXPECT_FALSE(in.failed());
  in.byte();
  EXPECT_TRUE(in.failed());
}

TEST(ByteStreamTag, MatchesRawBytesInStreamOrder) {
  Input in(bytesOf({0x54, 0x52, 0x41, 0x50, 0x4C, 0x49, 0x41, 0x54, 0xEE}));
  in.tag(kPartTag);
  in.tag(kTailTag);
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(remainingBytes(in), 1u);
}

TEST(ByteStreamTag, ReversedLettersFail) {
  Input in(bytesOf({0x50, 0x41, 0x52, 0x54, 0x54, 0x52, 0x41, 0x50}));
  in.tag(kPartTag);
  EXPECT_TRUE(in.failed());
  // The failure sticks: the good tag after it is not read.
  in.tag(kPartTag);
  EXPECT_TRUE(in.failed());
}

TEST(ByteStreamTag, ADifferenceInAnyOneByteFails) {
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    std::string bytes = "TRAP";
    bytes[k] = static_cast<char>(bytes[k] ^ 0x20);
    Input in(bytes);
    in.tag(kPartTag);
    EXPECT_TRUE(in.failed());
  }
}

TEST(ByteStreamTag, ShortInputFails) {
  Input in("TRA");
  in.tag(kPartTag);
  EXPECT_TRUE(in.failed());
}

TEST(ByteStreamObjects, StringObjectFromItsExactBytes) {
  Input in(bytesOf({0x10, 0x00, 0x00, 0x08, 0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63, 0xEE}));
  EXPECT_EQ(readString(in), "abc");
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(remainingBytes(in), 1u);
}

TEST(ByteStreamObjects, EmptyStringIsEightBytes) {
  Input in(strObj("") + "\x2A");
  EXPECT_EQ(readString(in), "");
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(in.byte(), 0x2A);
}

TEST(ByteStreamObjects, StringBytesAreKeptRawIncludingZeroBytes) {
  const std::string text("a\0b\xFF\x5C\r\n", 7);
  Input in(strObj(text));
  EXPECT_EQ(readString(in), text);
  EXPECT_FALSE(in.failed());
}

TEST(ByteStreamObjects, StringLengthIsCheckedAgainstWhatRemains) {
  const std::string payload(10, 'x');
  {
    Input in(u32(kStringTag) + u32(10) + payload);
    EXPECT_EQ(readString(in), payload);
    EXPECT_FALSE(in.failed());
  }
  {
    Input in(u32(kStringTag) + u32(11) + payload);
    EXPECT_EQ(readString(in), "");
    EXPECT_TRUE(in.failed());
  }
}

TEST(ByteStreamObjects, HugeStringLengthFailsWithoutReservingStorage) {
  for (std::uint32_t length : {0xFFFFFFF0u, 0xFFFFFFFFu, 0x80000000u}) {
    SCOPED_TRACE(length);
    Input in(u32(kStringTag) + u32(length) + "abc");
    AddressSpaceCap cap;
    EXPECT_NO_THROW(EXPECT_EQ(readString(in), ""));
    EXPECT_TRUE(in.failed());
  }
}

// A literal keeps its length in 32 bits: a string object of 2^32 bytes fails the stream
// instead of making a literal of a cut length, and one byte less still reads whole. The
// payload is mapped but never touched, so no memory is spent on it.
TEST(ByteStreamObjects, LiteralLongerThanItsRecordHoldsFailsTheStream) {
  if (sizeof(std::size_t) < 8) GTEST_SKIP() << "a 4 GiB input needs a 64-bit address space";
  constexpr std::uint64_t kLongest = 0xFFFFFFFFu;
  constexpr std::size_t kHead = 4 + 8;
  const std::size_t mapped = static_cast<std::size_t>(kHead + kLongest + 1);
  void* const at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (at == MAP_FAILED) GTEST_SKIP() << "no room to map 4 GiB";
  char* const bytes = static_cast<char*>(at);
  testing::Widths wide;
  wide.integer = 8;
  for (const std::uint64_t length : {kLongest, kLongest + 1}) {
    SCOPED_TRACE(length);
    const std::string head = ByteWriter(wide).u32(kStringTag).integer(length).take();
    ASSERT_EQ(head.size(), kHead);
    std::memcpy(bytes, head.data(), kHead);
    ByteStream in(std::string_view(bytes, static_cast<std::size_t>(kHead + length)));
    in.setFormat(StreamFormat{1, 8, 4, ByteOrder::kLittle});
    Literal literal;
    EXPECT_NO_THROW((literal = in.literal()));
    if (length == kLongest) {
      EXPECT_FALSE(in.failed());
      EXPECT_EQ(literal.text().size(), kLongest);
      EXPECT_EQ(literal.text().data(), bytes + kHead);
    } else {
      EXPECT_EQ(in.failure().cause, FailureCause::kLiteralTooLong);
      EXPECT_EQ(in.failure().offset, 0u);
      EXPECT_TRUE(describe(literal) == LiteralValue(""));
    }
  }
  munmap(at, mapped);
}

TEST(ByteStreamObjects, EveryCutOfAnObjectFails) {
  for (const std::string& object : {strObj("abc"), intObj(7), nullObj()}) {
    for (std::size_t size = 0; size < object.size(); ++size) {
      SCOPED_TRACE(::testing::Message() << "object of " << object.size() << " cut at " << size);
      Input a(object.substr(0, size)), b(object.substr(0, size)), c(object.substr(0, size)),
          d(object.substr(0, size));
      readString(a);
      readStringOrNull(b);
      readIntegerObject(c);
      readLiteral(d);
      for (const ByteStream* in : {&a, &b, &c, &d}) EXPECT_TRUE(in->failed());
    }
  }
}

// What each object reader makes of each kind of object: a value and the object consumed, or
// a failed stream.
TEST(ByteStreamObjects, EachReaderAcceptsOnlyItsKinds) {
  struct Case {
    const char* what;
    std::string object;
    std::optional<std::string_view> asString;
    std::optional<std::string_view> asStringOrNull;
    std::optional<std::uint32_t> asInteger;
    std::optional<LiteralValue> asLiteral;
  };
  const Case cases[] = {
      {"null", nullObj(), std::nullopt, "", std::nullopt, std::nullopt},
      {"integer", intObj(0x80000001), std::nullopt, std::nullopt, 0x80000001u,
       LiteralValue(0x80000001u)},
      {"string", strObj("abc"), "abc", "abc", std::nullopt, LiteralValue("abc")},
      {"empty string", strObj(""), "", "", std::nullopt, LiteralValue("")},
      {"digits string", strObj("7"), "7", "7", std::nullopt, LiteralValue("7")},
      {"float", floatObj(), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"bool", u32(0x01000008) + u32(1), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"table", u32(0x0A000020) + u32(3) + "abc", std::nullopt, std::nullopt, std::nullopt,
       std::nullopt},
      {"zero tag", u32(0) + u32(3) + "abc", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"string tag reversed", u32(0x10000008) + u32(3) + "abc", std::nullopt, std::nullopt,
       std::nullopt, std::nullopt},
      {"tag one off", u32(0x08000011) + u32(3) + "abc", std::nullopt, std::nullopt, std::nullopt,
       std::nullopt},
  };
  // Each object with bytes after it, and as the input's last bytes: a refused kind is
  // refused as such there too, not taken for an object cut short.
  for (const std::string& after : {std::string("\xEE\xEE"), std::string()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << (after.empty() ? " at the end" : ""));
      auto check = [&](auto read, const auto& expected) {
        Input in(c.object + after);
        const auto value = read(in);
        if (expected) {
          EXPECT_FALSE(in.failed());
          EXPECT_TRUE(value == *expected);
          EXPECT_EQ(remainingBytes(in), after.size());
        } else {
          EXPECT_TRUE(in.failed());
          EXPECT_EQ(causeName(in.failure().cause), causeName(FailureCause::kObjectKind));
          EXPECT_EQ(in.failure().offset, 0u);
        }
      };
      check([](ByteStream& in) { return readString(in); }, c.asString);
      check([](ByteStream& in) { return readStringOrNull(in); }, c.asStringOrNull);
      check([](ByteStream& in) { return readIntegerObject(in); }, c.asInteger);
      check([](ByteStream& in) { return describe(readLiteral(in)); }, c.asLiteral);
    }
  }
}

TEST(ByteStreamCheckedCount, CountsAreCheckedAgainstWhatRemains) {
  Input in(std::string(80, 'x'));
  EXPECT_EQ(in.checkedCount(10, 8), 10u);
  EXPECT_EQ(in.checkedCount(0, 8), 0u);
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(in.checkedCount(11, 8), 0u);
  EXPECT_EQ(in.failure().cause, FailureCause::kCountTooLarge);
  Input huge(std::string(80, 'x'));
  EXPECT_EQ(huge.checkedCount(0xFFFFFFFFFFFFFFFFu, 8), 0u);
  EXPECT_EQ(huge.failure().cause, FailureCause::kCountTooLarge);
}

// ---------------------------------------------------------------------------------------------
// Records inside a prototype
// Prototypes and files

enum Table : int {
  kLiterals,
  kParameters,
  kOuterValues,
  kLocalVars,
  kLineInfos,
  kDefaultParams,
  kInstructions,
  kFunctions,
  kTableCount
};

const char* const kTableNames[kTableCount] = {"Literals",     "Parameters", "OuterValues",
                                              "LocalVars",    "LineInfos",  "DefaultParams",
                                              "Instructions", "Functions"};

// One prototype as raw sections in stream order, so that a test can put any bytes anywhere.
// tags[0] opens the prototype, tags[1] precedes the counts, tags[2 + t] precedes table t.
struct RawPrototype {
  std::array<std::string, 10> tags;
  std::string sourceName;
  std::string name;
  std::array<std::uint64_t, kTableCount> counts{};
  std::array<std::string, kTableCount> tables;
  std::string trailer;

  void set(Table table, std::uint64_t count, std::string bytes) {
    counts[table] = count;
    tables[table] = std::move(bytes);
  }

  std::string bytes() const {
    std::string out = tags[0] + sourceName + name + tags[1];
    for (std::uint64_t count : counts) out += num(count);
    for (int t = 0; t < kTableCount; ++t) out += tags[2 + t] + tables[t];
    return out + trailer;
  }

  // Where, in bytes(), tag k starts.
  std::size_t tagAt(int k) const {
    std::size_t at = tags[0].size() + sourceName.size() + name.size();
    if (k == 0) return 0;
    if (k == 1) return at;
    at += tags[1].size() + kTableCount * gWidths.integer;
    for (int t = 0; t < k - 2; ++t) at += tags[2 + t].size() + tables[t].size();
    return at;
  }
  // Where table t's entries start.
  std::size_t tableAt(int t) const { return tagAt(2 + t) + tags[2 + t].size(); }
  std::size_t nameAt() const { return tags[0].size() + sourceName.size(); }
};

std::string trailer(std::uint64_t stackSize, std::uint8_t generator, std::uint64_t varParams) {
  return ByteWriter(gWidths).integer(stackSize).byte(generator).integer(varParams).take();
}

RawPrototype emptyRaw() {
  RawPrototype p;
  p.tags.fill(partTag());
  p.sourceName = nullObj();
  p.name = nullObj();
  p.trailer = trailer(0, 0, 0);
  return p;
}

// A valid prototype with one entry in every table, the nested one included; each malformed
// case below differs from it in one place.
RawPrototype populatedRaw() {
  RawPrototype inner = emptyRaw();
  inner.name = strObj("inner");
  inner.trailer = trailer(3, 0, 0);

  RawPrototype p = emptyRaw();
  p.sourceName = strObj("main.nut");
  p.name = strObj("main");
  p.set(kLiterals, 1, strObj("lit"));
  p.set(kParameters, 1, strObj("this"));
  p.set(kOuterValues, 1, kind(1) + intObj(2) + strObj("up"));
  p.set(kLocalVars, 1, strObj("x") + num(1) + num(0) + num(3));
  p.set(kLineInfos, 1, num(10) + num(0));
  p.set(kDefaultParams, 1, num(4));
  p.set(kInstructions, 1, ByteWriter(gWidths).instruction(op(0x2A, 0x01, 5, 0x02, 0x03)).take());
  p.set(kFunctions, 1, inner.bytes());
  p.trailer = trailer(5, 1, 0);
  return p;
}

// The root prototype of a file of the widths in use around `bytes`.
StoredTree readPrototypeBytes(std::string_view bytes) {
  return StoredTree::ofCopy(fileOf(bytes));
}

void expectSamePrototype(const PrototypeDescription& expected, const PrototypeDescription& actual) {
  EXPECT_EQ(actual.sourceName, expected.sourceName);
  EXPECT_EQ(actual.name, expected.name);
  EXPECT_EQ(actual.literals, expected.literals);
  EXPECT_EQ(actual.parameterList, expected.parameterList);
  ASSERT_EQ(actual.outerValues.size(), expected.outerValues.size());
  for (std::size_t k = 0; k < expected.outerValues.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "outer value " << k);
    EXPECT_EQ(actual.outerValues[k].kind, expected.outerValues[k].kind);
    EXPECT_EQ(actual.outerValues[k].source, expected.outerValues[k].source);
    EXPECT_EQ(actual.outerValues[k].name, expected.outerValues[k].name);
  }
  ASSERT_EQ(actual.localVarInfoList.size(), expected.localVarInfoList.size());
  for (std::size_t k = 0; k < expected.localVarInfoList.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "local " << k);
    EXPECT_EQ(actual.localVarInfoList[k].name, expected.localVarInfoList[k].name);
    EXPECT_EQ(actual.localVarInfoList[k].stackPos, expected.localVarInfoList[k].stackPos);
    EXPECT_EQ(actual.localVarInfoList[k].startOp, expected.localVarInfoList[k].startOp);
    EXPECT_EQ(actual.localVarInfoList[k].endOp, expected.localVarInfoList[k].endOp);
  }
  ASSERT_EQ(actual.lineInfos.size(), expected.lineInfos.size());
  for (std::size_t k = 0; k < expected.lineInfos.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "line info " << k);
    EXPECT_EQ(actual.lineInfos[k].line, expected.lineInfos[k].line);
    EXPECT_EQ(actual.lineInfos[k].opIndex, expected.lineInfos[k].opIndex);
  }
  EXPECT_EQ(actual.defaultParams, expected.defaultParams);
  ASSERT_EQ(actual.instructions.size(), expected.instructions.size());
  for (std::size_t k = 0; k < expected.instructions.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "instruction " << k);
    EXPECT_EQ(actual.instructions[k].arg1, expected.instructions[k].arg1);
    EXPECT_EQ(+actual.instructions[k].op, +expected.instructions[k].op);
    EXPECT_EQ(+actual.instructions[k].arg0, +expected.instructions[k].arg0);
    EXPECT_EQ(+actual.instructions[k].arg2, +expected.instructions[k].arg2);
    EXPECT_EQ(+actual.instructions[k].arg3, +expected.instructions[k].arg3);
  }
  EXPECT_EQ(actual.stackSize, expected.stackSize);
  EXPECT_EQ(actual.generator, expected.generator);
  EXPECT_EQ(actual.varParamCount, expected.varParamCount);
  ASSERT_EQ(actual.functions.size(), expected.functions.size());
  for (std::size_t k = 0; k < expected.functions.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "nested function " << k);
    expectSamePrototype(expected.functions[k], actual.functions[k]);
  }
}

void expectSamePrototype(const PrototypeDescription& expected, const FunctionPrototype& actual) {
  expectSamePrototype(expected, describe(actual));
}

PrototypeDescription namedLeaf(std::string name, std::uint32_t stackSize) {
  PrototypeDescription p;
  p.name = std::move(name);
  p.stackSize = stackSize;
  return p;
}

// Every field set to values that tell their bytes apart, with nested functions at two levels.
PrototypeDescription richPrototype() {
  PrototypeDescription p;
  p.sourceName = "dir/main.nut";
  p.name = "main";
  p.literals = {"print", "", std::string("a\0b\xFF", 4)};
  p.parameterList = {"this", "x", "vargv"};
  p.outerValues = {{0, 3, "counter"}, {1, 0xFFFFFFFF, "o"}};
  p.localVarInfoList = {{"this", 0, 0, 7}, {"", 0xFFFFFFFF, 1, 0x80000000}};
  p.lineInfos = {{1, 0}, {0x80000000, 5}};
  p.defaultParams = {2, 0xFFFFFFFF};
  p.instructions = {op(1, 2, 0), op(60, 255, 0xFFFFFFFF, 254, 253), op(0xFF, 0, 0x01020304, 9, 8)};

  PrototypeDescription second = namedLeaf("second", 2);
  second.literals = {"nested literal"};
  second.instructions = {op(23, 1, 0, 0, 0)};
  second.functions = {namedLeaf("second.a", 21), namedLeaf("second.b", 22)};
  second.generator = true;
  second.varParamCount = 1;
  p.functions = {namedLeaf("first", 1), second, namedLeaf("third", 3)};

  p.stackSize = 12;
  p.generator = true;
  p.varParamCount = 0xFFFFFFFF;
  return p;
}

// Each record's fields in stream order, with values that tell their bytes apart.
TEST(ReadPrototypeRecords, FieldsComeInStreamOrder) {
  RawPrototype raw = emptyRaw();
  raw.set(kOuterValues, 2,
          kind(0) + intObj(0xFFFFFFFF) + strObj("up") + kind(1) + intObj(7) + strObj("o"));
  raw.set(kLocalVars, 1, strObj("i") + num(3) + num(4) + num(0xFFFFFFFF));
  raw.set(kLineInfos, 1, num(17) + num(0xFFFFFFFF));
  raw.set(kDefaultParams, 2, num(0xFFFFFFFE) + num(3));
  raw.set(kInstructions, 2,
          bytesOf({0x05, 0x00, 0x00, 0x00, 0x2A, 0x01, 0x02, 0x03, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF,
                   0xFE, 0xFD, 0xFC}));
  const std::string bytes = raw.bytes();
  auto p = readPrototypeBytes(bytes);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->outerValues.size(), 2u);
  EXPECT_EQ(p->outerValues[0].kind, 0u);
  EXPECT_EQ(p->outerValues[0].source, 0xFFFFFFFFu);
  EXPECT_EQ(p->outerValues[0].name, "up");
  EXPECT_EQ(p->outerValues[1].kind, 1u);
  EXPECT_EQ(p->outerValues[1].source, 7u);
  EXPECT_EQ(p->outerValues[1].name, "o");
  ASSERT_EQ(p->localVarInfoList.size(), 1u);
  EXPECT_EQ(p->localVarInfoList[0].name, "i");
  EXPECT_EQ(p->localVarInfoList[0].stackPos, 3u);
  EXPECT_EQ(p->localVarInfoList[0].startOp, 4u);
  EXPECT_EQ(p->localVarInfoList[0].endOp, 0xFFFFFFFFu);
  ASSERT_EQ(p->lineInfos.size(), 1u);
  EXPECT_EQ(p->lineInfos[0].line, 17u);
  EXPECT_EQ(p->lineInfos[0].opIndex, 0xFFFFFFFFu);
  ASSERT_EQ(p->defaultParams.size(), 2u);
  EXPECT_EQ(p->defaultParams[0], 0xFFFFFFFEu);
  EXPECT_EQ(p->defaultParams[1], 3u);
  ASSERT_EQ(p->instructions.size(), 2u);
  EXPECT_EQ(p->instructions[0].arg1, 5u);
  EXPECT_EQ(p->instructions[0].op, 42);
  EXPECT_EQ(p->instructions[0].arg0, 1);
  EXPECT_EQ(p->instructions[0].arg2, 2);
  EXPECT_EQ(p->instructions[0].arg3, 3);
  EXPECT_EQ(p->instructions[1].arg1, 0xFFFFFFFEu);
  EXPECT_EQ(p->instructions[1].op, 0xFF);
  EXPECT_EQ(p->instructions[1].arg0, 0xFE);
  EXPECT_EQ(p->instructions[1].arg2, 0xFD);
  EXPECT_EQ(p->instructions[1].arg3, 0xFC);
}

TEST(ReadFunctionPrototype, EmptyPrototypeIs89BytesAndReadsEmpty) {
  ByteWriter w;
  w.part().nullObject().nullObject().part();
  for (int k = 0; k < 8; ++k) w.u32(0);
  for (int k = 0; k < 8; ++k) w.part();
  w.u32(0).byte(0).u32(0);
  const std::string bytes = w.take();
  ASSERT_EQ(bytes.size(), 89u);
  EXPECT_EQ(bytes, encodePrototype(PrototypeDescription{}));

  auto p = readPrototypeBytes(bytes);
  ASSERT_TRUE(p);
  expectSamePrototype(PrototypeDescription{}, *p);
}

TEST(ReadFunctionPrototype, ReadsEveryFieldOfEveryLevel) {
  const PrototypeDescription expected = richPrototype();
  const std::string bytes = encodePrototype(expected);
  auto actual = readPrototypeBytes(bytes);
  ASSERT_TRUE(actual);
  expectSamePrototype(expected, *actual);
}

TEST(ReadFunctionPrototype, NestedPrototypesAreReadInOrderAndCompletely) {
  const std::string bytes = encodePrototype(richPrototype());
  auto p = readPrototypeBytes(bytes);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->functions.size(), 3u);
  EXPECT_EQ(p->functions[0].name, "first");
  EXPECT_EQ(p->functions[1].name, "second");
  EXPECT_EQ(p->functions[2].name, "third");
  // The trailing values of each nested prototype belong to it, not to its next sibling.
  EXPECT_EQ(p->functions[0].stackSize, 1u);
  EXPECT_EQ(p->functions[1].stackSize, 2u);
  EXPECT_TRUE(p->functions[1].generator);
  EXPECT_EQ(p->functions[1].varParamCount, 1u);
  EXPECT_EQ(p->functions[2].stackSize, 3u);
  ASSERT_EQ(p->functions[1].functions.size(), 2u);
  EXPECT_EQ(p->functions[1].functions[0].name, "second.a");
  EXPECT_EQ(p->functions[1].functions[1].stackSize, 22u);
  EXPECT_EQ(p->stackSize, 12u);
}

TEST(ReadFunctionPrototype, NullAndEmptyStringNamesBothReadEmpty) {
  RawPrototype raw = emptyRaw();
  raw.sourceName = strObj("");
  raw.name = nullObj();
  auto p = readPrototypeBytes(raw.bytes());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->sourceName, "");
  EXPECT_EQ(p->name, "");
}

TEST(ReadFunctionPrototype, GeneratorIsTrueForAnyNonZeroByte) {
  const std::pair<std::uint8_t, bool> cases[] = {{0, false}, {1, true}, {2, true}, {0xFF, true}};
  for (auto [byte, expected] : cases) {
    SCOPED_TRACE(+byte);
    RawPrototype raw = emptyRaw();
    raw.trailer = trailer(7, byte, 9);
    auto p = readPrototypeBytes(raw.bytes());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->generator, expected);
    EXPECT_EQ(p->stackSize, 7u);
    EXPECT_EQ(p->varParamCount, 9u);
  }
}

TEST(ReadFunctionPrototype, InstructionBytesInAPrototype) {
  const std::string bytes = populatedRaw().bytes();
  auto p = readPrototypeBytes(bytes);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->instructions.size(), 1u);
  EXPECT_EQ(p->instructions[0].arg1, 5u);
  EXPECT_EQ(p->instructions[0].op, 42);
  EXPECT_EQ(p->instructions[0].arg0, 1);
  EXPECT_EQ(p->instructions[0].arg2, 2);
  EXPECT_EQ(p->instructions[0].arg3, 3);
}

// The tail tag must follow the root's last trailing value at once: a prototype that reads
// one byte too many or too few puts it out of place.
TEST(ReadFunctionPrototype, StopsRightAfterVarParamCount) {
  const std::string prototype = encodePrototype(richPrototype());
  EXPECT_TRUE(readPrototypeBytes(prototype));
  EXPECT_EQ(readPrototypeBytes(prototype + "\x01"), std::nullopt);
  EXPECT_EQ(readFile(fileOf(prototype, "TRAP\x01\x02garbage")), std::nullopt);
}

TEST(ReadFunctionPrototype, EveryCutFails) {
  const std::string bytes = populatedRaw().bytes();
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_EQ(readPrototypeBytes(std::string_view(bytes).substr(0, size)), std::nullopt);
  }
}

// Tables made only of the smallest possible entries, with nothing after the prototype, must
// not be mistaken for counts that cannot fit in the input.
TEST(ReadFunctionPrototype, TablesOfSmallestEntriesRead) {
  const std::string smallest[kTableCount] = {
      strObj(""),
      strObj(""),
      kind(0) + intObj(0) + strObj("u"),
      strObj("") + num(0) + num(0) + num(0),
      num(0) + num(0),
      num(0),
      num(0) + num(0),
      encodePrototype(PrototypeDescription{}),
  };
  constexpr std::uint32_t kCount = 300;
  for (int t = 0; t < kTableCount; ++t) {
    SCOPED_TRACE(kTableNames[t]);
    RawPrototype raw = emptyRaw();
    std::string entries;
    for (std::uint32_t k = 0; k < kCount; ++k) entries += smallest[t];
    raw.set(static_cast<Table>(t), kCount, entries);
    auto p = readPrototypeBytes(raw.bytes());
    ASSERT_TRUE(p);
    const std::size_t sizes[kTableCount] = {p->literals.size(),     p->parameterList.size(),
                                            p->outerValues.size(),  p->localVarInfoList.size(),
                                            p->lineInfos.size(),    p->defaultParams.size(),
                                            p->instructions.size(), p->functions.size()};
    EXPECT_EQ(sizes[t], kCount);
  }
}

// A big-endian instruction's arg1 is its one integer; op, arg0, arg2 and arg3 stay in the
// order they come. A line record is two integers of the stream.
TEST(ReadBigEndianFile, InstructionsAndLineRecordsByHand) {
  for (const testing::Widths widths : {bigEndian(kNarrow), bigEndian(kWideIntegers)}) {
    SCOPED_TRACE(widthsName(widths));
    WidthsInUse use(widths);
    RawPrototype raw = populatedRaw();
    raw.set(kInstructions, 2,
            bytesOf({0x01, 0x02, 0x03, 0x04, 0x2A, 0x05, 0x06, 0x07, 0xFF, 0xFF, 0xFF, 0xFE, 0x17,
                     0x00, 0x01, 0x02}));
    const std::string line =
        widths.integer == 8 ? bytesOf({0, 0, 0, 0, 0, 0, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x03})
                            : bytesOf({0, 0, 0x01, 0x02, 0, 0, 0, 0x03});
    raw.set(kLineInfos, 1, line);
    const std::string bytes = fileOf(raw.bytes());
    auto p = readFile(bytes);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->instructions.size(), 2u);
    EXPECT_EQ(p->instructions[0].arg1, 0x01020304u);
    EXPECT_EQ(+p->instructions[0].op, 0x2A);
    EXPECT_EQ(+p->instructions[0].arg0, 0x05);
    EXPECT_EQ(+p->instructions[0].arg2, 0x06);
    EXPECT_EQ(+p->instructions[0].arg3, 0x07);
    EXPECT_EQ(p->instructions[1].arg1, 0xFFFFFFFEu);
    EXPECT_EQ(+p->instructions[1].op, 0x17);
    EXPECT_EQ(+p->instructions[1].arg3, 0x02);
    ASSERT_EQ(p->lineInfos.size(), 1u);
    EXPECT_EQ(p->lineInfos[0].line, 0x0102u);
    EXPECT_EQ(p->lineInfos[0].opIndex, 3u);
    // The file's own bytes are left as they were.
    EXPECT_EQ(bytes, fileOf(raw.bytes()));
  }
}

TEST(ReadClosureFile, SmallestFileIs111Bytes) {
  const std::string bytes = encodeClosureFile(PrototypeDescription{});
  ASSERT_EQ(bytes.size(), 111u);
  EXPECT_EQ(bytes, header() + encodePrototype(PrototypeDescription{}) + "LIAT");
  auto p = readFile(bytes);
  ASSERT_TRUE(p);
  expectSamePrototype(PrototypeDescription{}, *p);
}

TEST(ReadClosureFile, ReadsTheRootWithItsWholeTree) {
  const PrototypeDescription expected = richPrototype();
  const std::string bytes = encodeClosureFile(expected);
  auto actual = readFile(bytes);
  ASSERT_TRUE(actual);
  expectSamePrototype(expected, *actual);
}

TEST(ReadClosureFile, BytesAfterTheTailAreIgnored) {
  for (const std::string& extra : {std::string("\0", 1), std::string("LIAT"), std::string(100, 'x'),
                                   encodeClosureFile(PrototypeDescription{})}) {
    const std::string bytes = encodeClosureFile(richPrototype()) + extra;
    auto p = readFile(bytes);
    ASSERT_TRUE(p);
    expectSamePrototype(richPrototype(), *p);
  }
}

TEST(ReadClosureFile, EveryCutOfASmallFileFails) {
  for (const testing::Widths widths : kAllWidths) {
    WidthsInUse use(widths);
    const std::string bytes = fileOf(populatedRaw().bytes());
    ASSERT_TRUE(readFile(bytes));
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      SCOPED_TRACE(::testing::Message() << widthsName(widths) << " cut at " << size);
      const std::string_view cut = std::string_view(bytes).substr(0, size);
      EXPECT_EQ(readFile(cut), std::nullopt);
      // A read runs past the end, or a table announces more than is left.
      const ReadFailure failure = failureOf(cut);
      if (failure.cause != FailureCause::kCountTooLarge) {
        EXPECT_EQ(causeName(failure.cause), causeName(FailureCause::kCutShort));
      }
      EXPECT_LE(failure.offset, size);
    }
  }
}

struct MalformedFile {
  std::string name;
  std::string bytes;
  // Why, and where when that is fixed, the reader must refuse it.
  FailureCause cause;
  std::optional<std::size_t> offset;
};

void PrintTo(const MalformedFile& file, std::ostream* out) {
  *out << file.name;
}

// The damaged files of the widths in use, each a change of one valid file, with why the
// reader refuses it and, where that is fixed, at which byte.
std::vector<MalformedFile> malformedFilesInUse() {
  using C = FailureCause;
  std::vector<MalformedFile> cases;
  const std::string good = fileOf(populatedRaw().bytes());
  const std::string body = populatedRaw().bytes();
  constexpr std::size_t h = kHeaderSize;
  const std::size_t end = h + body.size();
  auto add = [&cases](std::string name, C cause, std::optional<std::size_t> at, std::string bytes) {
    cases.push_back({std::move(name), std::move(bytes), cause, at});
  };
  // `at` gives the offset in the root's bytes from the changed prototype, when it is fixed.
  auto change = [&add](std::string name, C cause, auto edit,
                       std::optional<std::size_t> (*at)(const RawPrototype&) = nullptr) {
    RawPrototype raw = populatedRaw();
    edit(raw);
    std::optional<std::size_t> offset;
    if (at != nullptr && at(raw)) offset = h + *at(raw);
    add(std::move(name), cause, offset, fileOf(raw.bytes()));
  };
  auto changeNested = [&change](std::string name, C cause, auto edit) {
    change(std::move(name), cause, [&edit](RawPrototype& root) {
      RawPrototype inner = emptyRaw();
      edit(inner);
      root.tables[kFunctions] = inner.bytes();
    });
  };
  using At = std::optional<std::size_t> (*)(const RawPrototype&);
  const At atSourceName = [](const RawPrototype& p) -> std::optional<std::size_t> {
    return p.tags[0].size();
  };
  const At atName = [](const RawPrototype& p) -> std::optional<std::size_t> { return p.nameAt(); };
  const At atLiterals = [](const RawPrototype& p) -> std::optional<std::size_t> {
    return p.tableAt(kLiterals);
  };
  const At atParameters = [](const RawPrototype& p) -> std::optional<std::size_t> {
    return p.tableAt(kParameters);
  };
  const At atOuter = [](const RawPrototype& p) -> std::optional<std::size_t> {
    return p.tableAt(kOuterValues);
  };
  // The object after an outer value's kind.
  const At atOuterSource = [](const RawPrototype& p) -> std::optional<std::size_t> {
    return p.tableAt(kOuterValues) + gWidths.integer;
  };
  const At atOuterName = [](const RawPrototype& p) -> std::optional<std::size_t> {
    return p.tableAt(kOuterValues) + gWidths.integer + 4 + gWidths.integer;
  };
  const At atLocals = [](const RawPrototype& p) -> std::optional<std::size_t> {
    return p.tableAt(kLocalVars);
  };

  // Header
  add("Empty", C::kCutShort, 0, "");
  add("OneByte", C::kCutShort, 0, good.substr(0, 1));
  add("SeventeenBytes", C::kCutShort, 0, good.substr(0, 17));
  add("HeaderOnly", C::kCutShort, h, good.substr(0, 18));
  add("SignatureFAFB", C::kHeader, 0, header(0xFA, 0xFB) + body + tailTag());
  add("SignatureFBFA", C::kHeader, 0, header(0xFB, 0xFA) + body + tailTag());
  // The other order's tag before values in this order: its sizes read as 2^24 and more.
  add("StreamTagReversed", C::kHeader, 0,
      header(0xFA, 0xFA, reversed(streamTag())) + body + tailTag());
  add("StreamTagLowerCase", C::kHeader, 0,
      header(0xFA, 0xFA, lowerCase(streamTag())) + body + tailTag());
  add("StreamTagMixed", C::kHeader, 0, header(0xFA, 0xFA, "SQIS") + body + tailTag());
  // One size field wrong at a time, the others those of the body.
  const std::uint32_t w = gWidths.integer;
  const std::uint32_t f = gWidths.floating;
  auto sizes = [&](std::string name, std::uint32_t charSize, std::uint32_t intSize,
                   std::uint32_t floatSize) {
    add("SizeFields_" + name, C::kHeader, 0,
        header(0xFA, 0xFA, streamTag(), charSize, intSize, floatSize) + body + tailTag());
  };
  const std::uint32_t c = gWidths.character;
  for (std::uint32_t charSize : {0u, 3u, 4u, 8u}) {
    sizes(fmt::format("{}_{}_{}", charSize, w, f), charSize, w, f);
  }
  // The other character size is a header the reader takes; the source name "main.nut" is
  // then read as 8 characters of that size, and the name is looked for in its bytes.
  add("OtherCharacterSize", C::kObjectKind, h + 4 + (4 + w) + 8 * (3 - c),
      header(0xFA, 0xFA, streamTag(), 3 - c, w, f) + body + tailTag());
  for (std::uint32_t intSize : {0u, 1u, 2u, 16u}) {
    sizes(fmt::format("{}_{}_{}", c, intSize, f), c, intSize, f);
  }
  for (std::uint32_t floatSize : {0u, 1u, 2u, 16u}) {
    sizes(fmt::format("{}_{}_{}", c, w, floatSize), c, w, floatSize);
  }
  // Each size in the other byte order.
  sizes("CharOtherOrder", c << 24, w, f);
  sizes("IntOtherOrder", c, w << 24, f);
  sizes("FloatOtherOrder", c, w, f << 24);

  // Tail
  add("MissingTail", C::kCutShort, end, fileOf(body, ""));
  add("TailReversed", C::kTag, end, fileOf(body, reversed(tailTag())));
  add("TailCut", C::kCutShort, end, fileOf(body, tailTag().substr(0, 3)));
  add("TailIsPartTag", C::kTag, end, fileOf(body, partTag()));
  add("TailLowerCase", C::kTag, end, fileOf(body, lowerCase(tailTag())));

  // Part tags of the root and of a nested prototype, each one replaced in turn.
  static const At kTagAt[10] = {
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(0); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(1); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(2); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(3); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(4); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(5); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(6); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(7); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(8); },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(9); },
  };
  for (int k = 0; k < 10; ++k) {
    change(
        "RootPartTag" + std::to_string(k) + "Reversed", C::kTag,
        [k](RawPrototype& p) { p.tags[k] = reversed(partTag()); }, kTagAt[k]);
    change(
        "RootPartTag" + std::to_string(k) + "IsTail", C::kTag,
        [k](RawPrototype& p) { p.tags[k] = tailTag(); }, kTagAt[k]);
    changeNested("NestedPartTag" + std::to_string(k) + "Reversed", C::kTag,
                 [k](RawPrototype& p) { p.tags[k] = reversed(partTag()); });
  }

  // Names
  change(
      "SourceNameInteger", C::kObjectKind, [](RawPrototype& p) { p.sourceName = intObj(1); },
      atSourceName);
  change(
      "NameInteger", C::kObjectKind, [](RawPrototype& p) { p.name = intObj(1); }, atName);
  change(
      "NameFloat", C::kObjectKind, [](RawPrototype& p) { p.name = floatObj(); }, atName);
  change(
      "SourceNameHugeLength", C::kCutShort,
      [](RawPrototype& p) { p.sourceName = u32(kStringTag) + num(0xFFFFFFF0); }, atSourceName);
  changeNested("NestedNameInteger", C::kObjectKind, [](RawPrototype& p) { p.name = intObj(1); });
  // A name of the wrong kind whose 4-byte tag ends the file.
  add("SourceNameIsLastIntegerTag", C::kObjectKind, h + 4,
      good.substr(0, h + 4) + u32(kIntegerTag));
  add("NameIsLastFloatTag", C::kObjectKind, h + 8,
      good.substr(0, h + 4) + nullObj() + u32(kFloatTag));

  // Literals and parameters
  change(
      "LiteralNull", C::kObjectKind, [](RawPrototype& p) { p.tables[kLiterals] = nullObj(); },
      atLiterals);
  // Floats are objects in the literal table of 8-byte-float streams, and nowhere else.
  if (gWidths.floating == 4) {
    change(
        "LiteralFloat", C::kObjectKind, [](RawPrototype& p) { p.tables[kLiterals] = floatObj(); },
        atLiterals);
    // A whole 8-byte float object, which only the header's float size refuses.
    change(
        "LiteralEightByteFloat", C::kObjectKind,
        [](RawPrototype& p) { p.tables[kLiterals] = ByteWriter(gWidths).floatObject(1.0).take(); },
        atLiterals);
  }
  change(
      "SourceNameFloat", C::kObjectKind, [](RawPrototype& p) { p.sourceName = floatObj(); },
      atSourceName);
  change(
      "ParameterFloat", C::kObjectKind, [](RawPrototype& p) { p.tables[kParameters] = floatObj(); },
      atParameters);
  change(
      "OuterFloatSource", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(1) + floatObj() + strObj("up"); },
      atOuterSource);
  change(
      "OuterFloatName", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(1) + intObj(2) + floatObj(); },
      atOuterName);
  change(
      "LocalFloatName", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kLocalVars] = floatObj() + num(1) + num(0) + num(3); },
      atLocals);
  // Where floats are 4 bytes, the object's kind is refused; where they are 8, the object
  // cut short takes its last bytes from the tag after it, which is then out of step.
  changeNested("NestedLiteralCutFloat", gWidths.floating == 8 ? C::kTag : C::kObjectKind,
               [](RawPrototype& p) { p.set(kLiterals, 1, floatObj().substr(0, 8)); });
  change(
      "LiteralHugeLength", C::kCutShort,
      [](RawPrototype& p) { p.tables[kLiterals] = u32(kStringTag) + num(0xFFFFFFF0) + "lit"; },
      atLiterals);
  change(
      "ParameterInteger", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kParameters] = intObj(3); }, atParameters);
  change(
      "ParameterNull", C::kObjectKind, [](RawPrototype& p) { p.tables[kParameters] = nullObj(); },
      atParameters);

  // Outer values
  change(
      "OuterType2", C::kOuterValue,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(2) + intObj(2) + strObj("up"); },
      atOuter);
  change(
      "OuterTypeAllOnes", C::kOuterValue,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(0xFFFFFFFF) + intObj(2) + strObj("up"); },
      atOuter);
  if (gWidths.integer == 8) {
    // The padding half is ignored, but the kind's own half must still be 0 or 1.
    change(
        "OuterType2Padded", C::kOuterValue,
        [](RawPrototype& p) {
          p.tables[kOuterValues] = kind(2, 0xDEADBEEF) + intObj(2) + strObj("up");
        },
        atOuter);
  }
  change(
      "OuterType0x100", C::kOuterValue,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(0x100) + intObj(2) + strObj("up"); },
      atOuter);
  change(
      "OuterIntegerName", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(1) + intObj(2) + intObj(3); },
      atOuterName);
  change(
      "OuterNullName", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(1) + intObj(2) + nullObj(); },
      atOuterName);
  change(
      "OuterEmptyName", C::kOuterValue,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(1) + intObj(2) + strObj(""); }, atOuter);
  change(
      "OuterStringSource", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(1) + strObj("2") + strObj("up"); },
      atOuterSource);
  change(
      "OuterNullSource", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kOuterValues] = kind(1) + nullObj() + strObj("up"); },
      atOuterSource);

  // Local variables
  change(
      "LocalNullName", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kLocalVars] = nullObj() + num(1) + num(0) + num(3); },
      atLocals);
  change(
      "LocalIntegerName", C::kObjectKind,
      [](RawPrototype& p) { p.tables[kLocalVars] = intObj(1) + num(1) + num(0) + num(3); },
      atLocals);

  // Counts that disagree with their tables: the reads go out of step, and the next thing
  // that is not what its place takes fails the file.
  change(
      "LiteralCountOneTooMany", C::kObjectKind, [](RawPrototype& p) { p.counts[kLiterals] = 2; },
      [](const RawPrototype& p) -> std::optional<std::size_t> { return p.tagAt(2 + kParameters); });
  change(
      "LiteralCountZeroWithEntry", C::kTag, [](RawPrototype& p) { p.counts[kLiterals] = 0; },
      atLiterals);
  change("InstructionCountOneTooMany", C::kTag,
         [](RawPrototype& p) { p.counts[kInstructions] = 2; });
  change("FunctionCountOneTooMany", C::kCountTooLarge,
         [](RawPrototype& p) { p.counts[kFunctions] = 2; });
  change(
      "DefaultCountOneTooFew", C::kTag, [](RawPrototype& p) { p.tables[kDefaultParams] += num(5); },
      [](const RawPrototype& p) -> std::optional<std::size_t> {
        return p.tagAt(2 + kInstructions) - gWidths.integer;
      });

  // Trailing values
  change("RootTrailerWithoutVarParams", C::kCutShort,
         [](RawPrototype& p) { p.trailer = num(5) + "\x01"; });
  change("NestedTrailerMissing", C::kCutShort, [](RawPrototype& p) {
    RawPrototype inner = emptyRaw();
    inner.trailer.clear();
    p.tables[kFunctions] = inner.bytes();
  });

  // Failures deeper down and in a later sibling
  change("SecondSiblingFails", C::kTag, [](RawPrototype& p) {
    RawPrototype bad = emptyRaw();
    bad.tags[5] = reversed(partTag());
    p.set(kFunctions, 2, emptyRaw().bytes() + bad.bytes());
  });
  change("GrandchildFails", C::kObjectKind, [](RawPrototype& p) {
    RawPrototype grandchild = emptyRaw();
    grandchild.tables[kLiterals] = nullObj();
    grandchild.counts[kLiterals] = 1;
    RawPrototype child = emptyRaw();
    child.set(kFunctions, 1, grandchild.bytes());
    p.set(kFunctions, 1, child.bytes());
  });

  return cases;
}

// Every damage that fails a file of 4-byte integers fails its wide twins too.
std::vector<MalformedFile> malformedFiles() {
  std::vector<MalformedFile> cases;
  for (const testing::Widths widths : kAllWidths) {
    WidthsInUse use(widths);
    for (MalformedFile& file : malformedFilesInUse()) {
      file.name = widthsName(widths) + "_" + file.name;
      cases.push_back(std::move(file));
    }
  }
  return cases;
}

class MalformedClosureFile : public ::testing::TestWithParam<MalformedFile> {};

TEST_P(MalformedClosureFile, FailsForItsCause) {
  AddressSpaceCap cap;
  StoredTree result;
  EXPECT_NO_THROW(result = readFile(GetParam().bytes));
  EXPECT_EQ(result, std::nullopt);
  const ReadFailure failure = failureOf(GetParam().bytes);
  EXPECT_EQ(causeName(failure.cause), causeName(GetParam().cause));
  if (GetParam().offset) {
    EXPECT_EQ(failure.offset, *GetParam().offset);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedClosureFile, ::testing::ValuesIn(malformedFiles()),
                         [](const auto& info) { return info.param.name; });

// The base that every malformed case changes must itself be accepted, or the cases above
// would pass for the wrong reason; and every build's header sizes are accepted: characters of
// 1 or 2 bytes, integers of 4 or 8 bytes, floats of 4 or 8 bytes.
TEST(MalformedClosureFileBase, IsAcceptedWithEveryBuildsSizes) {
  for (const std::uint32_t character : {1u, 2u}) {
    for (const std::uint32_t integer : {4u, 8u}) {
      for (const std::uint32_t floating : {4u, 8u}) {
        const testing::Widths widths{integer, floating, character};
        SCOPED_TRACE(widthsName(widths));
        WidthsInUse use(widths);
        const std::string bytes = fileOf(populatedRaw().bytes());
        auto p = readFile(bytes);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->name, "main");
        EXPECT_EQ(p->sourceName, "main.nut");
        ASSERT_EQ(p->outerValues.size(), 1u);
        EXPECT_EQ(p->outerValues[0].kind, 1u);
        EXPECT_EQ(p->outerValues[0].source, 2u);
        EXPECT_EQ(p->outerValues[0].name, "up");
        ASSERT_EQ(p->localVarInfoList.size(), 1u);
        EXPECT_EQ(p->localVarInfoList[0].endOp, 3u);
        ASSERT_EQ(p->defaultParams.size(), 1u);
        EXPECT_EQ(p->defaultParams[0], 4u);
        ASSERT_EQ(p->functions.size(), 1u);
        EXPECT_EQ(p->functions[0].name, "inner");
        EXPECT_EQ(p->functions[0].stackSize, 3u);
        EXPECT_TRUE(p->generator);
      }
    }
  }
}

// An 8-byte stream pads the 4-byte outer kind with whatever the compiler's memory held: the
// kind is written first, so it is the lower half of a little-endian integer and the upper
// half of a big-endian one.
TEST(OuterKind, HalfOfAnEightByteKindIsPadding) {
  // The encoder writes the kind where the compiler does.
  EXPECT_EQ(ByteWriter(kWideIntegers).outerKind(1, 0xDEADBEEF).take(),
            bytesOf({0x01, 0x00, 0x00, 0x00, 0xEF, 0xBE, 0xAD, 0xDE}));
  EXPECT_EQ(ByteWriter(bigEndian(kWideIntegers)).outerKind(1, 0xDEADBEEF).take(),
            bytesOf({0x00, 0x00, 0x00, 0x01, 0xDE, 0xAD, 0xBE, 0xEF}));
  for (const testing::Widths widths : {kWideIntegers, bigEndian(kWideIntegers)}) {
    WidthsInUse use(widths);
    for (const std::uint32_t padding : {0x00000001u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
      for (const std::uint32_t type : {0u, 1u}) {
        SCOPED_TRACE(::testing::Message()
                     << widthsName(widths) << " padding " << padding << " kind " << type);
        RawPrototype raw = populatedRaw();
        raw.tables[kOuterValues] = kind(type, padding) + intObj(5) + strObj("up");
        const std::string bytes = fileOf(raw.bytes());
        auto p = readFile(bytes);
        ASSERT_TRUE(p);
        ASSERT_EQ(p->outerValues.size(), 1u);
        EXPECT_EQ(p->outerValues[0].kind, type);
        EXPECT_EQ(p->outerValues[0].source, 5u);
      }
    }
  }
}

// A float object of an 8-byte-float stream is a literal holding the double it stores.
TEST(FloatLiterals, EightByteFloatObjectsAreLiterals) {
  for (const testing::Widths widths : {testing::Widths{4, 8}, kWideBoth}) {
    SCOPED_TRACE(widthsName(widths));
    WidthsInUse use(widths);
    RawPrototype raw = populatedRaw();
    ByteWriter objects(widths);
    objects.floatObject(123456789.0).stringObject("s").floatObject(-0.0025).integerObject(7);
    raw.set(kLiterals, 4, objects.take());
    const std::string bytes = fileOf(raw.bytes());
    auto p = readFile(bytes);
    ASSERT_TRUE(p);
    const std::vector<LiteralValue> expected = {LiteralValue::floating(123456789.0), "s",
                                                LiteralValue::floating(-0.0025), 7u};
    EXPECT_TRUE(describe(*p).literals == expected);
    // The payload is the IEEE double 1.5, byte for byte.
    RawPrototype bits = populatedRaw();
    bits.set(kLiterals, 1, u32(kFloatTag) + u32(0) + u32(0x3FF80000));
    const std::string bitsFile = fileOf(bits.bytes());
    auto q = readFile(bitsFile);
    ASSERT_TRUE(q);
    ASSERT_EQ(q->literals.size(), 1u);
    EXPECT_EQ(q->literals[0].kind(), Literal::Kind::kFloat);
    EXPECT_EQ(q->literals[0].floating(), 1.5);
  }
}

// Every field of every record keeps all 64 bits of an 8-byte stream.
TEST(WideIntegers, FieldsKeepAllSixtyFourBits) {
  WidthsInUse use(kWideIntegers);
  constexpr std::uint64_t kHigh = 0xFEDCBA9876543210u;
  RawPrototype raw = populatedRaw();
  raw.set(kLiterals, 2, intObj(kHigh) + intObj(0xFFFFFFFF80000000u));
  raw.set(kOuterValues, 1, kind(1) + intObj(kHigh + 1) + strObj("up"));
  raw.set(kLocalVars, 1, strObj("x") + num(kHigh + 2) + num(kHigh + 3) + num(kHigh + 4));
  raw.set(kLineInfos, 1, num(kHigh + 5) + num(kHigh + 6));
  raw.set(kDefaultParams, 1, num(kHigh + 7));
  raw.trailer = trailer(kHigh + 8, 1, kHigh + 9);
  const std::string bytes = fileOf(raw.bytes());
  auto p = readFile(bytes);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->literals.size(), 2u);
  EXPECT_TRUE(describe(p->literals[0]) == LiteralValue(kHigh));
  EXPECT_TRUE(describe(p->literals[1]) == LiteralValue(std::uint64_t{0xFFFFFFFF80000000u}));
  EXPECT_EQ(p->outerValues[0].source, kHigh + 1);
  EXPECT_EQ(p->localVarInfoList[0].stackPos, kHigh + 2);
  EXPECT_EQ(p->localVarInfoList[0].startOp, kHigh + 3);
  EXPECT_EQ(p->localVarInfoList[0].endOp, kHigh + 4);
  EXPECT_EQ(p->lineInfos[0].line, kHigh + 5);
  EXPECT_EQ(p->lineInfos[0].opIndex, kHigh + 6);
  EXPECT_EQ(p->defaultParams[0], kHigh + 7);
  EXPECT_EQ(p->stackSize, kHigh + 8);
  EXPECT_EQ(p->varParamCount, kHigh + 9);
}

// Counts past the end, among them 8-byte ones whose lower half alone would fit, and, as
// lengths of 2-byte strings, ones whose doubling wraps to a size that would fit: a string of
// them is followed by 4 bytes.
std::vector<std::uint64_t> oversizedCounts() {
  std::vector<std::uint64_t> counts = {0x80000000u, 0xFFFFFFFFu, 0x10000000u, 0x80000002u};
  if (gWidths.integer == 8) {
    // 2^61 + 2 eight-byte records wrap to 16 bytes.
    counts.insert(counts.end(), {0x100000000u, 0x100000001u, 0x100000004u, 0x2000000000000002u,
                                 0x8000000000000000u, 0x8000000000000002u, 0xFFFFFFFFFFFFFFFFu});
  }
  return counts;
}

TEST(OversizedCounts, FailAtOnceWithoutReservingStorage) {
  for (const testing::Widths widths : kAllWidths) {
    WidthsInUse use(widths);
    for (int t = 0; t < kTableCount; ++t) {
      for (std::uint64_t count : oversizedCounts()) {
        SCOPED_TRACE(::testing::Message()
                     << widthsName(widths) << " " << kTableNames[t] << " count " << count);
        RawPrototype raw = populatedRaw();
        raw.counts[t] = count;
        const std::string bytes = fileOf(raw.bytes());
        AddressSpaceCap cap;
        StoredTree result;
        EXPECT_NO_THROW(result = readFile(bytes));
        EXPECT_EQ(result, std::nullopt);
        const ReadFailure failure = failureOf(bytes);
        EXPECT_EQ(causeName(failure.cause), causeName(FailureCause::kCountTooLarge));
        EXPECT_EQ(failure.offset, kHeaderSize + raw.tableAt(t));
      }
    }
  }
}

// The fewest bytes an entry of each table takes, worked by hand from the layout: an empty
// string object is its tag and length; an outer value a kind, an integer object and a name of
// one character; a local variable a name and three integers; a nested prototype ten tags, two
// null names, eight counts and its trailing values.
std::size_t smallestEntry(int table) {
  const std::size_t w = gWidths.integer;
  const std::size_t c = gWidths.character;
  switch (table) {
    case kLiterals: return 4 + w;
    case kParameters: return 4 + w;
    case kOuterValues: return w + (4 + w) + (4 + w + c);
    case kLocalVars: return (4 + w) + 3 * w;
    case kLineInfos: return 2 * w;
    case kDefaultParams: return w;
    case kInstructions: return 8;
    case kFunctions: return 10 * 4 + 2 * 4 + 8 * w + w + 1 + w;
  }
  return 0;
}

// A count one past what the bytes left can hold at the table's smallest entries fails as
// too large where the table starts; the count just below is not refused for its size. Bytes
// after the tail count as left: as many as the square of the smallest entry, so that an
// entry taken even one byte too small lets the count through (n bytes left hold at least
// one more entry of size s - 1 than of size s once n >= s * s).
TEST(OversizedCounts, OnePastWhatRemainsFailsAtOnce) {
  for (const testing::Widths widths : kAllWidths) {
    WidthsInUse use(widths);
    for (int t = 0; t < kTableCount; ++t) {
      const RawPrototype base = populatedRaw();
      const std::size_t tableAt = kHeaderSize + base.tableAt(t);
      const std::string padding(smallestEntry(t) * smallestEntry(t), 'x');
      const std::size_t left = fileOf(base.bytes()).size() + padding.size() - tableAt;
      const std::uint64_t fitting = left / smallestEntry(t);
      for (const std::uint64_t count : {fitting, fitting + 1}) {
        SCOPED_TRACE(::testing::Message() << widthsName(widths) << " " << kTableNames[t]
                                          << " count " << count << " of " << left << " bytes");
        RawPrototype raw = base;
        raw.counts[t] = count;
        const ReadFailure failure = failureOf(fileOf(raw.bytes()) + padding);
        if (count > fitting) {
          EXPECT_EQ(causeName(failure.cause), causeName(FailureCause::kCountTooLarge));
          EXPECT_EQ(failure.offset, tableAt);
        } else {
          EXPECT_NE(causeName(failure.cause), causeName(FailureCause::kCountTooLarge));
        }
      }
    }
  }
}

TEST(OversizedCounts, InANestedPrototypeFailTheFile) {
  for (const testing::Widths widths : kAllWidths) {
    WidthsInUse use(widths);
    for (int t = 0; t < kTableCount; ++t) {
      SCOPED_TRACE(::testing::Message() << widthsName(widths) << " " << kTableNames[t]);
      RawPrototype inner = emptyRaw();
      inner.counts[t] = oversizedCounts().back();
      RawPrototype root = populatedRaw();
      root.tables[kFunctions] = inner.bytes();
      AddressSpaceCap cap;
      StoredTree result;
      EXPECT_NO_THROW(result = readFile(fileOf(root.bytes())));
      EXPECT_EQ(result, std::nullopt);
      const ReadFailure failure = failureOf(fileOf(root.bytes()));
      EXPECT_EQ(causeName(failure.cause), causeName(FailureCause::kCountTooLarge));
      EXPECT_EQ(failure.offset, kHeaderSize + root.tableAt(kFunctions) + inner.tableAt(t));
    }
  }
}

void hugeStringFailsEverywhere(const std::string& huge) {
  const std::pair<const char*, void (*)(RawPrototype&, const std::string&)> places[] = {
      {"source name", [](RawPrototype& p, const std::string& s) { p.sourceName = s; }},
      {"name", [](RawPrototype& p, const std::string& s) { p.name = s; }},
      {"literal", [](RawPrototype& p, const std::string& s) { p.tables[kLiterals] = s; }},
      {"parameter", [](RawPrototype& p, const std::string& s) { p.tables[kParameters] = s; }},
      {"outer name",
       [](RawPrototype& p, const std::string& s) {
         p.tables[kOuterValues] = kind(0) + intObj(0) + s;
       }},
      {"local name",
       [](RawPrototype& p, const std::string& s) {
         p.tables[kLocalVars] = s + num(1) + num(0) + num(3);
       }},
  };
  for (const auto& [what, place] : places) {
    SCOPED_TRACE(what);
    RawPrototype raw = populatedRaw();
    place(raw, huge);
    AddressSpaceCap cap;
    StoredTree result;
    EXPECT_NO_THROW(result = readFile(fileOf(raw.bytes())));
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(causeName(failureOf(fileOf(raw.bytes())).cause), causeName(FailureCause::kCutShort));
  }
}

TEST(OversizedStrings, HugeLengthFailsWherePrototypesHoldStrings) {
  for (const testing::Widths widths : kAllWidths) {
    WidthsInUse use(widths);
    for (const std::uint64_t length : oversizedCounts()) {
      SCOPED_TRACE(::testing::Message() << widthsName(widths) << " length " << length);
      hugeStringFailsEverywhere(u32(kStringTag) + num(length) + "abcd");
    }
  }
}

// A file whose root holds `levels` prototypes nested one inside the other. Built without
// recursion so that very deep streams can be made; the prototype at depth d has stack size d.
std::string nestedChainFile(std::size_t levels) {
  ByteWriter w(gWidths);
  w.header();
  for (std::size_t d = 0; d < levels; ++d) {
    w.part().nullObject().nullObject().part();
    for (int k = 0; k < 7; ++k) w.integer(0);
    w.integer(1);
    for (int k = 0; k < 8; ++k) w.part();
  }
  PrototypeDescription innermost;
  innermost.name = "innermost";
  innermost.stackSize = levels;
  w.prototype(innermost);
  for (std::size_t d = levels; d-- > 0;) w.integer(d).byte(0).integer(0);
  return w.tail().take();
}

TEST(Nesting, FiveHundredLevelsReadCompletely) {
  // The tree refers to the input: it must stay.
  const std::string bytes = nestedChainFile(500);
  auto root = readFile(bytes);
  ASSERT_TRUE(root);
  const FunctionPrototype* p = &*root;
  for (std::uint32_t d = 0; d < 500; ++d) {
    ASSERT_EQ(p->functions.size(), 1u) << "depth " << d;
    EXPECT_EQ(p->stackSize, d);
    p = &p->functions[0];
  }
  EXPECT_EQ(p->functions.size(), 0u);
  EXPECT_EQ(p->name, "innermost");
  EXPECT_EQ(p->stackSize, 500u);
}

TEST(Nesting, DepthLimitIsInclusive) {
  for (const testing::Widths widths : kAllWidths) {
    SCOPED_TRACE(widthsName(widths));
    WidthsInUse use(widths);
    EXPECT_TRUE(readFile(nestedChainFile(kMaxNestingDepth)));
    const std::string deeper = nestedChainFile(kMaxNestingDepth + 1);
    EXPECT_EQ(readFile(deeper), std::nullopt);
    EXPECT_EQ(causeName(failureOf(deeper).cause), causeName(FailureCause::kNestingTooDeep));
  }
}

TEST(Nesting, HundredThousandLevelsFailCleanly) {
  const std::string bytes = nestedChainFile(100000);
  EXPECT_EQ(readFile(bytes), std::nullopt);
  EXPECT_EQ(causeName(failureOf(bytes).cause), causeName(FailureCause::kNestingTooDeep));
}

// ---------------------------------------------------------------------------------------------
// Strings of 2-byte characters (Windows Unicode builds)

constexpr testing::Widths kUnicodeWidths[] = {kNarrowUnicode, kWideUnicode,
                                              bigEndian(kNarrowUnicode), bigEndian(kWideUnicode)};

// A string object of 2-byte characters holding `units`, whatever its announced length.
std::string unitsObj(const std::u16string& units, std::uint64_t length) {
  return u32(kStringTag) + num(length) + ByteWriter(gWidths).codeUnits(units).take();
}
std::string unitsObj(const std::u16string& units) {
  return unitsObj(units, units.size());
}

// Each code unit sequence and its UTF-8 bytes, worked by hand from UTF-8's bit layout.
TEST(Utf16Strings, CodeUnitsBecomeUtf8) {
  struct Case {
    const char* what;
    std::u16string units;
    std::string utf8;
  };
  const Case cases[] = {
      {"empty", u"", ""},
      {"ASCII", u"abc", "abc"},
      {"zero unit", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
      {"escaped later, not here", u"\\\"\n\t", "\\\"\n\t"},
      {"U+007F", u"\u007F", "\x7F"},
      {"U+0080", u"\u0080", "\xC2\x80"},
      {"U+00E9", u"\u00E9", "\xC3\xA9"},
      {"U+00FF", u"\u00FF", "\xC3\xBF"},
      {"U+0444", u"\u0444", "\xD1\x84"},
      {"U+07FF", u"\u07FF", "\xDF\xBF"},
      {"U+0800", u"\u0800", "\xE0\xA0\x80"},
      {"U+3042", u"\u3042", "\xE3\x81\x82"},
      {"U+D7FF", u"\uD7FF", "\xED\x9F\xBF"},
      {"U+E000", u"\uE000", "\xEE\x80\x80"},
      {"U+FFFF", u"\uFFFF", "\xEF\xBF\xBF"},
      {"pair D800 DC00", {0xD800, 0xDC00}, "\xF0\x90\x80\x80"},
      {"pair D83D DE00", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
      {"pair DBFF DFFF", {0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF"},
      {"lone high", {0xD800}, "\xED\xA0\x80"},
      {"lone low", {0xDC00}, "\xED\xB0\x80"},
      {"lone high DBFF", {0xDBFF}, "\xED\xAF\xBF"},
      {"lone low DFFF", {0xDFFF}, "\xED\xBF\xBF"},
      {"low before high", {0xDC00, 0xD800}, "\xED\xB0\x80\xED\xA0\x80"},
      {"high, then a pair", {0xD800, 0xD800, 0xDC00}, "\xED\xA0\x80\xF0\x90\x80\x80"},
      {"high before ASCII",
       {0xD800, 'A'},
       "\xED\xA0\x80"
       "A"},
      {"high before U+E000", {0xDBFF, 0xE000}, "\xED\xAF\xBF\xEE\x80\x80"},
      {"mixed",
       {'x', 0x00E9, 0x3042, 0xD83D, 0xDE00, 'y'},
       "x\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80y"},
  };
  const std::string after = "\xEE\xEE";
  for (const testing::Widths widths : kUnicodeWidths) {
    WidthsInUse use(widths);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << widthsName(widths) << " " << c.what);
      Input a(unitsObj(c.units) + after), b(unitsObj(c.units) + after),
          d(unitsObj(c.units) + after);
      EXPECT_TRUE(readString(a) == c.utf8);
      EXPECT_TRUE(readStringOrNull(b) == c.utf8);
      EXPECT_TRUE(describe(readLiteral(d)) == LiteralValue(c.utf8));
      for (const ByteStream* in : {&a, &b, &d}) {
        EXPECT_FALSE(in->failed());
        EXPECT_EQ(remainingBytes(*in), after.size());
      }
    }
  }
}

// The units of one string never pair with those of the next.
TEST(Utf16Strings, PairSplitByTheEndOfAStringIsTwoLoneSurrogates) {
  for (const testing::Widths widths : kUnicodeWidths) {
    SCOPED_TRACE(widthsName(widths));
    WidthsInUse use(widths);
    Input in(unitsObj({'a', 0xD83D}) + unitsObj({0xDE00, 'b'}));
    EXPECT_EQ(readString(in), "a\xED\xA0\xBD");
    EXPECT_EQ(readString(in),
              "\xED\xB8\x80"
              "b");
    EXPECT_FALSE(in.failed());
  }
}

// A high surrogate that ends its string stays alone even when the bytes after the string
// read as a low surrogate: a local variable's stack position follows its name directly, and
// here its first two bytes are DC00 in either order.
TEST(Utf16Strings, HighSurrogateEndingAStringNeverPairsWithTheBytesAfterIt) {
  for (const testing::Widths widths : kUnicodeWidths) {
    SCOPED_TRACE(widthsName(widths));
    WidthsInUse use(widths);
    const std::uint64_t lowSurrogateBytes = widths.integer == 8 ? 0xDC00DC00DC00DC00u : 0xDC00DC00u;
    RawPrototype raw = emptyRaw();
    raw.set(kLocalVars, 1, unitsObj({'x', 0xD800}) + num(lowSurrogateBytes) + num(0) + num(3));
    const std::string bytes = fileOf(raw.bytes());
    auto p = readFile(bytes);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->localVarInfoList.size(), 1u);
    EXPECT_EQ(p->localVarInfoList[0].name, "x\xED\xA0\x80");
    EXPECT_EQ(p->localVarInfoList[0].stackPos, lowSurrogateBytes);
  }
}

// Storage for texts that refuses to get more than a little memory, and counts what it got.
class SmallTextStorage final : public TreeStorage {
 public:
  std::size_t given = 0;

 protected:
  Chunk newChunk(std::size_t size) override {
    if (size > (std::size_t{1} << 20)) throw std::bad_alloc();
    given += size;
    return TreeStorage::newChunk(size);
  }
};

// With 2-byte characters even a 4-byte length passes what a literal holds: U+0800 and up
// take three bytes of UTF-8, so 1,431,655,766 of them make 2^32 + 2 bytes, and such a
// literal fails the stream before any of its text is made. The 2.9 GB of code units are one
// small block mapped again and again, so they take no memory either.
TEST(Utf16Strings, LiteralWhoseUtf8PassesWhatALiteralHoldsFailsTheStream) {
  if (sizeof(std::size_t) < 8) GTEST_SKIP() << "a 2.9 GB input needs a 64-bit address space";
  constexpr std::uint64_t kUnits = 1431655766;
  static_assert(3 * kUnits > Literal::kMaxTextSize && 3 * (kUnits - 1) <= Literal::kMaxTextSize);
  constexpr std::size_t kHead = 4 + 4;
  constexpr std::size_t kBlock = std::size_t{2} << 20;
  const std::size_t size = static_cast<std::size_t>(kHead + 2 * kUnits);
  const std::size_t mapped = (size + kBlock - 1) / kBlock * kBlock;

  const int block = memfd_create("units", 0);
  ASSERT_GE(block, 0);
  ASSERT_EQ(ftruncate(block, kBlock), 0);
  void* const fill = mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_SHARED, block, 0);
  ASSERT_NE(fill, MAP_FAILED);
  // U+0800, little-endian, in every code unit of the block.
  for (std::size_t k = 0; k < kBlock; k += 2) {
    static_cast<char*>(fill)[k] = 0x00;
    static_cast<char*>(fill)[k + 1] = 0x08;
  }
  munmap(fill, kBlock);
  char* const bytes = static_cast<char*>(
      mmap(nullptr, mapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
  if (bytes == MAP_FAILED) GTEST_SKIP() << "no room to map 2.9 GB";
  bool placed = true;
  for (std::size_t at = 0; at < mapped && placed; at += kBlock) {
    // The first block is the mapping's own copy, so that the object's head can go there.
    const int sharing = at == 0 ? MAP_PRIVATE : MAP_SHARED;
    placed = mmap(bytes + at, kBlock, PROT_READ | PROT_WRITE, sharing | MAP_FIXED, block, 0) !=
             MAP_FAILED;
  }
  close(block);
  ASSERT_TRUE(placed);
  const std::string head =
      ByteWriter().u32(kStringTag).u32(static_cast<std::uint32_t>(kUnits)).take();
  std::memcpy(bytes, head.data(), kHead);

  SmallTextStorage texts;
  ByteStream in(std::string_view(bytes, size));
  in.setFormat(StreamFormat{2, 4, 4, ByteOrder::kLittle});
  in.setTextStorage(texts);
  EXPECT_NO_THROW(in.literal());
  EXPECT_EQ(in.failure().cause, FailureCause::kLiteralTooLong);
  EXPECT_EQ(in.failure().offset, 0u);
  EXPECT_EQ(texts.given, 0u);
  munmap(bytes, mapped);
}

// The length counts code units: the payload is twice as many bytes, and must all be there.
TEST(Utf16Strings, LengthCountsCodeUnits) {
  struct Case {
    std::uint64_t length;
    std::size_t payloadBytes;
    std::optional<std::string_view> text;  // nothing: the read fails
  };
  const Case cases[] = {
      {3, 6, "abc"},        {3, 7, "abc"},        {3, 5, std::nullopt}, {3, 4, std::nullopt},
      {3, 3, std::nullopt}, {0, 0, ""},           {0, 1, ""},           {1, 1, std::nullopt},
      {1, 2, "a"},          {4, 7, std::nullopt},
  };
  for (const testing::Widths widths : kUnicodeWidths) {
    WidthsInUse use(widths);
    const std::string units = ByteWriter(gWidths).codeUnits(u"abcd").take();
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << widthsName(widths) << " length " << c.length << ", "
                                        << c.payloadBytes << " bytes left");
      Input in(u32(kStringTag) + num(c.length) + units.substr(0, c.payloadBytes));
      const std::string_view text = readString(in);
      if (c.text) {
        EXPECT_FALSE(in.failed());
        EXPECT_EQ(text, *c.text);
        EXPECT_EQ(remainingBytes(in), c.payloadBytes - 2 * c.length);
      } else {
        EXPECT_TRUE(in.failed());
        EXPECT_EQ(text, "");
      }
    }
  }
}

// A text whose UTF-8 could pass the longest allowed, three bytes a code unit, is measured
// before any of it is made: one of exactly the longest is taken, one byte more is refused.
// The UTF-8 counted by hand: "a" 1 byte, U+0800 3, U+10000 (a surrogate pair) 4.
TEST(Utf16Strings, TextOfTheLongestAllowedLengthIsTaken) {
  struct Case {
    std::u16string units;
    std::size_t longest;
    std::optional<std::string_view> text;  // nothing: refused as too long
  };
  const Case cases[] = {
      {u"a\u0800a", 5,
       "a\xE0\xA0\x80"
       "a"},
      {u"a\u0800a", 4, std::nullopt},
      {u"\U00010000", 4, "\xF0\x90\x80\x80"},
      {u"\U00010000", 3, std::nullopt},
      {u"abc", 3, "abc"},
      {u"abc", 2, std::nullopt},
      {u"", 0, ""},
      // Three bytes a unit fit: nothing to measure.
      {u"ab", 6, "ab"},
  };
  for (const testing::Widths widths : kUnicodeWidths) {
    WidthsInUse use(widths);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << widthsName(widths) << ", " << c.units.size()
                                        << " units, longest " << c.longest);
      Input in(unitsObj(c.units) + partTag());
      const std::string_view text = in.stringObject(c.longest);
      if (c.text) {
        EXPECT_FALSE(in.failed());
        EXPECT_EQ(text, *c.text);
      } else {
        EXPECT_EQ(causeName(in.failure().cause), causeName(FailureCause::kLiteralTooLong));
        EXPECT_EQ(in.failure().offset, 0u);
        EXPECT_EQ(text, "");
      }
    }
  }
}

// Doubled, these lengths wrap to 0, 4 or a size just short of the top: a check made after
// doubling would take the 4 bytes that follow as the payload.
TEST(Utf16Strings, DoubledLengthNeverWraps) {
  for (const testing::Widths widths : kUnicodeWidths) {
    WidthsInUse use(widths);
    for (const std::uint64_t length : oversizedCounts()) {
      SCOPED_TRACE(::testing::Message() << widthsName(widths) << " length " << length);
      Input in(u32(kStringTag) + num(length) + ByteWriter(gWidths).codeUnits(u"ab").take() +
               partTag());
      AddressSpaceCap cap;
      EXPECT_NO_THROW(EXPECT_EQ(readString(in), ""));
      EXPECT_TRUE(in.failed());
    }
  }
}

// An 8-byte length is 64 bits: one whose lower half would fit what follows still fails.
TEST(StringLength, EightByteLengthKeepsItsUpperHalf) {
  for (const testing::Widths widths : {kWideIntegers, kWideUnicode}) {
    SCOPED_TRACE(widthsName(widths));
    WidthsInUse use(widths);
    const std::string payload =
        widths.character == 2 ? ByteWriter(widths).codeUnits(u"abc").take() : std::string("abc");
    for (const std::uint64_t length : {0x100000003u, 0xFFFFFFFF00000003u}) {
      SCOPED_TRACE(length);
      Input in(u32(kStringTag) + num(length) + payload + "TRAP");
      EXPECT_EQ(readString(in), "");
      EXPECT_TRUE(in.failed());
    }
    Input whole(u32(kStringTag) + num(3) + payload + "TRAP");
    EXPECT_EQ(readString(whole), "abc");
    EXPECT_EQ(remainingBytes(whole), 4u);
  }
}

// A whole float object (tag and 8-byte double) is a literal only where the header says
// floats are 8 bytes.
TEST(FloatLiterals, FloatObjectFailsWhereFloatsAreFourBytes) {
  for (const testing::Widths widths : kAllWidths) {
    SCOPED_TRACE(widthsName(widths));
    WidthsInUse use(widths);
    Input in(ByteWriter(gWidths).floatObject(1.5).take() + partTag());
    const Literal literal = readLiteral(in);
    if (widths.floating == 8) {
      EXPECT_FALSE(in.failed());
      EXPECT_TRUE(describe(literal) == LiteralValue::floating(1.5));
      EXPECT_EQ(remainingBytes(in), 4u);
    } else {
      EXPECT_TRUE(in.failed());
    }
  }
}

// Every string of a prototype is stored as code units: each place holds different text, so
// that a place read as bytes, or read into the wrong field, shows.
TEST(Utf16Strings, EveryPlaceOfAPrototypeBecomesUtf8) {
  for (const testing::Widths widths : kUnicodeWidths) {
    SCOPED_TRACE(widthsName(widths));
    WidthsInUse use(widths);
    RawPrototype inner = emptyRaw();
    inner.name = unitsObj({0x00FF});
    RawPrototype raw = emptyRaw();
    raw.sourceName = unitsObj({0x00E9, 'a'});
    raw.name = unitsObj({0x3042});
    raw.set(kLiterals, 2, unitsObj({0xD83D, 0xDE00}) + intObj(7));
    raw.set(kParameters, 1, unitsObj({0x0444}));
    raw.set(kOuterValues, 1, kind(1) + intObj(2) + unitsObj({0xD800}));
    raw.set(kLocalVars, 1, unitsObj({'A', 0, 'B'}) + num(1) + num(0) + num(3));
    raw.set(kFunctions, 1, inner.bytes());
    const std::string bytes = fileOf(raw.bytes());
    auto p = readFile(bytes);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->sourceName,
              "\xC3\xA9"
              "a");
    EXPECT_EQ(p->name, "\xE3\x81\x82");
    ASSERT_EQ(p->literals.size(), 2u);
    EXPECT_TRUE(describe(p->literals[0]) == LiteralValue("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(describe(p->literals[1]) == LiteralValue(7u));
    ASSERT_EQ(p->parameterList.size(), 1u);
    EXPECT_EQ(p->parameterList[0], "\xD1\x84");
    ASSERT_EQ(p->outerValues.size(), 1u);
    EXPECT_EQ(p->outerValues[0].name, "\xED\xA0\x80");
    EXPECT_EQ(p->outerValues[0].source, 2u);
    ASSERT_EQ(p->localVarInfoList.size(), 1u);
    EXPECT_EQ(p->localVarInfoList[0].name, std::string_view("A\0B", 3));
    EXPECT_EQ(p->localVarInfoList[0].endOp, 3u);
    ASSERT_EQ(p->functions.size(), 1u);
    EXPECT_EQ(p->functions[0].name, "\xC3\xBF");
  }
}

// The object bytes of "abc" in each integer width, spelled out.
TEST(Utf16Strings, StringObjectFromItsExactBytes) {
  {
    WidthsInUse use(kNarrowUnicode);
    Input in(bytesOf({0x10, 0x00, 0x00, 0x08, 0x03, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63,
                      0x00, 0xEE}));
    EXPECT_EQ(readString(in), "abc");
    EXPECT_EQ(remainingBytes(in), 1u);
  }
  {
    WidthsInUse use(kWideUnicode);
    Input in(bytesOf({0x10, 0x00, 0x00, 0x08, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x61,
                      0x00, 0x62, 0x00, 0x63, 0x00, 0xEE}));
    EXPECT_EQ(readString(in), "abc");
    EXPECT_EQ(remainingBytes(in), 1u);
  }
}

// Read into a TreeStorage, the texts live in it: the input may go before the tree does.
TEST(Utf16Strings, TextsOutliveTheInputInTheTreeStorage) {
  WidthsInUse use(kWideUnicode);
  RawPrototype raw = populatedRaw();
  raw.name = unitsObj({0x3042, 'x'});
  TreeStorage storage;
  std::optional<FunctionPrototype> p;
  {
    const std::string bytes = fileOf(raw.bytes());
    p = readClosureFile(bytes, storage);
  }
  ASSERT_TRUE(p);
  EXPECT_EQ(p->name,
            "\xE3\x81\x82"
            "x");
  ASSERT_NE(p->literals.size(), 0u);
  EXPECT_TRUE(describe(p->literals[0]) == LiteralValue("lit"));
  ASSERT_NE(p->functions.size(), 0u);
  EXPECT_EQ(p->functions[0].name, "inner");
}

// ---------------------------------------------------------------------------------------------
// Real compiler output

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The compiler keeps -2147483648 in the literal table as an integer object.
TEST(ReadFunctionPrototype, LiteralTableMixesStringsAndIntegers) {
  RawPrototype raw = emptyRaw();
  raw.set(kLiterals, 4, strObj("min") + intObj(0x80000000) + intObj(0) + intObj(0xFFFFFFFF));
  const std::string bytes = raw.bytes();
  auto p = readPrototypeBytes(bytes);
  ASSERT_TRUE(p);
  const std::vector<LiteralValue> expected = {"min", 0x80000000u, 0u, 0xFFFFFFFFu};
  EXPECT_TRUE(describe(*p).literals == expected);
}

// Only literals may be integers; every other name stays a string.
TEST(ReadFunctionPrototype, IntegerObjectsFailEverywhereButLiterals) {
  RawPrototype parameter = emptyRaw();
  parameter.set(kParameters, 1, intObj(0x80000000));
  RawPrototype outer = emptyRaw();
  outer.set(kOuterValues, 1, kind(0) + intObj(1) + intObj(0x80000000));
  RawPrototype local = emptyRaw();
  local.set(kLocalVars, 1, intObj(0x80000000) + num(1) + num(0) + num(3));
  for (const RawPrototype* raw : {&parameter, &outer, &local}) {
    EXPECT_FALSE(readPrototypeBytes(raw->bytes()));
  }
}

// Reading and encoding again must give back the compiler's bytes exactly: this holds the
// reader and the test encoder to the same layout, field by field; for 2-byte characters,
// the reader's UTF-8 and the encoder's way back to code units to each other. Only the
// paddings of outer kinds are taken from the original.
TEST(ReaderCorpus, EveryFileReadsAndEncodesBackToItsBytes) {
  const std::pair<const char*, testing::Widths> folders[] = {{"", kNarrow}, {"64u", kWideUnicode}};
  for (const auto& [folder, widths] : folders) {
    const testing::CorpusListing corpus =
        testing::listCorpus(std::filesystem::path(CNUT2NUT_CORPUS_DIR) / folder);
    ASSERT_TRUE(corpus.problem.empty()) << corpus.problem;
    ASSERT_FALSE(corpus.scripts.empty());
    for (const auto& path : corpus.scripts) {
      SCOPED_TRACE(std::string(folder) + "/" + path.filename().string());
      const std::string original = fileBytes(path);
      auto root = readFile(original);
      ASSERT_TRUE(root);
      ByteWriter writer(widths);
      writer.header().prototype(describe(*root)).tail();
      std::string encoded = writer.take();
      // A 64-bit build pads an outer kind with whatever its memory held there.
      for (const std::size_t at : writer.paddings()) {
        if (at + 4 <= original.size() && at + 4 <= encoded.size()) {
          encoded.replace(at, 4, original, at, 4);
        }
      }
      auto [at, _] =
          std::mismatch(original.begin(), original.end(), encoded.begin(), encoded.end());
      EXPECT_EQ(encoded.size(), original.size());
      EXPECT_TRUE(encoded == original) << "first difference at offset " << (at - original.begin());
    }
  }
}

}  // namespace
}  // namespace cnut
