#include "driver/range_thread.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace cnut {
namespace {

// Most text a range made here may reach; past it the converting thread makes the range,
// streaming it, so that closures printing one function again and again cannot fill memory.
constexpr std::size_t kMostMadeHere = std::size_t{8} << 20;
// Room each text made here starts with: a range's text rarely needs more.
constexpr std::size_t kRangeRoom = std::size_t{2} << 20;

}  // namespace

RangeThread::~RangeThread() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RangeThread::start(const FunctionPrototype& root, const SplitBody& body, LineEnd lineEnd,
                        std::size_t limit) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!thread_.joinable()) {
      try {
        thread_ = std::thread([this] { run(); });
      } catch (const std::system_error&) {
        return;  // the converting thread makes every range
      }
    }
    root_ = &root;
    body_ = &body;
    lineEnd_ = lineEnd;
    limit_ = std::min(limit, kMostMadeHere);
    owners_.assign(body.ranges.size(), Owner::None);
    callerAt_ = 0;
    next_ = 0;
  }
  changed_.notify_all();
}

void RangeThread::writeBody(TextOutput& text, const FunctionPrototype& root, const SplitBody& body,
                            std::size_t limit) {
  start(root, body, text.lineEnd(), limit);
  // Before the body goes, however this ends.
  struct EndBody {
    RangeThread& ranges;
    ~EndBody() { ranges.end(); }
  } endBody{*this};
  callerMarks_.clear();
  for (std::size_t range = 0; range < body.ranges.size(); ++range) {
    if (!take(range)) {
      if (const Made* made = wait(range)) {
        if (const Console& console = text.console()) {
          for (const std::string& message : made->messages) console.print(message);
        }
        text.splice(made->text);
        release(range);
        continue;
      }
    }
    writeBodyRange(text, root, body, range, callerMarks_);
  }
}

bool RangeThread::take(std::size_t range) {
  bool mine = false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (body_ == nullptr) return true;
    callerAt_ = range;
    if (owners_[range] == Owner::None) {
      owners_[range] = Owner::Caller;
      mine = true;
    }
  }
  // Moving on may let this thread take a range further ahead.
  changed_.notify_all();
  return mine;
}

const RangeThread::Made* RangeThread::wait(std::size_t range) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (Slot& slot : slots_) {
    if (slot.range != range || slot.state == Slot::State::Free) continue;
    changed_.wait(lock, [&] { return slot.state != Slot::State::Making; });
    if (slot.state == Slot::State::Made) return &slot.made;
    slot.state = Slot::State::Free;
    changed_.notify_all();
    return nullptr;
  }
  return nullptr;
}

void RangeThread::release(std::size_t range) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (Slot& slot : slots_) {
      if (slot.range == range && slot.state == Slot::State::Made) slot.state = Slot::State::Free;
    }
  }
  changed_.notify_all();
}

void RangeThread::end() {
  std::unique_lock<std::mutex> lock(mutex_);
  root_ = nullptr;
  body_ = nullptr;
  changed_.wait(lock, [&] { return !making_; });
  // Texts made but never handed on are of no use now.
  for (Slot& slot : slots_) slot.state = Slot::State::Free;
}

RangeThread::Slot* RangeThread::freeSlot() {
  for (Slot& slot : slots_) {
    if (slot.state == Slot::State::Free) return &slot;
  }
  return nullptr;
}

bool RangeThread::rangeToTake() {
  if (body_ == nullptr || freeSlot() == nullptr) return false;
  // The range after the caller's stays the caller's, so that it finds the one after that
  // made, or nearly, when it gets there, rather than waiting for each range in turn.
  next_ = std::max(next_, callerAt_ + 2);
  while (next_ < owners_.size() && owners_[next_] != Owner::None) ++next_;
  return next_ < owners_.size();
}

void RangeThread::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || rangeToTake(); });
    if (stopping_) return;
    Slot& slot = *freeSlot();
    const std::size_t range = next_++;
    owners_[range] = Owner::Here;
    slot.state = Slot::State::Making;
    slot.range = range;
    making_ = true;
    // `end` waits for this range before the body goes away.
    const FunctionPrototype& root = *root_;
    const SplitBody& body = *body_;
    const LineEnd lineEnd = lineEnd_;
    const std::size_t limit = limit_;
    lock.unlock();
    const Slot::State outcome = make(slot, Job{root, body, lineEnd, limit}, range);
    lock.lock();
    slot.state = outcome;
    making_ = false;
    changed_.notify_all();
  }
}

RangeThread::Slot::State RangeThread::make(Slot& slot, const Job& job, std::size_t range) {
  slot.made.messages.clear();
  nestedMarks_.clear();
  try {
    Console console(
        [&slot](std::string_view message) { slot.made.messages.emplace_back(message); });
    slot.buffer.reserve(kRangeRoom);
    TextOutput out(slot.buffer, job.limit, nullptr, std::move(console), job.lineEnd);
    writeBodyRange(out, job.root, job.body, range, nestedMarks_);
    out.finish();
    slot.made.text = out.text();
    return Slot::State::Made;
  } catch (const std::exception&) {
    // Too long a text or memory exhausted: the converting thread tries it itself.
    return Slot::State::Failed;
  }
}

}  // namespace cnut
