// Storage for the tables of the trees read one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "reader/prototype_reader.h"
#include "reader/tree_storage.h"
#include "support/closure_encoder.h"
#include "support/prototype_description.h"

namespace cnut {
namespace {

using testing::ByteWriter;
using testing::describe;
using testing::encodeClosureFile;
using testing::op;
using testing::PrototypeDescription;

// Counts the chunks it hands out, so that reuse shows, and their bytes: all it holds, as it
// gives nothing back before `clear`.
class CountingStorage : public TreeStorage {
 public:
  int chunks = 0;
  std::size_t bytes = 0;

 protected:
  Chunk newChunk(std::size_t size) override {
    ++chunks;
    bytes += size;
    return TreeStorage::newChunk(size);
  }
};

// Storage for which the system has no memory at all.
class ExhaustedStorage : public TreeStorage {
 protected:
  Chunk newChunk(std::size_t) override { throw std::bad_alloc(); }
};

// No memory for a tree fails the read for that cause, where the first table asked for it:
// after the header (18 bytes), the names' part (4 + 4 + 4) and the counts' (4 + 8 * 4), and
// the literals' part tag (4).
TEST(TreeStorage, NoMemoryFailsTheReadWhereTheFirstTableNeedsIt) {
  PrototypeDescription root;
  root.literals = {"text"};
  root.instructions = {op(1, 1, 0), op(23, 255)};
  const std::string bytes = encodeClosureFile(root);
  ExhaustedStorage storage;
  ReadFailure failure;
  EXPECT_NO_THROW(EXPECT_FALSE(readClosureFile(bytes, storage, &failure).has_value()));
  EXPECT_EQ(failure.cause, FailureCause::kOutOfMemory);
  EXPECT_EQ(failure.offset, 70u);
}

// A chain of `levels` prototypes, each announcing as many nested functions as the bytes after
// its count could hold at the smallest prototype's size (ten tags, two null names, eight
// counts and the trailing values) and holding one; then `padding` bytes after the tail.
std::string announcedTablesChain(std::size_t levels, std::size_t padding, testing::Widths widths) {
  const std::size_t w = widths.integer;
  const std::size_t opening = 10 * 4 + 2 * 4 + 8 * w;  // up to the nested functions
  const std::size_t trailing = w + 1 + w;
  const std::size_t size = kHeaderSize + levels * (opening + trailing) + 4 + padding;
  ByteWriter out(widths);
  out.header();
  for (std::size_t level = 0; level < levels; ++level) {
    out.part().nullObject().nullObject().part();
    for (int k = 0; k < 7; ++k) out.integer(0);
    const std::size_t left = size - out.bytes().size() - w - 8 * 4;
    out.integer(left / (opening + trailing));
    for (int k = 0; k < 8; ++k) out.part();
  }
  for (std::size_t level = 0; level < levels; ++level) out.integer(0).byte(0).integer(0);
  out.tail().raw(std::string(padding, '\0'));
  EXPECT_EQ(out.bytes().size(), size);
  return out.take();
}

// Nested tables cannot each claim the bytes that their enclosing tables' later entries need:
// the storage stays a small multiple of the input, where it would hold a table of the
// bytes left at every level. The second level already announces more than those entries
// leave, and fails where its nested functions start.
TEST(TreeStorage, AnnouncedTablesHoldAtMostASmallMultipleOfTheInput) {
  struct Case {
    testing::Widths widths;
    std::size_t levels;
    std::size_t padding;
  };
  const Case cases[] = {{{4, 4}, 100, 256 << 10},
                        {{8, 8, 1, ByteOrder::kBig}, 100, 256 << 10},
                        {{4, 4}, 1000, 64 << 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.levels << " levels, " << c.padding << " bytes after, "
                                      << c.widths.integer << "-byte integers");
    const std::string bytes = announcedTablesChain(c.levels, c.padding, c.widths);
    CountingStorage storage;
    ReadFailure failure;
    EXPECT_FALSE(readClosureFile(bytes, storage, &failure).has_value());
    EXPECT_LE(storage.bytes, 4 * bytes.size() + (std::size_t{1} << 20));
    EXPECT_EQ(failure.cause, FailureCause::kCountTooLarge);
    const std::size_t opening = 10 * 4 + 2 * 4 + 8 * c.widths.integer;
    EXPECT_EQ(failure.offset, kHeaderSize + 2 * opening);
  }
}

TEST(TreeStorage, RoomIsAlignedAndNeverOverlaps) {
  CountingStorage storage;
  std::vector<std::pair<char*, std::size_t>> given;
  // Sizes that cross many chunk ends, odd ones among them, and one larger than any chunk.
  for (std::size_t k = 0; k < 4000; ++k) {
    const std::size_t count = k == 1000 ? (std::size_t{80} << 20) / 8 : k % 97 + 1;
    auto* wide = static_cast<std::uint64_t*>(storage.allocate(count * 8, alignof(std::uint64_t)));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(wide) % alignof(std::uint64_t), 0u);
    std::memset(wide, static_cast<int>(k), count * 8);
    given.emplace_back(reinterpret_cast<char*>(wide), count * 8);
    char* narrow = static_cast<char*>(storage.allocate(k % 5, 1));
    given.emplace_back(narrow, k % 5);
  }
  std::sort(given.begin(), given.end());
  for (std::size_t k = 1; k < given.size(); ++k) {
    EXPECT_LE(given[k - 1].first + given[k - 1].second, given[k].first) << k;
  }
}

// Whether the records of `table` start where their type must be: most hosts load a record
// that does not without a complaint, so nothing else would show it.
template <typename Table>
bool alignedRecords(const Table& table) {
  using Record = std::remove_cv_t<std::remove_reference_t<decltype(*table.begin())>>;
  return reinterpret_cast<std::uintptr_t>(table.begin()) % alignof(Record) == 0;
}

// With 2-byte characters every text is made in the storage, between the tables: a table after
// a text of any length, odd ones above all, starts on its records' alignment all the same.
TEST(TreeStorage, TablesAfterTextsOfAnyLengthAreAligned) {
  // The texts' lengths in UTF-8: 1 to 8 bytes, U+0800 making 3 of them.
  const std::string texts[] = {"a",      "ab",      "abc",      "\xE0\xA0\x80", "abcde",
                               "abcdef", "abcdefg", "abcdefgh", "a\xE0\xA0\x80"};
  for (const testing::Widths widths : {testing::Widths{4, 4, 2}, testing::Widths{8, 8, 2},
                                       testing::Widths{4, 4, 2, ByteOrder::kBig}}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(::testing::Message()
                   << text.size() << " bytes, " << widths.integer << "-byte integers");
      // Each table comes after texts: the names, then the texts of the table before it.
      PrototypeDescription nested;
      nested.name = text;
      nested.literals = {text};
      PrototypeDescription root;
      root.sourceName = text;
      root.name = text;
      root.literals = {text, text};
      root.parameterList = {text};
      root.outerValues = {{1, 0, text}};
      root.localVarInfoList = {{text, 0, 0, 1}};
      root.instructions = {op(48, 0, 0)};
      root.functions = {nested, nested};
      const std::string bytes = encodeClosureFile(root, widths);
      TreeStorage storage;
      const auto tree = readClosureFile(bytes, storage);
      ASSERT_TRUE(tree);
      EXPECT_TRUE(alignedRecords(tree->literals));
      EXPECT_TRUE(alignedRecords(tree->parameterList));
      EXPECT_TRUE(alignedRecords(tree->outerValues));
      EXPECT_TRUE(alignedRecords(tree->localVarInfoList));
      EXPECT_TRUE(alignedRecords(tree->functions));
      EXPECT_TRUE(alignedRecords(tree->functions[1].literals));
      EXPECT_TRUE(describe(*tree) == root);
    }
  }
}

TEST(TreeStorage, ClearKeepsTheChunksForTheNextTree) {
  CountingStorage storage;
  auto fill = [&storage] {
    for (int k = 0; k < 10000; ++k) EXPECT_NE(storage.allocate(400, 4), nullptr);
  };
  fill();
  const int chunks = storage.chunks;
  EXPECT_GT(chunks, 1);
  for (int round = 0; round < 3; ++round) {
    storage.clear();
    fill();
  }
  EXPECT_EQ(storage.chunks, chunks);
}

// Trees read one after another into the same storage, each over the room of the one before,
// hold what their input holds: also when the storage held a larger tree, and when the input
// of the earlier tree has changed since.
TEST(TreeStorage, EachTreeReadIntoReusedStorageHoldsItsOwnInput) {
  PrototypeDescription nested;
  nested.name = "nested";
  nested.literals = {"a", 0x80000000u};
  nested.parameterList = {"this", "x"};
  nested.outerValues = {{1, 2, "up"}};
  nested.localVarInfoList = {{"this", 0, 0, 1}, {"x", 1, 0, 1}};
  nested.lineInfos = {{7, 0}};
  nested.instructions = {op(1, 2, 1), op(23, 2)};
  PrototypeDescription large;
  large.sourceName = "root.nut";
  for (int k = 0; k < 3000; ++k) large.literals.push_back(std::to_string(k));
  large.instructions = {op(48, 1, 0), op(48, 2, 1)};
  large.functions = {nested, nested};
  PrototypeDescription small;
  small.literals = {"zz", "yy", "xx"};
  small.localVarInfoList = {{"w", 9, 9, 9}};
  small.lineInfos = {{1, 1}, {2, 2}};
  small.functions = {small, small};
  const std::string largeBytes = encodeClosureFile(large);
  std::string smallBytes = encodeClosureFile(small);
  // The root's line records, {1, 1} then {2, 2}, come before those of its nested functions.
  const std::size_t rootLineAt = smallBytes.find(std::string("\x01\0\0\0\x01\0\0\0", 8));
  ASSERT_NE(rootLineAt, std::string::npos);
  ASSERT_EQ(smallBytes.compare(rootLineAt + 8, 8, std::string("\x02\0\0\0\x02\0\0\0", 8)), 0);

  TreeStorage storage;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    storage.clear();
    const auto first = readClosureFile(largeBytes, storage);
    ASSERT_TRUE(first);
    EXPECT_TRUE(describe(*first) == large);
    EXPECT_EQ(encodeClosureFile(describe(*first)), largeBytes);

    storage.clear();
    const auto second = readClosureFile(smallBytes, storage);
    ASSERT_TRUE(second);
    EXPECT_TRUE(describe(*second) == small);
    EXPECT_EQ(encodeClosureFile(describe(*second)), smallBytes);
    // The next round reads the small input changed where the root's first line record was.
    smallBytes.replace(rootLineAt, 8, std::string(8, '\xEE'));
    small.lineInfos[0] = {0xEEEEEEEE, 0xEEEEEEEE};
  }
}

}  // namespace
}  // namespace cnut
