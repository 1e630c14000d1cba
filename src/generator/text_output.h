#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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
  // Straight to `file`; nullptr keeps them quiet. Not explicit: a stream is a console.
  Console(std::FILE* file) : file_(file) {}
  // Each message, a whole line, to `print`.
  explicit Console(std::function<void(std::string_view)> print) : print_(std::move(print)) {}

  explicit operator bool() const { return file_ != nullptr || print_ != nullptr; }
  // Throws when the message cannot be written: the document then fails with it.
  void print(std::string_view message) const {
    if (print_) return print_(message);
    if (file_ && std::fwrite(message.data(), 1, message.size(), file_) != message.size()) {
      throw std::runtime_error("cannot write to the console");
    }
  }

 private:
  std::FILE* file_ = nullptr;
  std::function<void(std::string_view)> print_;
};

// How lines end in the produced text. Files store CR LF; the text functions use LF.
enum class LineEnd { Lf, CrLf };

// Text taken from the input as a piece of a formatted line: its raw line feeds get the
// document's line end.
struct InputText {
  std::string_view text;
  bool widenLineFeeds = false;

  std::size_t bound() const { return widenLineFeeds ? 2 * text.size() : text.size(); }
  char* write(char* out) const {
    if (widenLineFeeds) return writeWidened(out, text);
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }

 private:
  static char* writeWidened(char* out, std::string_view text);
};

// Room for generated text that can outlive the output writing into it, so that a run over
// many files allocates it once. One output at a time may write into it; each starts afresh.
class TextBuffer {
 public:
  virtual ~TextBuffer() = default;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  // With n areas used in turn, a piece handed to a sink stays as it is until the sink has
  // been called n - 1 more times, by this output or the next ones on this buffer: the sink
  // may go on using it while the following pieces are made.
  explicit TextBuffer(std::size_t areas = 1) : areas_(std::max<std::size_t>(areas, 1)) {}

  // Of the area being written.
  std::size_t capacity() const { return areas_[current_].capacity; }

 protected:
  // Uninitialised room for `size` characters; systems with huge pages may override this.
  virtual std::shared_ptr<char> newRoom(std::size_t size);

 private:
  friend class TextOutput;
  struct Area {
    std::shared_ptr<char> data;
    std::size_t capacity = 0;
  };
  std::vector<Area> areas_;
  std::size_t current_ = 0;
};

// Where generated text goes: one growing buffer that is handed to a sink in large pieces
// between instructions, so a document of any size streams out without being held whole.
// Line ends are written as the text is made, so the pieces need no second pass.
class TextOutput {
 public:
  using Sink = std::function<void(std::string_view)>;

  // Without a sink the whole text stays in the buffer; `take` returns it. Diagnostics about
  // the input go to `console`; nullptr keeps them quiet.
  explicit TextOutput(std::size_t limit = std::numeric_limits<std::size_t>::max(),
                      Sink sink = nullptr, Console console = stdout, LineEnd lineEnd = LineEnd::Lf);
  // The same, writing into `storage`, which keeps its room when this output is gone.
  explicit TextOutput(TextBuffer& storage,
                      std::size_t limit = std::numeric_limits<std::size_t>::max(),
                      Sink sink = nullptr, Console console = stdout, LineEnd lineEnd = LineEnd::Lf);

  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  std::size_t size() const { return flushed_ + pending(); }

  // Text from the input, as a piece of a formatted text: its raw line feeds get the
  // document's line end, as every line of the text does.
  InputText inputText(std::string_view text) const {
    return InputText{text, lineEnd_ == LineEnd::CrLf};
  }

  // Formats with a compiled format string (FMT_COMPILE) in the shapes compiled_pattern.h
  // knows; the room is made for the widest text the arguments can give.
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

  // Room for `size` more characters after the pending text.
  char* room(std::size_t size) {
    if (static_cast<std::size_t>(end_ - cursor_) < size) reserve(size);
    return cursor_;
  }

  // Called where the text may be cut: enforces the size limit and hands a full buffer on.
  void checkpoint() {
    // Below that size neither can be due: one comparison per instruction.
    if (cursor_ >= due_) checkpointDue();
  }

  // Hands any remaining text to the sink.
  void finish();

  // The text of an output without a sink, which stays in its buffer.
  std::string take() { return std::string(begin_, pending()); }

  const Console& console() const { return console_; }

 private:
  static constexpr std::size_t kChunkSize = std::size_t{1} << 20;
  static constexpr std::size_t kInitialSize = 256;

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

  // Both bytes are always copied, so a line end costs no branch; room is made for two.
  char* writeLineEnd(char* out) const {
    std::memcpy(out, lineEndBytes_, 2);
    return out + lineEndSize_;
  }

  void flush();
  void useCurrentArea();
  void checkpointDue();
  void updateDueAt();

  std::size_t pending() const { return static_cast<std::size_t>(cursor_ - begin_); }
  // Makes room for `size` more characters after the pending text.
  void reserve(std::size_t size);

  TextBuffer own_;  // unused when the caller gives storage
  TextBuffer& storage_;
  // The pending text is [begin_, cursor_); room runs on to end_.
  char* begin_;
  char* cursor_ = nullptr;
  char* end_ = nullptr;
  std::size_t flushed_ = 0;
  std::size_t limit_;
  // Where the pending text passes the limit or fills a piece to hand on.
  char* due_ = nullptr;
  Sink sink_;
  Console console_;
  LineEnd lineEnd_;
  char lineEndBytes_[2];
  std::size_t lineEndSize_;
};

}  // namespace cnut
