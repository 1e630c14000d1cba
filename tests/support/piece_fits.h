#pragma once

// Checks a piece of text written where its area has about the room it needs left.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include <fmt/compile.h>

#include "support/text_sink.h"

namespace cnut::testing {

// A piece makes room for what it writes as it writes it. Written where the area has just
// less, just enough or just more room left than its text needs, it must give `expected`
// each time: a piece that wrote past the room it made would write past its area, onto the
// guard bytes the collecting sink checks.
template <typename Piece>
void expectPieceFits(const Piece& piece, const std::string& expected) {
  const std::size_t capacity = CollectedOutput().sink.area().capacity;
  ASSERT_GT(capacity, expected.size() + 2);
  const std::size_t tight = capacity - expected.size();
  for (const std::size_t fill : {tight - 2, tight - 1, tight, tight + 1, capacity - 1, capacity}) {
    CollectedOutput collected;
    const std::string dots(fill, '.');
    collected.out.put(FMT_COMPILE("{}"), dots);
    collected.out.put(FMT_COMPILE("{}"), piece);
    // Compared whole: a failure would print a megabyte.
    EXPECT_TRUE(collected.raw() == dots + expected) << expected << " after " << fill;
  }
}

}  // namespace cnut::testing
