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

// Text taken from the input as a piece of a formatted line. Files store every line end as
// CR LF, so its raw line feeds are widened as the text's own line ends are.
struct InputText {
  std::string_view text;

  std::size_t bound() const { return 2 * text.size(); }
  char* write(char* out) const { return writeWidened(out, text); }

 private:
  static char* writeWidened(char* out, std::string_view text);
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
// between instructions, so a document of any size streams out without being held whole.
// Line ends are written as CR LF as the text is made, so the pieces need no second pass.
class TextOutput {
 public:
  // Diagnostics about the input go to `console`; a text longer than `limit` throws
  // OutputLimitExceeded.
  TextOutput(TextSink& sink, Console& console, std::size_t limit);

  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  // Formats with a compiled format string (FMT_COMPILE) in the shapes compiled_pattern.h
  // knows; room is made for the widest text the arguments can give.
  template <typename Format, typename... Args>
  void put(const Format& format, const Args&... args) {
    const std::size_t bound = pattern::bound(format, args...);
    char* const start = room(bound);
    cursor_ = pattern::write(start, format, args...);
    pattern::checkWritten(start, cursor_, bound);
  }

  // Two spaces per nesting level, and nothing else.
  void indent(std::uint32_t level) {
    char* const start = room(indentRoom(level));
    cursor_ = writeIndent(start, level);
  }

  // A whole line: the indentation of nesting level `level`, the formatted text and the
  // line end, made in room that is checked once. Every line of the document ends here.
  template <typename Format, typename... Args>
  void line(std::uint32_t level, const Format& format, const Args&... args) {
    const std::size_t bound = indentRoom(level) + pattern::bound(format, args...) + 2;
    char* const start = room(bound);
    cursor_ = writeLineEnd(pattern::write(writeIndent(start, level), format, args...));
    pattern::checkWritten(start, cursor_, bound);
  }

  // Called where the text may be cut: enforces the size limit and hands a full piece on.
  void checkpoint() {
    // Below that size neither can be due: one comparison per instruction.
    if (cursor_ >= due_) checkpointDue();
  }

  // Hands any remaining text to the sink.
  void finish();

  Console& console() const { return console_; }

 private:
  // Room for `size` more characters after the pending text.
  char* room(std::size_t size) {
    if (static_cast<std::size_t>(end_ - cursor_) < size) enlarge(size);
    return cursor_;
  }

  std::size_t size() const { return handedOn_ + pending(); }

  static constexpr std::size_t kPieceSize = std::size_t{1} << 20;
  // A piece is handed on at the first checkpoint past kPieceSize: the area holds what one
  // instruction may add before it without growing.
  static constexpr std::size_t kAreaSize = kPieceSize + kPieceSize / 4;

  // Indentation up to eight levels, as deep as nearly all code goes, is one 16-byte copy.
  static constexpr std::size_t kBlankSize = 16;
  static constexpr char kBlanks[kBlankSize + 1] = "                ";

  // Room for the widest way an indentation is written.
  static std::size_t indentRoom(std::uint32_t level) { return std::size_t{level} * 2 + kBlankSize; }
  static char* writeIndent(char* out, std::uint32_t level) {
    const std::size_t width = std::size_t{level} * 2;
    if (width > kBlankSize) return indentWide(out, width);
    // Copying all the blanks costs less than a copy of a size known only now.
    std::memcpy(out, kBlanks, kBlankSize);
    return out + width;
  }
  static char* indentWide(char* out, std::size_t width);

  static char* writeLineEnd(char* out) {
    std::memcpy(out, "\r\n", 2);
    return out + 2;
  }

  void handOn();
  void use(TextArea area);
  void checkpointDue();
  void updateDueAt();

  std::size_t pending() const { return static_cast<std::size_t>(cursor_ - begin_); }
  // Makes the area hold `size` more characters after the pending text.
  void enlarge(std::size_t size);

  TextSink& sink_;
  Console& console_;
  std::size_t limit_;
  // The pending text is [begin_, cursor_) of the current area, which runs on to end_.
  char* begin_ = nullptr;
  char* cursor_ = nullptr;
  char* end_ = nullptr;
  std::size_t handedOn_ = 0;
  // Where the pending text passes the limit or fills a piece to hand on.
  char* due_ = nullptr;
};

}  // namespace cnut
