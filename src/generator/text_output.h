#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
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

// Where generated text goes: one growing buffer that is handed to a sink in large pieces
// between instructions, so a document of any size streams out without being held whole.
class TextOutput {
 public:
  using Sink = std::function<void(std::string_view)>;

  // Without a sink the whole text stays in the buffer; `take` returns it.
  explicit TextOutput(std::size_t limit = std::numeric_limits<std::size_t>::max(),
                      Sink sink = nullptr, std::FILE* console = stdout);

  std::string& text() { return text_; }
  std::size_t size() const { return flushed_ + text_.size(); }

  void append(std::string_view piece) { text_.append(piece); }

  template <typename Format, typename... Args>
  void put(const Format& format, Args&&... args) {
    fmt::format_to(std::back_inserter(text_), format, std::forward<Args>(args)...);
  }

  // Called where the text may be cut: enforces the size limit and hands a full buffer on.
  void checkpoint() {
    if (size() > limit_) throw OutputLimitExceeded();
    if (sink_ && text_.size() >= kChunkSize) flush();
  }

  // Hands any remaining text to the sink.
  void finish();

  std::string take() { return std::move(text_); }

  // Console for diagnostics about the input; nullptr keeps them quiet.
  std::FILE* console() const { return console_; }

 private:
  static constexpr std::size_t kChunkSize = std::size_t{1} << 20;

  void flush();

  std::string text_;
  std::size_t flushed_ = 0;
  std::size_t limit_;
  Sink sink_;
  std::FILE* console_;
};

}  // namespace cnut
