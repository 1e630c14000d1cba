#pragma once

// Collects the text the program makes, through the same TextOutput and the same calls as a
// file gets it, in areas the sink owns; and the console lines that come with it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator/text_output.h"

namespace cnut::testing {

// Keeps a copy of every piece handed on. Each piece must start at the start of the area the
// sink gave out last and stay inside it: an output writing anywhere else is caught. Two
// areas are used in turn, so an output that went on in the old one is caught at its next
// piece. Each area is exactly as large as asked for and followed by guard bytes, checked
// whenever the sink is called or read: a write past its area's end, which in the program
// would land on other memory, fails here in every build, whatever the allocator notices.
// Text is written forward from where the last write ended, so a write that passes the end
// changes the guard's first bytes: only those are set and compared, which keeps the many
// small outputs of a test cheap, and the rest of the guard only keeps the overrun in memory
// the sink owns.
class CollectingSink final : public TextSink {
 public:
  // More than any one write can pass its room by.
  static constexpr std::size_t kGuardSize = std::size_t{1} << 16;
  // The guard bytes set and compared.
  static constexpr std::size_t kCheckedGuardSize = 256;

  CollectingSink() = default;
  CollectingSink(const CollectingSink&) = delete;
  CollectingSink& operator=(const CollectingSink&) = delete;
  // Its areas go back to the spares, so that the many small outputs of a test do not each
  // map megabytes.
  ~CollectingSink() {
    if (!guardsIntact() && !reported_) {
      // Nothing can be thrown from here; the memory past the area is already spoiled.
      std::fputs("CollectingSink: text was written past the end of its area\n", stderr);
      std::abort();
    }
    for (unsigned k = 0; k < 2; ++k) {
      if (areas_[k]) spares().push_back({std::move(areas_[k]), capacities_[k]});
    }
  }

  TextArea area() override {
    checkGuards();
    return TextArea{areas_[current_].get(), capacities_[current_]};
  }
  TextArea handOn(std::string_view piece) override {
    checkGuards();
    if (piece.data() != areas_[current_].get() || piece.size() > capacities_[current_]) {
      throw std::logic_error("a piece was not made in the area given out for it");
    }
    pieces_.emplace_back(piece);
    current_ ^= 1;
    return area();
  }
  TextArea enlarge(std::size_t kept, std::size_t capacity) override {
    checkGuards();
    if (kept > capacities_[current_] || capacity < kept) {
      throw std::logic_error("an area enlarged to less than its text");
    }
    largestArea_ = std::max(largestArea_, capacity);
    Spare larger = spare(capacity);
    if (kept > 0) std::memcpy(larger.memory.get(), areas_[current_].get(), kept);
    areas_[current_] = std::move(larger.memory);
    capacities_[current_] = capacity;
    return area();
  }

  const std::vector<std::string>& pieces() const {
    checkGuards();
    return pieces_;
  }
  // The most any enlarge asked for.
  std::size_t largestArea() const { return largestArea_; }

  // The bytes as a file stores them.
  std::string raw() const {
    std::string joined;
    for (const std::string& piece : pieces()) joined += piece;
    return joined;
  }

  // The text with each CR LF as a line feed, as tests write their expectations. A bare line
  // feed or a lone CR throws, so every line end is still checked to be CR LF.
  std::string text() const { return lineFeedText(raw()); }

  static std::string lineFeedText(std::string_view stored) {
    std::string text;
    text.reserve(stored.size());
    for (std::size_t k = 0; k < stored.size(); ++k) {
      const char c = stored[k];
      if (c == '\r' && k + 1 < stored.size() && stored[k + 1] == '\n') continue;
      if (c == '\r' || (c == '\n' && (k == 0 || stored[k - 1] != '\r'))) {
        throw std::logic_error(std::string(c == '\r' ? "a lone CR" : "a bare line feed") +
                               " at byte " + std::to_string(k));
      }
      text += c;
    }
    return text;
  }

 private:
  struct Spare {
    std::unique_ptr<char[]> memory;
    std::size_t capacity = 0;
  };
  static std::vector<Spare>& spares() {
    static thread_local std::vector<Spare> kept;
    return kept;
  }
  // Bytes that vary with their place, so that no run of one character a text is made of
  // matches them.
  static const char* guard() {
    static const std::vector<char> bytes = [] {
      std::vector<char> made(kCheckedGuardSize);
      for (std::size_t k = 0; k < kCheckedGuardSize; ++k) {
        made[k] = static_cast<char>((k * 131 + 0x5A) & 0xFF);
      }
      return made;
    }();
    return bytes.data();
  }
  // Left uninitialised, as the program's areas are; the guard after them set afresh.
  static Spare spare(std::size_t capacity) {
    std::vector<Spare>& kept = spares();
    Spare found;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
      if (it->capacity == capacity) {
        found = std::move(*it);
        kept.erase(it);
        break;
      }
    }
    if (!found.memory)
      found = Spare{std::unique_ptr<char[]>(new char[capacity + kGuardSize]), capacity};
    std::memcpy(found.memory.get() + capacity, guard(), kCheckedGuardSize);
    return found;
  }

  bool guardsIntact() const {
    for (unsigned k = 0; k < 2; ++k) {
      if (areas_[k] &&
          std::memcmp(areas_[k].get() + capacities_[k], guard(), kCheckedGuardSize) != 0) {
        return false;
      }
    }
    return true;
  }
  void checkGuards() const {
    if (guardsIntact()) return;
    reported_ = true;
    throw std::logic_error("text was written past the end of its area");
  }

  std::unique_ptr<char[]> areas_[2];
  std::size_t capacities_[2] = {0, 0};
  unsigned current_ = 0;
  std::size_t largestArea_ = 0;
  std::vector<std::string> pieces_;
  mutable bool reported_ = false;
};

// Keeps the console lines.
class CollectingConsole final : public cnut::Console {
 public:
  void print(std::string_view line) override { lines_ += line; }
  const std::string& lines() const { return lines_; }

 private:
  std::string lines_;
};

// Console lines about unknown opcodes go to standard output, as the program's do.
class StandardOutputConsole final : public cnut::Console {
 public:
  void print(std::string_view line) override { std::fwrite(line.data(), 1, line.size(), stdout); }
};

// An output into a collecting sink, with its console: `finish` and then `text` or `raw`.
template <typename ConsoleKind>
class CollectedOutputTo {
 public:
  explicit CollectedOutputTo(std::uint64_t limit = ~std::uint64_t{0}) : out(sink, console, limit) {}
  CollectedOutputTo(const CollectedOutputTo&) = delete;
  CollectedOutputTo& operator=(const CollectedOutputTo&) = delete;

  // The text handed on so far and what is still pending.
  std::string text() {
    out.finish();
    return sink.text();
  }
  std::string raw() {
    out.finish();
    return sink.raw();
  }

  CollectingSink sink;
  ConsoleKind console;
  TextOutput out;
};

// Its console lines kept.
using CollectedOutput = CollectedOutputTo<CollectingConsole>;

}  // namespace cnut::testing
