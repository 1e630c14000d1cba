#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "driver/platform.h"
#include "generator/text_output.h"

namespace cnut {

// The file system work of an OutputQueue, one output at a time: tests put in one they can
// hold back or make fail.
class OutputFiles {
 public:
  virtual ~OutputFiles() = default;
  // Starts an output that is to replace `target`; false when its file cannot be made.
  virtual bool create(std::filesystem::path target) = 0;
  // Appends to the output started last; false when the bytes could not be written.
  virtual bool write(std::string_view piece) = 0;
  // The output started last replaces its target; false when anything failed on the way.
  virtual bool commit() = 0;
  // The output started last is given up, and nothing of it stays.
  virtual void discard() = 0;
};

// Outputs as OutputFile makes them: a temporary file that replaces the target on commit.
class DiskOutputFiles final : public OutputFiles {
 public:
  bool create(std::filesystem::path target) override;
  bool write(std::string_view piece) override;
  bool commit() override;
  void discard() override;

 private:
  std::optional<OutputFile> file_;
};

// The text sink of the converter: a queue of the jobs that create, write and commit its
// output files, done in order either by a thread of its own, so that the file system work
// and the writing of one piece overlap the making of the next, or by the caller whenever it
// must wait for one (see the end of this comment).
//
// How it works, as the converting thread sees it: the caller makes each piece in the area
// it was given and hands it on with `handOn`, which gives it the next area of a ring of
// `kAreas`. A piece stays in its area until it is in its file (or discarded, after a
// failure): before `handOn` gives out an area, it waits until the piece made in it last is
// written. So up to `kAreas - 1` pieces are in flight while the next is made, and none is
// ever made over one still to be written. Outputs are created, written and committed or
// given up one at a time, in the order they were opened, each piece in the order handed
// over; none appears under its target's name before it is committed whole. Once an output
// fails, every later one is discarded before its file is made, as if the run had stopped
// there, and `failed` says so. Console lines are the caller's: `reachCurrent` tells when one
// about the current output may go out, as in a run that wrote each output before going on.
//
// With `Threading::Never`, or until there is something to overlap (a second piece or a
// second output), the jobs wait in order and the caller does them whenever it has to wait
// for one: the same order and the same pieces in flight, on one thread.
class OutputQueue final : public TextSink {
 public:
  enum class Threading { Never, WhenOverlapping };

  // The ring of text areas: a piece is in flight while the next kAreas - 1 are made.
  static constexpr std::size_t kAreas = 4;

  explicit OutputQueue(Threading threading = Threading::WhenOverlapping,
                       std::unique_ptr<OutputFiles> files = std::make_unique<DiskOutputFiles>());
  // Does everything handed over.
  ~OutputQueue();
  OutputQueue(const OutputQueue&) = delete;
  OutputQueue& operator=(const OutputQueue&) = delete;

  // Starts the next output, which replaces `target` once committed.
  void open(std::filesystem::path target);
  // The area the caller makes the next piece in.
  TextArea area() override;
  // Hands over a piece of the current output, and gives out the next area of the ring once
  // the piece made in it last, of this output or an earlier one, is written (or discarded).
  TextArea handOn(std::string_view piece) override;
  // The current area, larger; it holds no piece in flight.
  TextArea enlarge(std::size_t kept, std::size_t capacity) override;
  // The current output is whole: it replaces its target.
  void commit();
  // The current output is given up: its temporary file goes.
  void discard();

  // Waits until everything handed over is done; true if no output has failed.
  bool settle();
  // Waits only until every earlier output is in place and the current one's file is made;
  // true if all of that went well, which is what a run that wrote each output before going
  // on would have known when it got to the current output's text.
  bool reachCurrent();
  // Without waiting: whether an output is known to have failed so far.
  bool failed();

 private:
  struct Job {
    enum class Kind { Open, Write, Commit, Discard } kind = Kind::Discard;
    std::filesystem::path target;
    std::string_view piece;
  };

  // Returns how many jobs have been posted, this one included.
  std::size_t post(Job job);
  // Until `count` jobs are done.
  void waitFor(std::size_t count);
  void run();
  // Takes the next job, if any, does it and counts it done; false when there was none.
  bool doNext(std::unique_lock<std::mutex>& lock);
  // False when the job made its output fail.
  bool perform(Job& job);

  struct Area {
    RawMemory memory;
    std::size_t capacity = 0;  // as asked for; the memory may hold more
    // The jobs posted up to and including the piece made in it last.
    std::size_t lastPiecePosted = 0;
  };
  // Used by the calling thread only, as the threads share only the pieces' bytes.
  std::array<Area, kAreas> areas_;
  std::size_t currentArea_ = 0;

  std::unique_ptr<OutputFiles> files_;
  std::mutex mutex_;
  std::condition_variable posted_;
  std::condition_variable finished_;
  std::deque<Job> jobs_;
  std::size_t postedCount_ = 0;
  std::size_t doneCount_ = 0;
  bool stopping_ = false;
  struct Failure {
    std::size_t number;  // of the output, counted from 0
    bool created;        // whether its file was made before it failed
  };
  // The first output that failed; guarded by mutex_.
  std::optional<Failure> firstFailure_;

  // Used by the calling thread only.
  Threading threading_;
  std::size_t openedCount_ = 0;
  // The jobs posted up to and including the current output's Open.
  std::size_t currentOpenPosted_ = 0;
  bool handedPiece_ = false;

  // Used by whichever thread does the jobs: the caller until the thread starts, then the
  // thread only.
  enum class Current { None, Open, Failed } current_ = Current::None;
  std::size_t currentNumber_ = 0;
  std::size_t openedSeen_ = 0;

  // Held by the calling thread while the thread of its own does the jobs.
  std::optional<InterruptsElsewhere> interruptsElsewhere_;
  std::thread thread_;
};

}  // namespace cnut
