#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "driver/platform.h"

namespace cnut {

// Hands the pieces of a long output to the system on a second thread, so that writing one
// piece overlaps making the next. Pieces reach the file in order. A file that takes a single
// piece is written at once, so a run over many small files starts no thread.
class BackgroundWriter {
 public:
  BackgroundWriter() = default;
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Starts a new file: the pieces that follow go to `file`.
  void begin(OutputFile& file);

  // Writes `piece` to the current file, or copies it and returns while it is written.
  void write(std::string_view piece);

  // Waits until every piece is written; false if any write failed. Must be called before
  // the file is committed or dropped.
  bool finish();

 private:
  void run();
  // Waits, with the lock held, until the thread has no piece in hand.
  void waitIdle(std::unique_lock<std::mutex>& lock);

  OutputFile* file_ = nullptr;
  std::size_t piecesOfFile_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  // The piece the thread writes: a copy, so the caller may reuse its storage at once.
  std::unique_ptr<char[]> piece_;
  std::size_t pieceCapacity_ = 0;
  std::size_t pieceSize_ = 0;
  bool pending_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace cnut
