/*
 * Does the file work of one output after another as a queue of numbered jobs. The caller's methods
 * post them, and `doNext` takes them from the front and has `perform` carry them out, on the
 * worker thread once there is one and otherwise inside `waitFor`. A job's number is its place in
 * posting order, so waiting for a piece means waiting until `doneCount_` reaches that number. The
 * mutex guards the queue, both counts, `stopping_` and the first failure, and is released during
 * the file work itself.
 */
#include "driver/output_queue.h"

#include <cstring>
#include <system_error>
#include <utility>

namespace cnut {

bool DiskOutputFiles::create(std::filesystem::path target) {
  // An object still held here is destroyed first, so an uncommitted output loses its temporary
  // file before the next one is made.
  file_.emplace(std::move(target));
  return file_->isOpen();
}

bool DiskOutputFiles::write(std::string_view piece) {
  return file_->write(piece);
}

bool DiskOutputFiles::commit() {
  const bool ok = file_->commit();
  file_.reset();
  return ok;
}

void DiskOutputFiles::discard() {
  file_.reset();
}

OutputQueue::OutputQueue(Threading threading, std::unique_ptr<OutputFiles> files)
    : files_(std::move(files)), threading_(threading) {}

OutputQueue::~OutputQueue() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  posted_.notify_one();
  if (thread_.joinable()) {
    // The worker ends only when it finds the queue empty, so the join also waits for every job
    // handed over.
    thread_.join();
    interruptsElsewhere_.reset();
  } else {
    waitFor(postedCount_);
  }
}

void OutputQueue::open(std::filesystem::path target) {
  currentOpenPosted_ = post(Job{Job::Kind::Open, std::move(target), {}});
  ++openedCount_;
}

TextArea OutputQueue::area() {
  const Area& area = areas_[currentArea_];
  return TextArea{area.memory.get(), area.capacity};
}

TextArea OutputQueue::handOn(std::string_view piece) {
  areas_[currentArea_].lastPiecePosted = post(Job{Job::Kind::Write, {}, piece});
  handedPiece_ = true;
  currentArea_ = (currentArea_ + 1) % kAreas;
  // With Open as job 1 and the first four pieces as jobs 2 to 5, handing on the fourth returns to
  // area 0 and waits for job 2. An area not used yet holds 0 and waits for nothing.
  waitFor(areas_[currentArea_].lastPiecePosted);
  return area();
}

TextArea OutputQueue::enlarge(std::size_t kept, std::size_t capacity) {
  Area& area = areas_[currentArea_];
  RawMemory larger(capacity);
  if (kept > 0) std::memcpy(larger.get(), area.memory.get(), kept);
  // The old memory goes with this assignment, so the kept bytes must be copied before it.
  area.memory = std::move(larger);
  area.capacity = capacity;
  return TextArea{area.memory.get(), area.capacity};
}

void OutputQueue::commit() {
  post(Job{Job::Kind::Commit, {}, {}});
}

void OutputQueue::discard() {
  post(Job{Job::Kind::Discard, {}, {}});
}

bool OutputQueue::settle() {
  waitFor(postedCount_);
  const std::lock_guard<std::mutex> lock(mutex_);
  return !firstFailure_;
}

bool OutputQueue::reachCurrent() {
  waitFor(currentOpenPosted_);
  const std::lock_guard<std::mutex> lock(mutex_);
  // Failures are numbered from 0: with three outputs opened, a failure of number 2 after its file
  // was made still gives true, one of number 1 gives false.
  return !firstFailure_ || (firstFailure_->number + 1 == openedCount_ && firstFailure_->created);
}

bool OutputQueue::failed() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return firstFailure_.has_value();
}

std::size_t OutputQueue::post(Job job) {
  // A thread pays only once there is something to overlap: for a single small file it
  // would add its start and the hand-overs.
  if (threading_ == Threading::WhenOverlapping && !thread_.joinable() &&
      (job.kind == Job::Kind::Open ? openedCount_ > 0
                                   : job.kind == Job::Kind::Write && handedPiece_)) {
    interruptsElsewhere_.emplace();
    try {
      // Jobs already waiting stay queued, and the new thread does them first.
      thread_ = std::thread([this] {
        takeInterrupts();
        run();
      });
    } catch (const std::system_error&) {
      // The caller does every job then.
      interruptsElsewhere_.reset();
      threading_ = Threading::Never;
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

void OutputQueue::waitFor(std::size_t count) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (thread_.joinable()) {
    finished_.wait(lock, [&] { return doneCount_ >= count; });
  } else {
    // Stops at `count`, leaving later jobs queued.
    while (doneCount_ < count && doNext(lock)) {
    }
  }
}

void OutputQueue::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    posted_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    // An empty queue here means `stopping_` is set.
    if (!doNext(lock)) return;
    lock.unlock();
    finished_.notify_all();
    lock.lock();
  }
}

bool OutputQueue::doNext(std::unique_lock<std::mutex>& lock) {
  if (jobs_.empty()) return false;
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  const bool failedBefore = firstFailure_.has_value();
  lock.unlock();
  if (job.kind == Job::Kind::Open) {
    currentNumber_ = openedSeen_++;
    // Every output after a failed one is discarded before its file is made.
    if (failedBefore) job.kind = Job::Kind::Discard;
  }
  const bool failed = !perform(job);
  lock.lock();
  ++doneCount_;
  if (failed && !firstFailure_) {
    // Only a failed Open leaves no file behind it.
    firstFailure_ = Failure{currentNumber_, job.kind != Job::Kind::Open};
  }
  return true;
}

bool OutputQueue::perform(Job& job) {
  switch (job.kind) {
    case Job::Kind::Open:
      current_ = files_->create(std::move(job.target)) ? Current::Open : Current::Failed;
      return current_ == Current::Open;
    case Job::Kind::Write:
      if (current_ == Current::Open && !files_->write(job.piece)) current_ = Current::Failed;
      // After an Open turned into a Discard, `current_` is None, so that output's writes and
      // commit do nothing and count as successes.
      return current_ != Current::Failed;
    case Job::Kind::Commit: {
      const bool ok = current_ == Current::None || (current_ == Current::Open && files_->commit());
      if (current_ == Current::Failed) files_->discard();
      current_ = Current::None;
      return ok;
    }
    case Job::Kind::Discard:
      if (current_ != Current::None) files_->discard();
      current_ = Current::None;
      return true;
  }
  return true;
}

}  // namespace cnut
