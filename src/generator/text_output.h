#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "generator/compiled_pattern.h"

namespace cnut {

// Thrown when a document grows past the limit its output was given.
class OutputLimitExceeded : public std::runtime_error {
 public:
  OutputLimitExceeded() : std::runtime_error("generated text exceeds its size limit") {}
};

// Where messages about the input go while a document is made.
class Console {
 public:
  // A whole line. Throws when it cannot be written: the document then fails with it.
  virtual void print(std::string_view line) = 0;

 protected:
  ~Console() = default;
};

// Memory a piece of text is made in.
struct TextArea {
  char* data = nullptr;
  std::size_t capacity = 0;
};

// Where the pieces of a text go. It gives out the areas they are made in: how long a piece
// stays as it was handed on is the sink's business.
class TextSink {
 public:
  // The area the next piece is to be made in, from its start.
  virtual TextArea area() = 0;
  // Takes `piece`, made at the start of the current area, and gives out the area the next
  // piece is to be made in.
  virtual TextArea handOn(std::string_view piece) = 0;
  // The current area made at least `capacity` bytes large, its first `kept` bytes as they
  // were. Throws std::bad_alloc when the memory cannot be had.
  virtual TextArea enlarge(std::size_t kept, std::size_t capacity) = 0;

 protected:
  ~TextSink() = default;
};

// Where generated text goes: it is made in the sink's areas and handed on in large pieces
// between instructions, or mid-line where a line fills an area, so a document of any size
// streams out in memory of a fixed size.
// Line ends are written as CR LF as the text is made, so the pieces need no second pass.
class TextOutput {
 public:
  // No area is asked for larger than this, whatever the text: a line or header longer than
  // the room left goes on in parts, as the sink only joins them.
  static constexpr std::size_t kLargestArea = (std::size_t{1} << 20) + (std::size_t{1} << 18);

  // Diagnostics about the input go to `console`; a text longer than `limit`, counting its
  // console lines and the charges of `checkpoint`, throws OutputLimitExceeded. Counts are
  // 64-bit: the text of a large input may pass 4 GiB where a size_t cannot.
  TextOutput(TextSink& sink, Console& console, std::uint64_t limit);

  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  // Formats with a compiled format string (FMT_COMPILE) in the shapes compiled_pattern.h
  // knows; each segment makes its own room as it is written.
  template <typename Format, typename... Args>
  void put(const Format& format, const Args&... args) {
    cursor_ = pattern::write(*this, cursor_, format, args...);
  }

  // Two spaces per nesting level, and nothing else.
  void indent(std::uint32_t level) { cursor_ = writeIndent(cursor_, level); }

  // A whole line: the indentation of nesting level `level`, the formatted text and the
  // line end. Every line of the document ends here.
  template <typename Format, typename... Args>
  void line(std::uint32_t level, const Format&, const Args&... args) {
    char* const out = writeIndent(cursor_, level);
    cursor_ = pattern::write(*this, out, pattern::WithLineEnd<Format>{}, args...);
  }

  // Room for `size` characters at `at`, the end of the text written so far: returns where
  // to write them, which moves when the area is full and its text goes on. Every write asks
  // here first; long texts ask part by part (pattern::kInputBytesPerPart).
  [[gnu::always_inline]] char* reserve(char* at, std::size_t size) {
    // The small sizes nearly every write asks for cost one comparison: whether `at` stands
    // before the quick room's mark. Anything else is settled in `makeRoom`.
    if (size > kQuickRoom || at > quickRoomMark_) return makeRoom(at, size);
    return at;
  }

  // Called where the text may be cut, after each instruction entry and each function
  // header: enforces the size limit and hands a full piece on. A part that wrote nothing
  // since the last call (an abandoned instruction's entry) counts as one character against
  // the limit: the work of making it is paid for like text, even where a closure repeats a
  // function of many such entries.
  void checkpoint() {
    const std::size_t at = pending();
    if (at == lastCheckpoint_) ++charged_;
    lastCheckpoint_ = at;
    // Below that size neither can be due: one comparison per instruction.
    if (at + charged_ >= dueAt_) checkpointDue();
  }

  // Hands any remaining text to the sink.
  void finish();

  // A message about the input, counted against the limit with the text: it goes to the
  // console unless it would pass the limit, which throws instead.
  void consoleLine(std::string_view line);

 private:
  // The characters counted against the limit so far: the text, the console lines and the
  // charges for parts that wrote none.
  std::uint64_t counted() const { return handedOn_ + pending() + charged_; }

  // A piece is handed on at the first checkpoint past kPieceSize: an area of kLargestArea
  // holds what one instruction may add before it without handing on mid-line.
  static constexpr std::size_t kPieceSize = std::size_t{1} << 20;
  // Room up to this size is granted with one comparison while the text stands at least this
  // far before its area's end: more than a line of fixed fields asks for, and small beside
  // an area, so that an area is nearly always used to its end.
  static constexpr std::size_t kQuickRoom = 4096;
  static_assert(kLargestArea > kQuickRoom + kPieceSize);

  // Indentation up to eight levels, as deep as nearly all code goes, is one 16-byte copy.
  static constexpr std::size_t kBlankSize = 16;
  static constexpr char kBlanks[kBlankSize + 1] = "                ";

  [[gnu::always_inline]] char* writeIndent(char* out, std::uint32_t level) {
    if (level > kBlankSize / 2) return indentWide(out, level);
    // Copying all the blanks costs less than a copy of a size known only now.
    out = reserve(out, kBlankSize);
    std::memcpy(out, kBlanks, kBlankSize);
    return out + std::size_t{level} * 2;
  }
  [[gnu::noinline]] char* indentWide(char* out, std::uint32_t level);

  // The text so far ends at `at`: where `size` more characters fit, in this area or, once
  // its text has gone on, at the start of the next.
  char* makeRoom(char* at, std::size_t size);

  // A write that passed its room past the area's end has spoiled memory not its own: caught
  // where the text is next asked for room or handed on, before it goes anywhere.
  void expectWithinArea(const char* at) const;
  void handOn();
  // Makes `area` the current one, with nothing pending.
  void use(TextArea area);
  void checkpointDue();
  void updateDueAt();

  std::size_t pending() const { return static_cast<std::size_t>(cursor_ - begin_); }

  TextSink& sink_;
  Console& console_;
  std::uint64_t limit_;
  // The pending text is [begin_, cursor_) of the current area, which runs on to end_.
  char* begin_ = nullptr;
  char* cursor_ = nullptr;
  char* end_ = nullptr;
  char* quickRoomMark_ = nullptr;  // kQuickRoom before end_, inside the area
  std::uint64_t handedOn_ = 0;
  std::uint64_t charged_ = 0;  // console lines, and one per part without text
  // Where the pending text stood then; kNoCheckpoint once it went on mid-line with text
  // written since.
  std::size_t lastCheckpoint_ = 0;
  static constexpr std::size_t kNoCheckpoint = ~std::size_t{0};
  // Where the pending text and the charges together pass the limit or the pending text
  // fills a piece to hand on.
  std::uint64_t dueAt_ = 0;
};

// Text taken from the input, with each line feed written as CR LF: files store every line
// end that way, and a raw line feed inside a name ends a line of the file as well.
struct TextWithCrLf {
  std::string_view text;

  char* write(TextOutput& out, char* at) const;
};

}  // namespace cnut
