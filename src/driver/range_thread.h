#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "driver/page_storage.h"
#include "generator/document.h"
#include "generator/text_output.h"
#include "reader/function_prototype.h"

namespace cnut {

// Makes ranges of a large script's body on a second thread while the converting thread
// makes the others, so that both cores work on one text. The converting thread goes through
// the ranges in order and hands each text on, its own or one made here.
class RangeThread {
 public:
  RangeThread() = default;
  // Waits for the range being made.
  ~RangeThread();
  RangeThread(const RangeThread&) = delete;
  RangeThread& operator=(const RangeThread&) = delete;

  // A range made here: its text, and the messages about unknown opcodes it gave, in order.
  struct Made {
    std::string_view text;
    std::vector<std::string> messages;
  };

  // Writes the ranges of `body` to `text` in order: those taken here as they were made,
  // the others made by the caller. The sink of `text` must be done with each piece when it
  // returns: a text made here is made over once handed on.
  void writeBody(TextOutput& text, const FunctionPrototype& root, const SplitBody& body,
                 std::size_t limit);

  // The steps of `writeBody`, for the converting thread.
  // Starts on the ranges of `body`, which with `root` must stay as they are until `end`.
  // A range whose text would pass `limit` is left to the converting thread.
  void start(const FunctionPrototype& root, const SplitBody& body, LineEnd lineEnd,
             std::size_t limit);
  // For the converting thread, one range after another: true when range `range` is its own
  // to make, false when it was taken here and `wait` gives it.
  bool take(std::size_t range);
  // The range taken here, once made; null when it could not be made here, and the caller
  // makes it after all.
  const Made* wait(std::size_t range);
  // The text of `range` was handed on: its room is free for another range.
  void release(std::size_t range);
  // No more ranges of this body are made; returns once none is being made.
  void end();

 private:
  struct Slot {
    enum class State { Free, Making, Made, Failed } state = State::Free;
    std::size_t range = 0;
    PageTextBuffer buffer;
    Made made;
  };
  enum class Owner : char { None, Caller, Here };

  void run();
  Slot* freeSlot();
  // Whether the thread should take a range now; sets `next_` to it.
  bool rangeToTake();
  struct Job {
    const FunctionPrototype& root;
    const SplitBody& body;
    LineEnd lineEnd;
    std::size_t limit;
  };
  Slot::State make(Slot& slot, const Job& job, std::size_t range);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  // The body worked on; null between bodies.
  const FunctionPrototype* root_ = nullptr;
  const SplitBody* body_ = nullptr;
  LineEnd lineEnd_ = LineEnd::CrLf;
  std::size_t limit_ = 0;
  std::vector<Owner> owners_;  // of each range
  std::size_t callerAt_ = 0;   // the range the converting thread is at
  std::size_t next_ = 0;       // the first range that may still be free for this thread
  bool making_ = false;
  // Few, so that texts made ahead stay few; each keeps its room from range to range.
  Slot slots_[3];
  LabelMarks nestedMarks_;  // used by the thread only
  LabelMarks callerMarks_;  // used by the converting thread only

  std::thread thread_;  // started with the first body
};

}  // namespace cnut
