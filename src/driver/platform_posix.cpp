#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "driver/platform.h"

namespace cnut {
namespace {

// Linux moves at most this much in one read or write (MAX_RW_COUNT); macOS refuses more than
// INT_MAX bytes.
constexpr std::size_t kMaxTransfer = 0x7ffff000;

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

RawMemory::RawMemory(std::size_t size) : size_(size) {
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  // From here on one huge page costs less than faulting the buffer in 4 KiB at a time.
  // Buffers are kept from file to file, so a run pays for each only once.
  constexpr std::size_t kHugeFrom = std::size_t{64} << 10;
#ifdef __EMSCRIPTEN__
  // WebAssembly has no pages to map: emscripten's mmap takes heap memory and clears it.
  constexpr bool kHeapOnly = true;
#else
  constexpr bool kHeapOnly = false;
#endif
  if (kHeapOnly || size < kHugeFrom) {
    data_ = new char[size];
    return;
  }
  // Whole huge pages on huge-page boundaries: an edge that is not one faults in 4 KiB at a
  // time. The mapping is made one huge page longer and trimmed to the boundary.
  if (size > SIZE_MAX - 2 * kHugePage) throw std::bad_alloc();
  const std::size_t rounded = (size + kHugePage - 1) & ~(kHugePage - 1);
  const std::size_t spread = rounded + kHugePage;
  void* base = ::mmap(nullptr, spread, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) throw std::bad_alloc();
  char* const start = static_cast<char*>(base);
  const std::size_t head =
      (kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage) % kHugePage;
  if (head > 0) ::munmap(start, head);
  ::munmap(start + head + rounded, kHugePage - head);
#ifdef MADV_HUGEPAGE
  // Linux only; elsewhere the mapping is aligned to no gain, but stays correct.
  ::madvise(start + head, rounded, MADV_HUGEPAGE);
#endif
  data_ = start + head;
  size_ = rounded;
  mapped_ = true;
}

RawMemory::~RawMemory() {
  if (mapped_) {
    ::munmap(data_, size_);
  } else {
    delete[] data_;
  }
}

std::optional<std::size_t> InputFile::readSome(char* into, std::size_t most) const {
  for (;;) {
    const ssize_t got = ::read(fdOf(handle_), into, std::min(most, kMaxTransfer));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

OutputFile::OutputFile(std::filesystem::path target) : target_(std::move(target)) {
  static const auto processId = static_cast<unsigned long>(::getpid());
  const std::optional<std::string> made =
      makeFileBeside(target_.native(), processId, [&](const std::string& name) {
        // A new file takes the permissions the umask gives any new file; O_EXCL never follows
        // a link that someone put in the name's place.
        handle_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle_ >= 0) return Creation::Made;
        return errno == EEXIST ? Creation::NameTaken : Creation::Failed;
      });
  if (made) tempPath_ = *made;
}

std::optional<std::size_t> OutputFile::writeSome(std::intptr_t handle, std::string_view bytes) {
  for (;;) {
    const ssize_t written =
        ::write(fdOf(handle), bytes.data(), std::min(bytes.size(), kMaxTransfer));
    if (written >= 0) return static_cast<std::size_t>(written);
    if (errno != EINTR) return std::nullopt;
  }
}

bool OutputFile::closeHandle(std::intptr_t handle) {
  return ::close(fdOf(handle)) == 0;
}

bool OutputFile::moveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void OutputFile::removeFile(const std::filesystem::path& path) {
  ::unlink(path.c_str());
}

void prepareProcess() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string consoleText(const std::filesystem::path::string_type& name) {
  return name;
}

}  // namespace cnut
