#pragma once

// Room for the pattern engine that holds exactly what each write asks for, so that a write
// past its own room is seen at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "generator/compiled_pattern.h"

namespace cnut::testing {

// Gives each write exactly the room it asks for, followed by guard bytes: a write past its
// own room lands on them. Every request moves the text to fresh memory, so text written
// into room asked for earlier, or past it, does not survive to the end.
class StrictRoom {
  static constexpr char kGuard = '\x7F';
  static constexpr std::size_t kGuardSize = 64;

 public:
  StrictRoom() : memory_(kGuardSize, kGuard) {}

  char* start() { return memory_.data(); }

  char* reserve(char* at, std::size_t size) {
    expectGuardsIntact();
    const auto used = static_cast<std::size_t>(at - memory_.data());
    std::vector<char> fresh(used + size + kGuardSize, kGuard);
    std::copy(memory_.data(), at, fresh.data());
    memory_ = std::move(fresh);
    room_ = used + size;
    ++requests_;
    return memory_.data() + used;
  }

  // The text that ends at `end`, once the guards are checked.
  std::string text(const char* end) {
    expectGuardsIntact();
    EXPECT_LE(end, memory_.data() + room_);
    return std::string(static_cast<const char*>(memory_.data()), end);
  }

  std::size_t requests() const { return requests_; }

 private:
  void expectGuardsIntact() const {
    for (std::size_t k = room_; k < memory_.size(); ++k) {
      ASSERT_EQ(memory_[k], kGuard) << "written past its room at " << k - room_;
    }
  }

  std::vector<char> memory_;
  std::size_t room_ = 0;
  std::size_t requests_ = 0;
};

// Writes through room that holds exactly what each segment asks for, and compares with
// what {fmt} makes of the same format.
template <typename Format, typename... Args>
void expectFitsAndMatches(const Format& format, const Args&... args) {
  const std::string expected = fmt::format(format, args...);
  StrictRoom room;
  char* const end = pattern::write(room, room.start(), format, args...);
  EXPECT_EQ(room.text(end), expected);
}

}  // namespace cnut::testing
