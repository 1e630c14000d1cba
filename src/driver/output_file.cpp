#include "driver/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cnut {
namespace {

// Leaves room for the leading "." and the ".XXXXXX" suffix within 255 bytes.
constexpr std::size_t kMaxBaseLength = 240;

// The permissions a plainly created file would get.
mode_t defaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path target) : target_(std::move(target)) {
  std::filesystem::path dir = target_.parent_path();
  if (dir.empty()) dir = ".";
  // A hidden name in the same directory keeps the final rename on one file system. The
  // name is shortened so that it fits the 255-byte limit whenever the target's name does.
  std::string base = target_.filename().string();
  if (base.size() > kMaxBaseLength) base.resize(kMaxBaseLength);
  tempPath_ = (dir / ("." + base + ".XXXXXX")).string();
  fd_ = ::mkstemp(tempPath_.data());
  if (fd_ < 0) return;
  ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
  if (::fchmod(fd_, defaultFileMode()) != 0) ok_ = false;
}

OutputFile::~OutputFile() {
  discard();
}

void OutputFile::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(tempPath_.c_str());
  fd_ = -1;
}

bool OutputFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (ok_ && !bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ok_ = false;
    } else {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  return ok_;
}

bool OutputFile::commit() {
  if (fd_ < 0 || !ok_) return false;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || std::rename(tempPath_.c_str(), target_.c_str()) != 0) {
    ::unlink(tempPath_.c_str());
    return false;
  }
  return true;
}

}  // namespace cnut
