#include "driver/input_files.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace cnut {

std::optional<InputFile::Regular> DiskInputFiles::open(const std::filesystem::path& path) {
  file_.reset();
  file_.emplace(path);
  return file_->regular();
}

std::optional<std::size_t> DiskInputFiles::read(char* into, std::size_t most) {
  return file_->readSome(into, most);
}

void DiskInputFiles::close() {
  file_.reset();
}

char* ReadBuffer::room(std::size_t extra) {
  if (capacity_ - size_ < extra) {
    if (extra > std::numeric_limits<std::size_t>::max() / 2 - size_) throw std::bad_alloc();
    const std::size_t wanted = std::max(size_ + extra, 2 * capacity_);
    // Left uninitialised: only the bytes read are ever looked at.
    RawMemory larger(wanted);
    if (size_ > 0) std::memcpy(larger.get(), data_.get(), size_);
    data_ = std::move(larger);
    capacity_ = data_.size();
  }
  return data_.get() + size_;
}

bool ReadBuffer::readStart(InputFiles& in, std::size_t n) {
  size_ = 0;
  while (size_ < n) {
    const std::size_t ask = n - size_;
    const std::optional<std::size_t> got = in.read(room(ask), ask);
    if (!got) return false;
    if (*got == 0) return true;
    size_ += *got;
  }
  return true;
}

bool ReadBuffer::readRest(InputFiles& in, std::uint64_t sizeHint) {
  constexpr std::size_t kMinReadSize = std::size_t{64} << 10;
  // One byte more than announced, so that the read that finds the end needs no larger room
  // when the file kept its size.
  const auto announced = static_cast<std::size_t>(
      std::min<std::uint64_t>(sizeHint, std::numeric_limits<std::size_t>::max() / 4));
  std::size_t ask = (announced > size_ ? announced - size_ : 0) + 1;
  for (;;) {
    const std::optional<std::size_t> got = in.read(room(ask), ask);
    if (!got) return false;
    // Only a read of nothing is the end: the system caps each read, and a file may have grown.
    if (*got == 0) return true;
    size_ += *got;
    ask = capacity_ - size_;
    if (ask == 0) ask = std::max(size_, kMinReadSize);
  }
}

}  // namespace cnut
