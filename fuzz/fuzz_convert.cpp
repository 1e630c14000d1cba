// Runs one input through the reader and the generator the way the driver does, in memory,
// and checks that a failed read has a cause, that a second read of the input into storage
// of its own gives the same text, that a finished document did no more work than its
// input's budget allows, and that memory stays bounded by the input at every moment: the
// tree's storage within a small multiple of it, each text area within a fixed size, the
// console lines within the output's limit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "driver/convert_file.h"
#include "generator/function_text.h"
#include "generator/opcodes.h"
#include "generator/text_output.h"
#include "reader/prototype_reader.h"
#include "reader/tree_storage.h"

namespace {

// Documents up to this size are also made the second way and compared.
constexpr std::size_t kCompareUpTo = std::size_t{4} << 20;

[[noreturn]] void fail(std::string_view why) {
  fmt::print(stderr, "fuzz_convert: {}\n", why);
  std::abort();
}

// The most the tree's storage may hold for an input of `size` bytes. A record takes at most
// about twice the bytes its entry takes in the input (a prototype 184 against 89), and
// chunks that double may hold up to four times what is handed out; the first is 64 KiB.
// Real scripts hold less than a third of this.
std::size_t treeBytesAllowedFor(std::size_t size) {
  return 16 * size + (std::size_t{256} << 10);
}

// Storage for the read that is checked: counts the chunks it holds, and aborts the run the
// moment a new one would take it past its input's allowance, on the way to a failure too.
class CountedStorage final : public cnut::TreeStorage {
 public:
  explicit CountedStorage(std::size_t inputSize) : allowed_(treeBytesAllowedFor(inputSize)) {}

 protected:
  Chunk newChunk(std::size_t size) override {
    if (size > allowed_ - held_) {
      fail(fmt::format("the tree's storage would hold {} bytes, past the {} its input allows",
                       held_ + size, allowed_));
    }
    held_ += size;
    return TreeStorage::newChunk(size);
  }

 private:
  std::size_t allowed_;
  std::size_t held_ = 0;
};

// Console lines may pass the limit by what one instruction prints before its checkpoint.
constexpr std::size_t kConsoleSlack = 1024;

// Collects the pieces as a file gets them, each made in the one area it hands out, and
// counts the console's lines without their line ends.
class Collected final : public cnut::TextSink, public cnut::Console {
 public:
  explicit Collected(std::size_t limit) : limit_(limit) {}

  cnut::TextArea area() override { return {area_.data(), area_.size()}; }
  cnut::TextArea handOn(std::string_view piece) override {
    if (piece.data() != area_.data() || piece.size() > area_.size()) {
      fail("a piece was not made in the area given out for it");
    }
    text.append(piece);
    return area();
  }
  cnut::TextArea enlarge(std::size_t kept, std::size_t capacity) override {
    // A line or a header of any length is made in parts, so no area need grow past this.
    if (capacity > cnut::TextOutput::kLargestArea) {
      fail(fmt::format("a text area of {} bytes was asked for, past the largest, {}", capacity,
                       cnut::TextOutput::kLargestArea));
    }
    area_.resize(capacity);
    (void)kept;
    return area();
  }
  void print(std::string_view line) override {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    console += line.size();
    if (console > limit_ - std::min(limit_, text.size()) + kConsoleSlack) {
      fail("the console lines and the text together passed the output's limit");
    }
  }

  std::string text;
  std::size_t console = 0;  // characters of the console's lines

 private:
  std::size_t limit_;
  std::string area_;
};

// Nothing when the text passes the limit.
std::optional<std::string> render(const cnut::FunctionPrototype& root, std::size_t limit) {
  Collected collected(limit);
  try {
    cnut::TextOutput out(collected, collected, limit);
    cnut::writeSource(out, root);
  } catch (const cnut::OutputLimitExceeded&) {
    return std::nullopt;
  }
  if (collected.text.size() > limit) fail("a document past its limit was finished");
  if (collected.console > limit - collected.text.size()) {
    fail("a document whose text and console lines passed its limit was finished");
  }
  return std::move(collected.text);
}

constexpr std::size_t kMaxFuzzedText = std::size_t{2} << 20;

// The work a document of `root` takes, counted from the tree alone, the way the limit
// counts it: each instruction entry and each function header, nested functions once for
// every closure that prints them. Each writes text or is charged a character, so a
// finished document holds no more of them than its limit. Stops counting past `cap`.
class WorkCount {
 public:
  explicit WorkCount(std::size_t cap) : cap_(cap) {}

  std::size_t of(const cnut::FunctionPrototype& function) {
    if (const auto known = counted_.find(&function); known != counted_.end()) {
      return known->second;
    }
    std::size_t work = add(1, function.instructions.size());
    for (const cnut::Instruction ins : function.instructions) {
      if (ins.op == cnut::OP_CLOSURE && ins.arg1 < function.functions.size()) {
        work = add(work, of(function.functions[ins.arg1]));
      }
    }
    counted_.emplace(&function, work);
    return work;
  }

 private:
  std::size_t add(std::size_t a, std::size_t b) const {
    return a > cap_ || b > cap_ - a ? cap_ + 1 : a + b;
  }

  std::size_t cap_;
  std::unordered_map<const cnut::FunctionPrototype*, std::size_t> counted_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The driver's limit lets a small input grow to about 16 MiB of text; at the sanitizers'
  // pace that takes seconds and shows nothing a few MiB would not, so the fuzzer stops
  // sooner. The limit's own handling is exercised all the same.
  const auto limit = static_cast<std::size_t>(
      std::min<std::uint64_t>(cnut::outputLimitFor(size), kMaxFuzzedText));

  // libFuzzer's buffer is exactly `size` bytes, so the address sanitizer catches any read
  // past the end of the input, and any view that outlives it.
  // First into storage of its own that counts what it holds, so a shape whose tree outgrows
  // its input stops the run before anything else reads it.
  CountedStorage fresh(size);
  const auto again = cnut::readClosureFile(bytes, fresh);
  // Then as the driver reads: tables in storage kept from input to input. Both reads must
  // give the same text: a tree owes nothing to what the kept storage held before.
  static cnut::TreeStorage storage;
  storage.clear();
  cnut::ReadFailure failure;
  const auto root = cnut::readClosureFile(bytes, storage, &failure);
  // A read fails with a cause, and succeeds without one.
  if (root.has_value() != (failure.cause == cnut::FailureCause::kNone)) {
    fail("a read's result and its failure cause disagree");
  }
  if (!root && failure.offset > size) fail("a failure past the end of the input");
  if (root.has_value() != again.has_value()) fail("two reads of one input disagree");
  if (!root) return 0;

  const auto text = render(*root, limit);
  // A shape that does work without paying for it would finish here: the work its tree asks
  // for passes the budget that its text alone stays within.
  if (text && WorkCount(limit).of(*root) > limit) {
    fail("a finished document did more work than its input's budget");
  }
  if (!text || text->size() > kCompareUpTo) return 0;
  const auto textAgain = render(*again, limit);
  if (!textAgain || *textAgain != *text) fail("the documents of two reads of one input differ");
  return 0;
}
