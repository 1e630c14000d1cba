#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/text_output.h"
#include "reader/byte_stream.h"
#include "reader/tree_storage.h"

namespace cnut {

// How one conversion ended.
struct ConversionOutcome {
  enum class Kind : std::uint8_t {
    kConverted,
    kEmpty,        // no bytes at all
    kReadFailed,   // the reader refused the bytes: `failure` says why and where
    kOutputLimit,  // the text and console lines would pass outputLimitFor the input's size
    kOutOfMemory,  // the text could not be made for want of memory
  };
  Kind kind = Kind::kConverted;
  ReadFailure failure;

  bool converted() const { return kind == Kind::kConverted; }
};

// The conversion every front end makes, without files or threads: reads `bytes` as a
// compiled script into `tables`, then hands its text to `sink` in pieces and its console
// lines to `console`, in order. Nothing reaches the sink or the console unless the bytes
// read as a script; the sink's first area is asked for once they have. Exceptions of the
// sink and the console other than std::bad_alloc pass through to the caller, as does
// everything already handed on: a front end that keeps outputs whole gives them up itself.
ConversionOutcome convertScript(std::string_view bytes, TreeStorage& tables, TextSink& sink,
                                Console& console);

// A stable name for the outcome's cause: "" when converted, else one of "empty",
// "output-limit", "out-of-memory" or the reader's cause ("cut-short", "header", "tag",
// "count-too-large", "object-kind", "literal-too-long", "outer-value", "nesting-too-deep").
std::string_view outcomeCause(const ConversionOutcome& outcome);

// The outcome in words for people, "" when converted: "cut short at byte 18,432", "not a
// compiled Squirrel script", "the text would pass its limit of 1,234,567 bytes". The input
// was `inputSize` bytes; `memoryLimit` is the most memory the converting program may have.
std::string outcomeMessage(const ConversionOutcome& outcome, std::uint64_t inputSize,
                           std::uint64_t memoryLimit);

// Why an input of `size` bytes is refused before it is read, "" when it is not: one that
// cannot be held with its tree in `memoryLimit` bytes is "larger than this page can hold
// (2 GiB)".
std::string sizeRefusal(std::uint64_t size, std::uint64_t memoryLimit);

// `n` in decimal with a comma between groups of three digits, whatever the locale:
// 1234567 gives "1,234,567".
std::string groupedDigits(std::uint64_t n);

}  // namespace cnut
