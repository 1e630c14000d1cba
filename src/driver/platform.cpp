/*
 * Carries an output's temporary file from writing to its end, moved over the target or removed, on
 * top of the calls each system supplies. An empty handle marks an output as finished, so
 * destroying it after a successful `commit` does nothing.
 */
#include <utility>

#include "driver/platform.h"

namespace cnut {

OutputFile::~OutputFile() {
  discard();
}

bool OutputFile::isOpen() const {
  return handle_ != kNoHandle;
}

void OutputFile::discard() {
  if (handle_ == kNoHandle) return;
  // Closed first: Windows removes no file that is still open.
  closeHandle(std::exchange(handle_, kNoHandle));
  const TemporarySteps steps;
  removeFile(tempPath_);
  // Still inside the guarded steps, as `steps` lives until the scope ends.
  TemporarySteps::forget();
}

bool OutputFile::write(std::string_view bytes) {
  if (handle_ == kNoHandle || !ok_) return false;
  ok_ = writeAll(bytes, [&](std::string_view rest) { return writeSome(handle_, rest); });
  return ok_;
}

bool OutputFile::commit() {
  if (handle_ == kNoHandle || !ok_) return false;
  const bool closed = closeHandle(std::exchange(handle_, kNoHandle));
  const TemporarySteps steps;
  // A failed close skips the move, leaving the target untouched.
  const bool moved = closed && moveOver(tempPath_, target_);
  if (!moved) removeFile(tempPath_);
  TemporarySteps::forget();
  return moved;
}

}  // namespace cnut
