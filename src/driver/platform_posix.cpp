#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "driver/platform.h"

namespace cnut {
namespace {

// Leaves room for the leading "." and the suffix of process and sequence numbers within
// the 255-byte limit of a name.
constexpr std::size_t kMaxBaseLength = 230;
// Names left behind by an earlier process with the same number are stepped over.
constexpr int kNameAttempts = 100;

FileIdentity identityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

int fdOf(std::intptr_t handle) {
  return static_cast<int>(handle);
}

}  // namespace

std::optional<FileIdentity> entryIdentity(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  return identityOf(info);
}

InputFile::InputFile(const std::filesystem::path& path)
    : handle_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}

InputFile::~InputFile() {
  if (handle_ >= 0) ::close(fdOf(handle_));
}

std::optional<InputFile::Regular> InputFile::regular() const {
  struct stat info {};
  if (handle_ < 0 || ::fstat(fdOf(handle_), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size <= 0) {
    return std::nullopt;
  }
  return Regular{identityOf(info), static_cast<std::uint64_t>(info.st_size)};
}

PageBuffer::PageBuffer(std::size_t size) : data_(new char[size]), size_(size) {}

PageBuffer::~PageBuffer() {
  delete[] data_;
}

std::optional<std::size_t> InputFile::readSome(char* into, std::size_t most) const {
  for (;;) {
    const ssize_t got = ::read(fdOf(handle_), into, most);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

OutputFile::OutputFile(std::filesystem::path target) : target_(std::move(target)), handle_(-1) {
  static const long processId = static_cast<long>(::getpid());
  static unsigned long sequence = 0;
  std::filesystem::path dir = target_.parent_path();
  // A hidden name in the same folder keeps the final rename on one file system. The name is
  // shortened so that it fits the limit whenever the target's name does.
  std::string base = target_.filename().native();
  if (base.size() > kMaxBaseLength) base.resize(kMaxBaseLength);
  for (int attempt = 0; attempt < kNameAttempts && handle_ < 0; ++attempt) {
    tempPath_ = dir / fmt::format(".{}.{}-{}", base, processId, sequence++);
    // A new file takes the permissions the umask gives any new file; O_EXCL never follows a
    // link that someone put in the name's place.
    handle_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle_ < 0 && errno != EEXIST) break;
  }
}

OutputFile::~OutputFile() {
  discard();
}

bool OutputFile::isOpen() const {
  return handle_ >= 0;
}

void OutputFile::discard() {
  if (handle_ < 0) return;
  ::close(fdOf(handle_));
  ::unlink(tempPath_.c_str());
  handle_ = -1;
}

bool OutputFile::write(std::string_view bytes) {
  if (handle_ < 0) return false;
  while (ok_ && !bytes.empty()) {
    const ssize_t written = ::write(fdOf(handle_), bytes.data(), bytes.size());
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
  if (handle_ < 0 || !ok_) return false;
  const int fd = fdOf(handle_);
  handle_ = -1;
  if (::close(fd) != 0 || ::rename(tempPath_.c_str(), target_.c_str()) != 0) {
    ::unlink(tempPath_.c_str());
    return false;
  }
  return true;
}

void prepareProcess() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string consoleText(const std::filesystem::path::string_type& name) {
  return name;
}

}  // namespace cnut
