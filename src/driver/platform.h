#pragma once

// The few things the driver asks of the operating system, with one implementation per
// system (platform_posix.cpp, platform_windows.cpp). Nothing else in the program includes a
// system header.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cnut {

// Characters that end a directory element in a path as the user typed it. Windows takes
// both slashes, and a drive prefix such as "C:" before a relative name.
#ifdef _WIN32
inline constexpr std::filesystem::path::value_type kPathSeparators[] = L"\\/:";
#else
inline constexpr std::filesystem::path::value_type kPathSeparators[] = "/";
#endif

// Which file a name leads to: device and inode, or volume serial number and file index.
// Two names with equal identities are the same file, whatever their spelling.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const FileIdentity& other) const {
    return volume == other.volume && index == other.index;
  }
};

// The identity of the entry at `path` itself (a link there is not followed); nothing when
// there is no such entry or it cannot be looked at.
std::optional<FileIdentity> entryIdentity(const std::filesystem::path& path);

// Uninitialised storage for a buffer that may be large. Where the system offers it, a buffer
// of 64 KiB or more is backed by whole huge pages: faulting a big input in 4 KiB at a time
// costs more than reading it. Small buffers come from the ordinary heap.
class PageBuffer {
 public:
  PageBuffer() = default;
  // Throws std::bad_alloc when the memory cannot be had.
  explicit PageBuffer(std::size_t size);
  ~PageBuffer();
  PageBuffer(PageBuffer&& other) noexcept { swap(other); }
  PageBuffer& operator=(PageBuffer&& other) noexcept {
    PageBuffer(std::move(other)).swap(*this);
    return *this;
  }
  PageBuffer(const PageBuffer&) = delete;
  PageBuffer& operator=(const PageBuffer&) = delete;

  char* get() const { return data_; }
  // At least the size asked for: whole huge pages when it got them.
  std::size_t size() const { return size_; }

 private:
  void swap(PageBuffer& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(mapped_, other.mapped_);
  }

  char* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
};

// Room for the bytes of one input, kept from file to file so that a run over many files
// allocates only when a larger one comes along.
class ReadBuffer {
 public:
  std::string_view bytes() const { return {data_.get(), size_}; }

 private:
  friend class InputFile;
  // Makes sure `extra` more bytes fit after the current ones.
  char* room(std::size_t extra) {
    if (capacity_ - size_ < extra) {
      if (extra > std::numeric_limits<std::size_t>::max() / 2 - size_) throw std::bad_alloc();
      const std::size_t wanted = std::max(size_ + extra, 2 * capacity_);
      // Left uninitialised: only the bytes read are ever looked at.
      PageBuffer larger(wanted);
      if (size_ > 0) std::memcpy(larger.get(), data_.get(), size_);
      data_ = std::move(larger);
      capacity_ = data_.size();
    }
    return data_.get() + size_;
  }

  PageBuffer data_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

// An input file opened for reading without waiting (a FIFO or a device must not block the
// run), closed when this goes out of scope.
class InputFile {
 public:
  explicit InputFile(const std::filesystem::path& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  struct Regular {
    FileIdentity identity;
    std::uint64_t size = 0;
  };
  // What the open file is when it is a non-empty regular file; anything else (missing, a
  // folder, a FIFO, a device) gives nothing.
  std::optional<Regular> regular() const;

  // Reads the file's first `n` bytes, or all of it when it is shorter, into the emptied
  // buffer: a file can be judged by its start before the rest is read. False on a read
  // error.
  bool readStart(ReadBuffer& buffer, std::size_t n) const;
  // Reads from the current position to the end of the file after what the buffer holds,
  // however far that is from the size asked earlier: the file may have shrunk or grown
  // since. `sizeHint` is the size the file last reported. False on a read error.
  bool readRest(ReadBuffer& buffer, std::uint64_t sizeHint) const;

 private:
  // Reads at most `most` bytes into `into`: how many were read, 0 at the end of the file,
  // nothing on a read error.
  std::optional<std::size_t> readSome(char* into, std::size_t most) const;

  std::intptr_t handle_;
};

inline bool InputFile::readStart(ReadBuffer& buffer, std::size_t n) const {
  buffer.size_ = 0;
  while (buffer.size_ < n) {
    const std::size_t ask = n - buffer.size_;
    const std::optional<std::size_t> got = readSome(buffer.room(ask), ask);
    if (!got) return false;
    if (*got == 0) return true;
    buffer.size_ += *got;
  }
  return true;
}

inline bool InputFile::readRest(ReadBuffer& buffer, std::uint64_t sizeHint) const {
  constexpr std::size_t kMinReadSize = std::size_t{64} << 10;
  // One byte more than announced is left, so that a file that grew shows in the first read.
  const auto announced = static_cast<std::size_t>(
      std::min<std::uint64_t>(sizeHint, std::numeric_limits<std::size_t>::max() / 4));
  std::size_t ask = (announced > buffer.size_ ? announced - buffer.size_ : 0) + 1;
  for (;;) {
    const std::optional<std::size_t> got = readSome(buffer.room(ask), ask);
    if (!got) return false;
    buffer.size_ += *got;
    // A regular file gives less than asked only at its end.
    if (*got < ask) return true;
    ask = buffer.capacity_ - buffer.size_;
    if (ask == 0) ask = std::max(buffer.size_, kMinReadSize);
  }
}

// An output file that appears complete or not at all: text goes to a new temporary file in
// the target's folder, which replaces the target only on `commit`. Bytes are stored as
// given. Dropping the object without a commit removes the temporary file.
class OutputFile {
 public:
  // Check `isOpen` before use: creating the temporary file can fail.
  explicit OutputFile(std::filesystem::path target);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool isOpen() const;

  // Returns false once any write has failed.
  bool write(std::string_view bytes);

  // Closes the file and moves it over the target; false if anything failed on the way.
  bool commit();

 private:
  void discard();

  std::filesystem::path target_;
  std::filesystem::path tempPath_;
  std::intptr_t handle_;
  bool ok_ = true;
};

// Sets up the process before anything is written: console output as raw bytes, and write
// failures reported as failed writes rather than signals that would end the process with
// a temporary file left behind.
void prepareProcess();

// A name from the command line as bytes for the console.
std::string consoleText(const std::filesystem::path::string_type& name);

#ifdef _WIN32
// The files an argument stands for. Windows hands wildcards to the program as typed: an
// argument whose last element holds `*` or `?` stands for the files of that folder whose
// long names match, sorted by name (see windows_paths.h), each spelt with the folder as
// typed. An argument that matches nothing, or is no pattern, stands for itself.
std::vector<std::filesystem::path> expandArgument(const std::wstring& argument);
#endif

}  // namespace cnut
