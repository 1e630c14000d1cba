/*
 * Carries out the opening, writing, committing and discarding of output files in the order posted,
 * on a second thread once there is work to overlap and on the calling thread until then. Jobs pass
 * through a queue, and since they finish in order, comparing the done count with a job's posted
 * count tells whether it is finished. The first failure is kept, and outputs opened after it are
 * skipped.
 */
#include "driver/writer_thread.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace cnut {

// At least one, since with zero each write would wait for its own piece.
WriterThread::WriterThread(std::size_t piecesAhead)
    : piecesAhead_(std::max<std::size_t>(piecesAhead, 1)) {}

WriterThread::~WriterThread() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  // The thread leaves only when the queue is empty, so jobs still posted are done before the join.
  posted_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::size_t WriterThread::open(std::filesystem::path target) {
  post(Job{Job::Kind::Open, std::move(target), {}});
  return openedCount_++;
}

// The piece is queued as a view, so its bytes must stay unchanged until it is written. With
// `piecesAhead_` at 2, the third call returns once the first piece is done.
void WriterThread::write(std::string_view piece) {
  piecesPosted_.push_back(post(Job{Job::Kind::Write, {}, piece}));
  if (piecesPosted_.size() > piecesAhead_) {
    const std::size_t oldest = piecesPosted_.front();
    piecesPosted_.pop_front();
    waitFor(oldest);
  }
}

void WriterThread::commit() {
  post(Job{Job::Kind::Commit, {}, {}});
}

void WriterThread::discard() {
  post(Job{Job::Kind::Discard, {}, {}});
}

bool WriterThread::settle() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return doneCount_ == postedCount_; });
  return !firstFailure_;
}

bool WriterThread::settleFor(std::size_t number) {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return doneCount_ == postedCount_; });
  // With `number` 2, a failure in output 3, or in 2 after it opened, gives true; one in output 1,
  // or in opening 2, gives false.
  return !firstFailure_ || firstFailure_->number > number ||
         (firstFailure_->number == number && firstFailure_->created);
}

// Does not wait, so jobs still queued may yet fail.
bool WriterThread::failed() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return firstFailure_.has_value();
}

std::size_t WriterThread::post(Job job) {
  // A thread pays only once there is something to overlap, a second piece or a second
  // output: for a single small file it would add its start and the hand-overs.
  if (!thread_.joinable()) {
    const bool second = job.kind == Job::Kind::Open    ? openedCount_ > 0
                        : job.kind == Job::Kind::Write ? !piecesPosted_.empty()
                                                       : false;
    if (second) {
      try {
        thread_ = std::thread([this] { run(); });
      } catch (const std::system_error&) {
        // Without a thread of its own, every job is done here.
      }
    }
    if (!thread_.joinable()) {
      // Called without the lock, because `perform` takes `mutex_` itself when opening.
      const bool failed = !perform(job);
      const std::lock_guard<std::mutex> lock(mutex_);
      noteDone(job, failed);
      return ++postedCount_;
    }
  }
  std::size_t count;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    count = ++postedCount_;
  }
  posted_.notify_one();
  return count;
}

void WriterThread::waitFor(std::size_t done) {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return doneCount_ >= done; });
}

void WriterThread::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      posted_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    const bool failed = !perform(job);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      noteDone(job, failed);
    }
    finished_.notify_all();
  }
}

// The caller holds `mutex_`.
void WriterThread::noteDone(const Job& job, bool failed) {
  ++doneCount_;
  if (failed && !firstFailure_)
    firstFailure_ = Failure{currentNumber_, job.kind != Job::Kind::Open};
}

bool WriterThread::perform(Job& job) {
  switch (job.kind) {
    case Job::Kind::Open: {
      current_.reset();
      // Counted even when the output is dropped, to stay in step with the numbers `open` returns.
      currentNumber_ = openedSeen_++;
      bool dropped;
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        dropped = firstFailure_.has_value();
      }
      // With `current_` empty, the jobs that follow for this output do nothing and count as
      // successes.
      if (dropped) return true;
      current_.emplace(std::move(job.target));
      currentOk_ = current_->isOpen();
      return currentOk_;
    }
    case Job::Kind::Write:
      if (current_ && currentOk_) currentOk_ = current_->write(job.piece);
      return !current_ || currentOk_;
    case Job::Kind::Commit: {
      // After a failed open or write the file is let go without being committed.
      const bool ok = !current_ || (currentOk_ && current_->commit());
      current_.reset();
      return ok;
    }
    case Job::Kind::Discard: current_.reset(); return true;
  }
  return true;
}

}  // namespace cnut
