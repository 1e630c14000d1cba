/*
 * Turns one script held in memory into text and puts the result into words for people and
 * programs. A conversion runs in a fixed order: refuse empty input, clear the shared tables, read
 * the tree, then write its text under a limit set by the input's size. How it ended travels in one
 * outcome value, from which the short cause and the full message are later derived without
 * touching the input again. The size check stands apart, so that a caller can turn an input down
 * before loading it.
 */
#include "driver/conversion.h"

#include <cstddef>
#include <iterator>
#include <new>
#include <optional>

#include "driver/convert_file.h"
#include "generator/function_text.h"
#include "reader/prototype_reader.h"

namespace cnut {
namespace {

// Most text-free room a conversion takes beside its input and tree: the text areas and
// what the program itself holds.
constexpr std::uint64_t kWorkingRoom = std::uint64_t{64} << 20;

// A real script's tree takes less than this many times its input; the input is held as well.
constexpr std::uint64_t kHeldPerInputByte = 4;

std::string atByte(std::string_view what, std::size_t offset) {
  std::string text(what);
  text += " at byte ";
  text += groupedDigits(offset);
  return text;
}

// 2147483648 gives "2 GiB"; sizes that are no whole number of GiB are shown in MiB.
std::string memoryText(std::uint64_t bytes) {
  constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
  // Zero also takes this branch and gives "0 GiB". Otherwise the shift drops any part of a MiB:
  // 1610612736 gives "1,536 MiB".
  if (bytes % kGiB == 0) return groupedDigits(bytes / kGiB) + " GiB";
  return groupedDigits(bytes >> 20) + " MiB";
}

}  // namespace

ConversionOutcome convertScript(std::string_view bytes, TreeStorage& tables, TextSink& sink,
                                Console& console) {
  using Kind = ConversionOutcome::Kind;
  ConversionOutcome outcome;
  // Returns before the tables are cleared, so a tree from an earlier conversion survives an empty
  // input.
  if (bytes.empty()) {
    outcome.kind = Kind::kEmpty;
    return outcome;
  }
  // The tree refers to the input's bytes and to `tables`, which stay put until the next
  // conversion.
  tables.clear();
  const std::optional<FunctionPrototype> root = readClosureFile(bytes, tables, &outcome.failure);
  if (!root) {
    outcome.kind = Kind::kReadFailed;
    return outcome;
  }
  // Reading stays outside this block, since the reader reports its own lack of memory through the
  // failure cause. A std::bad_alloc thrown by the sink or the console is caught here as well.
  try {
    TextOutput text(sink, console, outputLimitFor(bytes.size()));
    writeSource(text, *root);
  } catch (const OutputLimitExceeded&) {
    outcome.kind = Kind::kOutputLimit;
  } catch (const std::bad_alloc&) {
    outcome.kind = Kind::kOutOfMemory;
  }
  return outcome;
}

std::string_view outcomeCause(const ConversionOutcome& outcome) {
  using Kind = ConversionOutcome::Kind;
  switch (outcome.kind) {
    case Kind::kConverted: return "";
    case Kind::kEmpty: return "empty";
    case Kind::kOutputLimit: return "output-limit";
    case Kind::kOutOfMemory: return "out-of-memory";
    // Only a failed read goes on to the second switch, where the reader's cause decides the name.
    case Kind::kReadFailed: break;
  }
  switch (outcome.failure.cause) {
    case FailureCause::kNone: break;
    case FailureCause::kCutShort: return "cut-short";
    case FailureCause::kHeader: return "header";
    case FailureCause::kTag: return "tag";
    case FailureCause::kCountTooLarge: return "count-too-large";
    case FailureCause::kObjectKind: return "object-kind";
    case FailureCause::kLiteralTooLong: return "literal-too-long";
    case FailureCause::kOuterValue: return "outer-value";
    case FailureCause::kNestingTooDeep: return "nesting-too-deep";
    case FailureCause::kOutOfMemory: return "out-of-memory";
  }
  // A read that failed without a cause would be a fault of the reader.
  return "damaged";
}

std::string outcomeMessage(const ConversionOutcome& outcome, std::uint64_t inputSize,
                           std::uint64_t memoryLimit) {
  using Kind = ConversionOutcome::Kind;
  const std::size_t at = outcome.failure.offset;
  switch (outcome.kind) {
    case Kind::kConverted: return "";
    case Kind::kEmpty: return "an empty file";
    case Kind::kOutputLimit: {
      // The limit is worked out afresh, so `inputSize` must be the size of the bytes that were
      // converted, or the message names a different limit.
      const std::uint64_t limit = outputLimitFor(static_cast<std::size_t>(inputSize));
      return "the text would pass its limit of " + groupedDigits(limit) + " bytes";
    }
    case Kind::kOutOfMemory: break;
    case Kind::kReadFailed:
      switch (outcome.failure.cause) {
        case FailureCause::kNone: return "damaged";
        case FailureCause::kCutShort: return atByte("cut short", at);
        case FailureCause::kHeader: return "not a compiled Squirrel script";
        case FailureCause::kTag: return atByte("damaged: a section mark missing", at);
        case FailureCause::kCountTooLarge:
          return atByte("damaged: a table counts more entries than the file holds", at);
        case FailureCause::kObjectKind: return atByte("damaged: a value of the wrong kind", at);
        case FailureCause::kLiteralTooLong: return atByte("damaged: a literal too long", at);
        case FailureCause::kOuterValue:
          return atByte("damaged: an outer value of no known kind", at);
        case FailureCause::kNestingTooDeep:
          return atByte("functions nested deeper than " + groupedDigits(kMaxNestingDepth), at);
        case FailureCause::kOutOfMemory: break;
      }
      break;
  }
  // Reached when memory ran out either while reading or while writing the text.
  return "ran out of memory (" + memoryText(memoryLimit) + " at most)";
}

std::string sizeRefusal(std::uint64_t size, std::uint64_t memoryLimit) {
  // With 2 GiB the largest input is (2147483648 - 67108864) / 4 = 520093696 bytes. The comparison
  // keeps the unsigned subtraction from wrapping; at 64 MiB or less, only an empty input passes.
  const std::uint64_t largest =
      memoryLimit > kWorkingRoom ? (memoryLimit - kWorkingRoom) / kHeldPerInputByte : 0;
  if (size <= largest) return "";
  return "larger than this page can hold (" + memoryText(memoryLimit) + ")";
}

std::string groupedDigits(std::uint64_t n) {
  // The largest 64-bit value has 20 digits and takes 6 commas, 26 characters in all.
  char digits[32];
  std::size_t count = 0;
  do {
    // Digits are made lowest first, and `count` includes the commas, so they fall at positions 3,
    // 7, 11 and so on. 1234567 is stored as "765,432,1" and reversed on return. Testing at the end
    // of the loop lets zero give "0".
    if (count % 4 == 3) digits[count++] = ',';
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  return std::string(std::reverse_iterator<const char*>(digits + count),
                     std::reverse_iterator<const char*>(digits));
}

}  // namespace cnut
