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

// A tree read into storage and one whose tables hold their own records give the same text
// of every table, also when the storage held an earlier tree.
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
    const auto stored = readClosureFile(bytes, &storage);
    const auto own = readClosureFile(bytes);
    ASSERT_TRUE(stored && own);
    EXPECT_EQ(encodeClosureFile(*stored), bytes);
    EXPECT_EQ(encodeClosureFile(*own), bytes);
  }
}

// Tables of a tree read into storage take their room there, nested ones included; a copy
// of the tree takes the ordinary heap, so it can outlive the storage's next clear, and
// growing it leaves the tree it was copied from as it was.
TEST(TreeStorage, TablesOfATreeReadIntoItComeFromItAndCopiesGoElsewhere) {
  FunctionPrototype nested;
  nested.literals = {"n"};
  FunctionPrototype root;
  root.literals = {"a", 0x80000000u};
  root.instructions = {op(48, 1, 0)};
  root.functions = {nested};
  const std::string bytes = encodeClosureFile(root);

  TreeStorage storage;
  const auto read = readClosureFile(bytes, &storage);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->literals.get_allocator().resource(), &storage);
  EXPECT_EQ(read->functions.get_allocator().resource(), &storage);
  EXPECT_EQ(read->functions[0].literals.get_allocator().resource(), &storage);

  FunctionPrototype copy = *read;
  EXPECT_NE(copy.literals.get_allocator().resource(), &storage);
  EXPECT_NE(copy.functions[0].literals.get_allocator().resource(), &storage);
  copy.literals.push_back("c");
  copy.instructions.push_back(op(23, 2));
  copy.functions.push_back(nested);
  EXPECT_EQ(read->literals.size(), 2u);
  EXPECT_EQ(read->instructions.size(), 1u);
  EXPECT_EQ(read->functions.size(), 1u);
  EXPECT_TRUE(copy.literals[1] == Literal(0x80000000u));
  EXPECT_TRUE(copy.functions[0].literals[0] == Literal("n"));
  EXPECT_EQ(encodeClosureFile(*read), bytes);
}

}  // namespace
}  // namespace cnut
