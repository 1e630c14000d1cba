// The converter reads its inputs through a file layer that these tests replace with one in
// memory: how a file is handed out in reads must not change its text, and a file whose
// header is refused must not be read on.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "driver/convert_file.h"
#include "driver/input_files.h"
#include "driver/output_queue.h"
#include "reader/prototype_reader.h"
#include "support/closure_encoder.h"
#include "support/corpus_files.h"
#include "support/prototype_description.h"

namespace cnut {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// Files in memory, handed out at most `mostPerRead` bytes per read, with a count of every
// byte handed out; a read that would go past `failAt` bytes of a file, or start there, fails.
class MemoryInputs final : public InputFiles {
 public:
  MemoryInputs(std::map<fs::path, std::string> files, std::size_t mostPerRead,
               std::size_t* handedOut, std::size_t failAt = kWhole)
      : files_(std::move(files)),
        mostPerRead_(mostPerRead),
        handedOut_(handedOut),
        failAt_(failAt) {}

  std::optional<InputFile::Regular> open(const fs::path& path) override {
    const auto found = files_.find(path);
    open_ = found == files_.end() ? nullptr : &found->second;
    at_ = 0;
    if (open_ == nullptr || open_->empty()) return std::nullopt;
    const auto index = static_cast<std::uint64_t>(std::distance(files_.begin(), found));
    return InputFile::Regular{{1, index}, open_->size()};
  }
  std::optional<std::size_t> read(char* into, std::size_t most) override {
    if (open_ == nullptr) return std::nullopt;
    const std::size_t n = std::min({most, mostPerRead_, open_->size() - at_});
    if (at_ >= failAt_ || at_ + n > failAt_) return std::nullopt;
    std::memcpy(into, open_->data() + at_, n);
    at_ += n;
    *handedOut_ += n;
    return n;
  }
  void close() override { open_ = nullptr; }

 private:
  std::map<fs::path, std::string> files_;
  std::size_t mostPerRead_;
  std::size_t* handedOut_;
  std::size_t failAt_;
  const std::string* open_ = nullptr;
  std::size_t at_ = 0;
};

// The committed outputs by target. Read only once the converter has finished.
class MemoryOutputs final : public OutputFiles {
 public:
  explicit MemoryOutputs(std::map<fs::path, std::string>& committed) : committed_(committed) {}
  bool create(fs::path target) override {
    target_ = std::move(target);
    text_.clear();
    return true;
  }
  bool write(std::string_view piece) override {
    text_ += piece;
    return true;
  }
  bool commit() override {
    committed_[target_] = std::move(text_);
    return true;
  }
  void discard() override { text_.clear(); }

 private:
  std::map<fs::path, std::string>& committed_;
  fs::path target_;
  std::string text_;
};

// Nothing on the disk answers to these names, so the converter's look at the output's entry
// finds nothing there.
const fs::path kFolder = "/nonexistent-cnut2nut-test-folder";

struct Conversion {
  bool converted = false;
  std::map<fs::path, std::string> outputs;
  std::size_t handedOut = 0;
};

Conversion convertInMemory(const std::string& bytes, std::size_t mostPerRead,
                           std::size_t failAt = kWhole) {
  Conversion run;
  {
    FileConverter converter(
        std::make_unique<MemoryInputs>(std::map<fs::path, std::string>{{kFolder / "s.cnut", bytes}},
                                       mostPerRead, &run.handedOut, failAt),
        std::make_unique<MemoryOutputs>(run.outputs));
    run.converted = converter.convert(kFolder / "s.cnut");
    run.converted = converter.finish() && run.converted;
  }
  return run;
}

// A script of two instructions, for cases that need one that converts.
std::string smallScript() {
  testing::PrototypeDescription root;
  root.sourceName = "small.nut";
  root.name = "main";
  root.parameterList = {"this"};
  root.instructions = {testing::op(2, 1, 5), testing::op(23, 255)};
  root.stackSize = 2;
  return testing::encodeClosureFile(root);
}

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every compiled script of the corpus, handed out a byte or a few at a time, turns into its
// reviewed golden text, as it does read whole.
TEST(FileConverterTest, ShortReadsGiveTheTextOfWholeReads) {
  const testing::CorpusListing corpus = testing::listCorpus(CNUT2NUT_CORPUS_DIR);
  ASSERT_TRUE(corpus.problem.empty()) << corpus.problem;
  for (const fs::path& script : corpus.scripts) {
    const fs::path golden =
        fs::path(CNUT2NUT_GOLDEN_DIR) / script.filename().replace_extension(".nut");
    ASSERT_TRUE(fs::is_regular_file(golden)) << golden;
    const std::string expected = fileBytes(golden);
    const std::string bytes = fileBytes(script);
    for (const std::size_t mostPerRead :
         {kWhole, std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
      SCOPED_TRACE(script.filename().string() + " read " +
                   (mostPerRead == kWhole ? std::string("whole") : std::to_string(mostPerRead)));
      const Conversion run = convertInMemory(bytes, mostPerRead);
      EXPECT_TRUE(run.converted);
      EXPECT_EQ(run.handedOut, bytes.size());
      const auto output = run.outputs.find(kFolder / "s.nut");
      ASSERT_NE(output, run.outputs.end());
      EXPECT_TRUE(output->second == expected) << output->second.size() << " bytes written";
    }
  }
}

// A read that fails fails the file, whatever came before it, and leaves no output: the last
// case fails the read that would have found the end, after every byte was read.
TEST(FileConverterTest, ReadErrorFailsTheFileEvenAtItsEnd) {
  const std::string bytes = smallScript();
  for (const std::size_t failAt :
       {std::size_t{0}, kHeaderSize / 2, kHeaderSize, bytes.size() - 1, bytes.size()}) {
    for (const std::size_t mostPerRead : {kWhole, std::size_t{5}}) {
      SCOPED_TRACE(std::to_string(failAt) + " bytes, then a failed read, " +
                   std::to_string(mostPerRead) + " per read");
      const Conversion run = convertInMemory(bytes, mostPerRead, failAt);
      EXPECT_FALSE(run.converted);
      EXPECT_TRUE(run.outputs.empty());
    }
  }
}

// A large file whose header the reader refuses is judged by its first bytes alone: nothing
// past the header is read, however the reads are cut. A valid script of the same size is
// read whole, to show that the count sees every byte handed out.
TEST(FileConverterTest, RefusedHeaderIsReadNoFurtherThanItsBytes) {
  constexpr std::size_t kFileSize = std::size_t{1} << 20;
  const std::string valid = smallScript();
  ASSERT_TRUE(readHeader(valid).has_value());
  auto padded = [&](std::string bytes) {
    bytes.resize(kFileSize, 'x');
    return bytes;
  };
  auto changedAt = [&](std::size_t at, char to) {
    std::string bytes = valid;
    bytes[at] = to;
    return padded(bytes);
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case refused[] = {
      {"not a script at all", std::string(kFileSize, 'x')},
      {"signature", changedAt(0, 'x')},
      {"stream tag", changedAt(2, 'x')},
      {"character size", changedAt(6, 3)},
      {"integer size", changedAt(10, 3)},
      {"float size", changedAt(14, 3)},
  };
  for (const Case& c : refused) {
    ASSERT_FALSE(readHeader(c.bytes).has_value()) << c.name;
    for (const std::size_t mostPerRead : {kWhole, std::size_t{1}, std::size_t{7}}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(mostPerRead) + " per read");
      const Conversion run = convertInMemory(c.bytes, mostPerRead);
      EXPECT_FALSE(run.converted);
      EXPECT_LE(run.handedOut, kHeaderSize);
      EXPECT_TRUE(run.outputs.empty());
    }
  }
  // Valid, with its tail followed by bytes that the reader refuses as trailing garbage or
  // reads past: either way every byte is read before the file is judged.
  const Conversion whole = convertInMemory(padded(valid), 7);
  EXPECT_EQ(whole.handedOut, kFileSize);
}

}  // namespace
}  // namespace cnut
