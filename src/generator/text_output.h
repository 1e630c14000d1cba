#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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

  // Formats with a compiled format string (FMT_COMPILE). The widest possible result is
  // known before formatting, so room is made once and the text is written straight into it.
  // That bound assumes no field pads wider than its argument's widest form (20 characters
  // for an integer); the widest padding in use is three columns.
  template <typename Format, typename... Args>
  void put(const Format& format, const Args&... args) {
    constexpr auto pattern = static_cast<fmt::string_view>(Format{});
    constexpr std::size_t fields = bracesIn(pattern);
    const std::size_t widest = std::max({std::size_t{0}, widthBound(args)...});
    text_.try_reserve(text_.size() + pattern.size() + fields * widest);
    char* const start = text_.data() + text_.size();
    char* const end = fmt::format_to(start, format, args...);
    text_.try_resize(text_.size() + static_cast<std::size_t>(end - start));
  }

  // A formatted piece followed by the line end.
  template <typename Format, typename... Args>
  void line(const Format& format, const Args&... args) {
    put(format, args...);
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

  // Every replacement field starts with a brace; escaped braces only make the count larger.
  static constexpr std::size_t bracesIn(fmt::string_view pattern) {
    std::size_t count = 0;
    for (char c : pattern) count += c == '{' ? 1 : 0;
    return count;
  }
  // The most characters one argument can print as.
  template <typename T>
  static std::size_t widthBound(const T& value) {
    if constexpr (std::is_integral_v<T>) {
      return 20;
    } else if constexpr (std::is_floating_point_v<T>) {
      return 320;  // fixed notation of the largest double, sign and six decimals included
    } else {
      return std::string_view(value).size();
    }
  }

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
