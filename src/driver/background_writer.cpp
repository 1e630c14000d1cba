#include "driver/background_writer.h"

#include <cstring>

namespace cnut {

BackgroundWriter::~BackgroundWriter() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWriter::begin(OutputFile& file) {
  file_ = &file;
  piecesOfFile_ = 0;
  failed_ = false;
}

void BackgroundWriter::write(std::string_view piece) {
  ++piecesOfFile_;
  std::unique_lock<std::mutex> lock(mutex_);
  waitIdle(lock);
  if (failed_) return;
  if (piecesOfFile_ == 1 && !thread_.joinable()) {
    // Most files end in their first piece: no thread for them.
    lock.unlock();
    if (!file_->write(piece)) failed_ = true;
    return;
  }
  if (piece.size() > pieceCapacity_) {
    // Pieces differ a little in size: room to spare keeps this from happening again. Left
    // uninitialised, as every byte is copied in before it is written out.
    pieceCapacity_ = piece.size() + piece.size() / 4;
    piece_.reset(new char[pieceCapacity_]);
  }
  if (!piece.empty()) std::memcpy(piece_.get(), piece.data(), piece.size());
  pieceSize_ = piece.size();
  pending_ = true;
  if (!thread_.joinable()) thread_ = std::thread(&BackgroundWriter::run, this);
  lock.unlock();
  changed_.notify_all();
}

bool BackgroundWriter::finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  waitIdle(lock);
  file_ = nullptr;
  return !failed_;
}

void BackgroundWriter::waitIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !pending_; });
}

void BackgroundWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;
    OutputFile* const file = file_;
    const std::string_view piece(piece_.get(), pieceSize_);
    lock.unlock();
    const bool written = file->write(piece);
    lock.lock();
    if (!written) failed_ = true;
    pending_ = false;
    changed_.notify_all();
  }
}

}  // namespace cnut
