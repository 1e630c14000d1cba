#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "driver/platform.h"

namespace cnut {

// Creates, writes and commits output files, on a thread of its own once there is something
// to overlap (a second piece or a second output), so that the file system work and the
// writing of one piece overlap the making of the next. What the caller sees: a piece handed
// to `write` must stay as it is until `piecesAhead` more calls to `write` return, or until
// `settle`; by then it is in its file (or dropped, after a failure), so a caller may make
// each piece in the room of the one `piecesAhead + 1` back. Outputs are created, written and
// committed or given up one at a time, in the order they were opened, each piece in the
// order handed over; none appears under its target's name before it is committed whole.
// Once an output fails, every later one is dropped before its file is made, as if the run
// had stopped there, and `failed` says so. Console lines are the caller's: `settleFor`
// waits until every earlier output is in place and tells whether this one exists, so that
// a line printed after it comes out as in a run that wrote each output before going on.
class WriterThread {
 public:
  // `piecesAhead`: how many pieces the caller may have handed over and not yet seen
  // written, at least 1.
  explicit WriterThread(std::size_t piecesAhead = 1);
  // Waits for everything handed over.
  ~WriterThread();
  WriterThread(const WriterThread&) = delete;
  WriterThread& operator=(const WriterThread&) = delete;

  // Starts the next output, which replaces `target` once committed. Returns its number,
  // counted from 0.
  std::size_t open(std::filesystem::path target);
  // Hands over a piece of the current output, and waits until the piece `piecesAhead`
  // before it, of this output or an earlier one, is written (or dropped).
  void write(std::string_view piece);
  // The current output is whole: it replaces its target.
  void commit();
  // The current output is given up: its temporary file goes.
  void discard();

  // Waits until everything handed over is done; true if no output has failed.
  bool settle();
  // The same, true if every output before `number` was written and output `number` itself
  // could at least be created: what a run that wrote each output before going on would
  // have known when it got to that output's text.
  bool settleFor(std::size_t number);
  // Without waiting: whether an output has failed so far.
  bool failed();

 private:
  struct Job {
    enum class Kind { Open, Write, Commit, Discard } kind = Kind::Discard;
    std::filesystem::path target;
    std::string_view piece;
  };

  std::size_t post(Job job);
  void waitFor(std::size_t done);
  void run();
  // False when the job made its output fail.
  bool perform(Job& job);
  // Counts a job done and keeps the first failure; under mutex_.
  void noteDone(const Job& job, bool failed);

  std::mutex mutex_;
  std::condition_variable posted_;
  std::condition_variable finished_;
  std::deque<Job> jobs_;
  std::size_t postedCount_ = 0;
  std::size_t doneCount_ = 0;
  bool stopping_ = false;
  struct Failure {
    std::size_t number;  // of the output
    bool created;        // whether its file was made before it failed
  };
  // The first output that failed; guarded by mutex_.
  std::optional<Failure> firstFailure_;

  // Used by the calling thread only.
  std::size_t openedCount_ = 0;
  std::size_t piecesAhead_;
  // For each piece that may not be written yet, the jobs posted up to and including it.
  std::deque<std::size_t> piecesPosted_;

  // Used by whichever thread does the jobs: the caller until the thread starts, then the
  // thread only.
  std::optional<OutputFile> current_;  // none when dropped, committed or given up
  std::size_t currentNumber_ = 0;
  std::size_t openedSeen_ = 0;
  bool currentOk_ = false;

  // Started by the caller at the first job that can overlap the making of the next text.
  std::thread thread_;
};

}  // namespace cnut
