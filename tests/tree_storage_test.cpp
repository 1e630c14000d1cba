// Storage for the tables of the trees read one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "reader/prototype_reader.h"
#include "reader/tree_storage.h"
#include "support/closure_encoder.h"

namespace cnut {
namespace {

using testing::encodeClosureFile;
using testing::op;

// Counts the chunks it hands out, so that reuse shows.
class CountingStorage : public TreeStorage {
 public:
  int chunks = 0;

 protected:
  Chunk newChunk(std::size_t size) override {
    ++chunks;
    return TreeStorage::newChunk(size);
  }
};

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

// A tree read into storage and its copy, whose tables hold their own records, give the same
// text of every table, also when the storage held an earlier tree.
TEST(TreeStorage, TreesReadIntoStorageMatchTreesOfTheirOwn) {
  FunctionPrototype nested;
  nested.name = "nested";
  nested.literals = {"a", 0x80000000u};
  nested.parameterList = {"this", "x"};
  nested.outerValues = {{1, 2, "up"}};
  nested.localVarInfoList = {{"this", 0, 0, 1}, {"x", 1, 0, 1}};
  nested.instructions = {op(1, 2, 1), op(23, 2)};
  FunctionPrototype root;
  root.sourceName = "root.nut";
  for (int k = 0; k < 3000; ++k) root.literals.push_back(testing::stored(std::to_string(k)));
  root.instructions = {op(48, 1, 0), op(48, 2, 1)};
  root.functions = {nested, nested};
  const std::string bytes = encodeClosureFile(root);

  TreeStorage storage;
  for (int round = 0; round < 2; ++round) {
    storage.clear();
    const auto stored = readClosureFile(bytes, storage);
    ASSERT_TRUE(stored);
    const FunctionPrototype own = *stored;
    EXPECT_EQ(encodeClosureFile(*stored), bytes);
    EXPECT_EQ(encodeClosureFile(own), bytes);
  }
}

// A tree read into storage refers to the storage, and its instructions to the input; a copy
// holds tables of its own, so it outlives the storage's next tree and a change of the
// input's instruction bytes (names and literals still refer to the input), and growing it
// leaves the tree it was copied from as it was.
TEST(TreeStorage, CopiesOfATreeReadIntoItOutliveTheStorageAndTheInstructionBytes) {
  FunctionPrototype nested;
  nested.literals = {"n"};
  FunctionPrototype root;
  root.literals = {"a", 0x80000000u};
  root.localVarInfoList = {{"x", 1, 0, 1}};
  root.lineInfos = {{7, 0}};
  root.instructions = {op(48, 1, 0)};
  root.functions = {nested};
  std::string bytes = encodeClosureFile(root);
  const std::string original = bytes;

  TreeStorage storage;
  const auto read = readClosureFile(bytes, storage);
  ASSERT_TRUE(read);
  const FunctionPrototype copy = *read;
  FunctionPrototype grown = *read;
  grown.literals.push_back("c");
  grown.instructions.push_back(op(23, 2));
  grown.functions.push_back(nested);
  EXPECT_EQ(grown.literals.size(), 3u);
  EXPECT_EQ(grown.instructions.size(), 2u);
  EXPECT_EQ(read->literals.size(), 2u);
  EXPECT_EQ(read->instructions.size(), 1u);
  EXPECT_EQ(read->functions.size(), 1u);
  EXPECT_EQ(encodeClosureFile(*read), original);

  // Another tree fills the storage where the first one was, and the instruction's bytes in
  // the input change.
  FunctionPrototype other;
  other.literals = {"zz", "yy", "xx"};
  other.localVarInfoList = {{"w", 9, 9, 9}};
  other.lineInfos = {{1, 1}, {2, 2}};
  other.functions = {other, other};
  storage.clear();
  const std::string otherBytes = encodeClosureFile(other);
  ASSERT_TRUE(readClosureFile(otherBytes, storage));
  const std::string instruction("\0\0\0\0\x30\x01\0\0", 8);  // op(48, 1, 0)
  const std::size_t at = bytes.find(instruction);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(bytes.find(instruction, at + 1), std::string::npos);
  bytes.replace(at, instruction.size(), std::string(8, '\xEE'));

  ASSERT_EQ(copy.literals.size(), 2u);
  EXPECT_TRUE(copy.literals[0] == Literal("a"));
  EXPECT_TRUE(copy.literals[1] == Literal(0x80000000u));
  ASSERT_EQ(copy.localVarInfoList.size(), 1u);
  EXPECT_EQ(copy.localVarInfoList[0].name, "x");
  EXPECT_EQ(copy.localVarInfoList[0].stackPos, 1u);
  ASSERT_EQ(copy.lineInfos.size(), 1u);
  EXPECT_EQ(copy.lineInfos[0].line, 7u);
  ASSERT_EQ(copy.instructions.size(), 1u);
  EXPECT_EQ(+copy.instructions[0].op, 48);
  EXPECT_EQ(+copy.instructions[0].arg0, 1);
  EXPECT_EQ(copy.instructions[0].arg1, 0u);
  ASSERT_EQ(copy.functions.size(), 1u);
  ASSERT_EQ(copy.functions[0].literals.size(), 1u);
  EXPECT_TRUE(copy.functions[0].literals[0] == Literal("n"));
}

// A view's first change copies its records into room of the table's own, leaving the
// viewed ones as they were; line records viewed in the narrow layout of a 4-byte stream
// keep their values when the table grows into the wide one.
TEST(Table, ViewsAreCopiedOnTheirFirstChange) {
  std::string narrow("\x07\0\0\0\0\0\0\0\x09\0\0\0\x03\0\0\0", 16);  // {7, 0}, {9, 3}
  const std::string narrowBefore = narrow;
  std::string wide(32, '\0');
  wide[0] = '\x07';
  wide[5] = '\x01';  // line 2^40 + 7, instruction 0
  wide[16] = '\x09';
  wide[24] = '\x03';  // line 9, instruction 3
  for (const bool isWide : {false, true}) {
    const std::string& bytes = isWide ? wide : narrow;
    auto lines = Table<LineInfo>::view(bytes.data(), 2, isWide);
    const std::uint64_t first = isWide ? (std::uint64_t{1} << 40) + 7 : 7;
    lines.push_back({11, 5});
    ASSERT_EQ(lines.size(), 3u) << isWide;
    EXPECT_EQ(lines[0].line, first);
    EXPECT_EQ(lines[0].opIndex, 0u);
    EXPECT_EQ(lines[1].line, 9u);
    EXPECT_EQ(lines[1].opIndex, 3u);
    EXPECT_EQ(lines[2].line, 11u);
    EXPECT_EQ(lines[2].opIndex, 5u);
  }
  EXPECT_EQ(narrow, narrowBefore);

  std::uint64_t defaults[2] = {4, 6};
  auto table = Table<std::uint64_t>::view(defaults, 2);
  auto grown = table;
  grown.push_back(8);
  grown[0] = 5;
  table.push_back(10);
  table[1] = 7;
  EXPECT_EQ(defaults[0], 4u);
  EXPECT_EQ(defaults[1], 6u);
  EXPECT_EQ(grown, (Table<std::uint64_t>{5, 6, 8}));
  EXPECT_EQ(table, (Table<std::uint64_t>{4, 7, 10}));
}

}  // namespace
}  // namespace cnut
