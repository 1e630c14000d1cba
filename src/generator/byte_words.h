#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace cnut {

// Input strings are scanned several bytes at a time: most hold nothing that needs a change,
// so whole words can be copied as they are.

template <typename Word>
Word loadWord(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

template <typename Word>
inline constexpr Word kByteOnes = static_cast<Word>(~Word{0}) / 255;

// Whether some byte of the word is below `limit` (at most 128).
template <typename Word>
constexpr bool hasByteBelow(Word word, unsigned char limit) {
  return static_cast<Word>((word - kByteOnes<Word> * limit) & ~word & (kByteOnes<Word> * 128)) != 0;
}

template <typename Word>
constexpr bool hasByte(Word word, unsigned char byte) {
  return hasByteBelow<Word>(static_cast<Word>(word ^ (kByteOnes<Word> * byte)), 1);
}

// Copies [in, end) byte by byte through `writeByte`. Out of line, so that the word loop
// that hands over to it keeps few registers.
template <typename WriteByte>
[[gnu::noinline]] char* copyBytes(char* out, const char* in, const char* end, WriteByte writeByte) {
  for (; in != end; ++in) out = writeByte(out, *in);
  return out;
}

// Copies `text` to `out` and returns the end. Words that `clean` accepts (it is called for
// 8- and 4-byte words) are copied as they are; from the first word it does not accept on,
// each byte goes through `writeByte`, which writes one byte's text and returns the end.
// `out` needs room for the longest text `writeByte` can make of every byte. Inlined into each
// caller, where its words cost less than a call.
template <typename Clean, typename WriteByte>
[[gnu::always_inline]] inline char* copyWords(char* out, std::string_view text, Clean&& clean,
                                              WriteByte&& writeByte) {
  const char* in = text.data();
  const char* const end = in + text.size();
  if (text.size() >= 8) {
    for (; end - in > 8; in += 8, out += 8) {
      const auto word = loadWord<std::uint64_t>(in);
      if (!clean(word)) return copyBytes(out, in, end, writeByte);
      std::memcpy(out, &word, 8);
    }
    // The last word ends with the text and may overlap the one before.
    const auto rest = static_cast<std::size_t>(end - in);
    const auto last = loadWord<std::uint64_t>(end - 8);
    if (clean(last)) {
      std::memcpy(out + rest - 8, &last, 8);
      return out + rest;
    }
  } else if (text.size() >= 4) {
    // Two words that overlap cover it.
    const auto head = loadWord<std::uint32_t>(in);
    const auto tail = loadWord<std::uint32_t>(end - 4);
    if (clean(head) && clean(tail)) {
      std::memcpy(out, &head, 4);
      std::memcpy(out + text.size() - 4, &tail, 4);
      return out + text.size();
    }
  }
  return copyBytes(out, in, end, writeByte);
}

// The two ways a byte taken from the input changes on its way out.

// The letter after the backslash that stands for a byte in a quoted literal, or 0 when the
// byte stands for itself.
inline constexpr std::array<char, 256> kEscapeLetters = [] {
  std::array<char, 256> letters{};
  letters['\\'] = '\\';
  letters['"'] = '"';
  letters['\b'] = 'b';
  letters['\f'] = 'f';
  letters['\n'] = 'n';
  letters['\r'] = 'r';
  letters['\t'] = 't';
  return letters;
}();

constexpr char* escapeByte(char* to, char c) {
  const char letter = kEscapeLetters[static_cast<unsigned char>(c)];
  if (letter == 0) {
    *to = c;
    return to + 1;
  }
  to[0] = '\\';
  to[1] = letter;
  return to + 2;
}

// A line feed is stored as CR LF: files store every line end that way.
constexpr char* widenLineFeed(char* to, char c) {
  if (c == '\n') *to++ = '\r';
  *to++ = c;
  return to;
}

// The most bytes an input byte becomes by either: a backslash and a letter, or CR LF. Every
// room made for text taken from the input counts with it.
inline constexpr std::size_t kMostBytesPerInputByte = 2;

constexpr bool eachByteWithinMost(char* (*writeByte)(char*, char)) {
  for (int byte = 0; byte < 256; ++byte) {
    char text[kMostBytesPerInputByte + 1] = {};
    if (writeByte(text, static_cast<char>(byte)) - text > std::ptrdiff_t{kMostBytesPerInputByte}) {
      return false;
    }
  }
  return true;
}
static_assert(eachByteWithinMost(escapeByte) && eachByteWithinMost(widenLineFeed));

}  // namespace cnut
