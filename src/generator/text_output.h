#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace cnut {

// Thrown when a document grows past the limit its output was given.
class OutputLimitExceeded : public std::runtime_error {
 public:
  OutputLimitExceeded() : std::runtime_error("generated text exceeds its size limit") {}
};

// How lines end in the produced text. Files store CR LF; the text functions use LF.
enum class LineEnd { Lf, CrLf };

// Where generated text goes: one growing buffer that is handed to a sink in large pieces
// between instructions, so a document of any size streams out without being held whole.
// Line ends are written as the text is made, so the pieces need no second pass.
class TextOutput {
 public:
  using Sink = std::function<void(std::string_view)>;

  // Without a sink the whole text stays in the buffer; `take` returns it. Diagnostics about
  // the input go to `console`; nullptr keeps them quiet.
  explicit TextOutput(std::size_t limit = std::numeric_limits<std::size_t>::max(),
                      Sink sink = nullptr, std::FILE* console = stdout,
                      LineEnd lineEnd = LineEnd::Lf);

  std::size_t size() const { return flushed_ + text_.size(); }

  void append(std::string_view piece) { text_.append(piece.data(), piece.data() + piece.size()); }

  // Text taken from the input, whose raw line feeds must get the document's line end too.
  void appendRaw(std::string_view piece) {
    if (lineEnd_ == LineEnd::Lf) return append(piece);
    appendWithCrLf(piece);
  }

  void endLine() {
    if (lineEnd_ == LineEnd::CrLf) text_.push_back('\r');
    text_.push_back('\n');
  }

  // Two spaces per nesting level.
  void indent(std::uint32_t level);

  template <typename Format, typename... Args>
  void put(const Format& format, Args&&... args) {
    fmt::format_to(fmt::appender(text_), format, std::forward<Args>(args)...);
  }

  // A formatted piece followed by the line end.
  template <typename Format, typename... Args>
  void line(const Format& format, Args&&... args) {
    put(format, std::forward<Args>(args)...);
    endLine();
  }
  void textLine(std::string_view piece) {
    append(piece);
    endLine();
  }

  // Position in the pending text, and a way back to it for text that must be dropped.
  std::size_t mark() const { return text_.size(); }
  void truncate(std::size_t mark) { text_.resize(mark); }

  // Called where the text may be cut: enforces the size limit and hands a full buffer on.
  void checkpoint() {
    if (size() > limit_) throw OutputLimitExceeded();
    if (sink_ && text_.size() >= kChunkSize) flush();
  }

  // Hands any remaining text to the sink.
  void finish();

  std::string take() { return fmt::to_string(text_); }

  std::FILE* console() const { return console_; }

 private:
  static constexpr std::size_t kChunkSize = std::size_t{1} << 20;

  void flush();
  void appendWithCrLf(std::string_view piece);

  fmt::memory_buffer text_;
  std::size_t flushed_ = 0;
  std::size_t limit_;
  Sink sink_;
  std::FILE* console_;
  LineEnd lineEnd_;
};

}  // namespace cnut
