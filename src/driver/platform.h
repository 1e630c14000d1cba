#pragma once

// The few things the driver asks of the operating system, with one implementation per
// system (platform_posix.cpp, platform_windows.cpp) and what is the same on every system in
// platform.cpp. Nothing else in the program includes a system header.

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
// both slashes, and a drive prefix such as "C:" before a relative name; its rules are known
// on every system, as windows_paths.cpp is built and tested everywhere.
inline constexpr wchar_t kWindowsSeparators[] = L"\\/:";
#ifdef _WIN32
inline constexpr const std::filesystem::path::value_type* kPathSeparators = kWindowsSeparators;
#else
inline constexpr const std::filesystem::path::value_type* kPathSeparators = "/";
#endif

// Where the last element of a typed path begins: just after its last separator.
template <typename Char>
std::size_t lastElementStart(std::basic_string_view<Char> path, const Char* separators) {
  const std::size_t separator = path.find_last_of(separators);
  return separator == std::basic_string_view<Char>::npos ? 0 : separator + 1;
}

// The same on this system's paths.
inline std::size_t lastElementStart(
    std::basic_string_view<std::filesystem::path::value_type> path) {
  return lastElementStart(path, kPathSeparators);
}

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

// Uninitialised memory for a buffer that may be large. Where the system offers it (Linux), a
// buffer of 64 KiB or more is backed by whole huge pages: faulting a big input in 4 KiB at a
// time costs more than reading it. Elsewhere, and for small buffers, it is heap memory.
class RawMemory {
 public:
  RawMemory() = default;
  // Throws std::bad_alloc when the memory cannot be had.
  explicit RawMemory(std::size_t size);
  ~RawMemory();
  RawMemory(RawMemory&& other) noexcept { swap(other); }
  RawMemory& operator=(RawMemory&& other) noexcept {
    RawMemory(std::move(other)).swap(*this);
    return *this;
  }
  RawMemory(const RawMemory&) = delete;
  RawMemory& operator=(const RawMemory&) = delete;

  char* get() const { return data_; }
  // At least the size asked for: whole huge pages when it got them.
  std::size_t size() const { return size_; }

 private:
  void swap(RawMemory& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(mapped_, other.mapped_);
  }

  char* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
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

  // Reads at most `most` bytes into `into`: how many were read, 0 only at the end of the
  // file, nothing on a read error. Fewer than asked is no sign of the end: the system caps
  // the bytes of one call.
  std::optional<std::size_t> readSome(char* into, std::size_t most) const;

 private:
  std::intptr_t handle_;
};

// Writes all of `bytes` through `writeSome`, which stores some of those it is given and says
// how many, or nothing on failure. A call that stores none fails the write too: asking
// again would only loop.
template <typename WriteSome>
bool writeAll(std::string_view bytes, WriteSome writeSome) {
  while (!bytes.empty()) {
    const std::optional<std::size_t> written = writeSome(bytes);
    if (!written || *written == 0 || *written > bytes.size()) return false;
    bytes.remove_prefix(*written);
  }
  return true;
}

// The steps in which an output's temporary file comes or goes (made, moved over its target,
// removed) are one step to an interrupt: it is handled before or after them, never between,
// so the name it removes is the temporary on disk and never a committed output or another
// file. `note` and `forget` tell the interrupt handler which temporary is current; they take
// effect only once prepareProcess has installed it, and one temporary is current at a time.
class TemporarySteps {
 public:
  TemporarySteps();
  ~TemporarySteps();
  TemporarySteps(const TemporarySteps&) = delete;
  TemporarySteps& operator=(const TemporarySteps&) = delete;

  static void note(const std::filesystem::path& temporary);
  static void forget();
};

// Interrupts are taken by the thread that makes the output files only. While one of these
// lives, the thread holding it leaves them to a thread it starts, which calls
// `takeInterrupts` before anything else.
class InterruptsElsewhere {
 public:
  InterruptsElsewhere();
  ~InterruptsElsewhere();
  InterruptsElsewhere(const InterruptsElsewhere&) = delete;
  InterruptsElsewhere& operator=(const InterruptsElsewhere&) = delete;
};
void takeInterrupts();

// An output file that appears complete or not at all: text goes to a new temporary file in
// the target's folder, which replaces the target only on `commit`. Bytes are stored as
// given. Dropping the object without a commit removes the temporary file, and so does an
// interrupt of the process.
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

  // What each system gives (platform_posix.cpp, platform_windows.cpp); the protocol over
  // them is written once (platform.cpp).
  // Stores some of `bytes`: how many, nothing on failure.
  static std::optional<std::size_t> writeSome(std::intptr_t handle, std::string_view bytes);
  static bool closeHandle(std::intptr_t handle);
  // Moves `from` over `to`, replacing any file there.
  static bool moveOver(const std::filesystem::path& from, const std::filesystem::path& to);
  static void removeFile(const std::filesystem::path& path);

  // No file: -1 on POSIX, and INVALID_HANDLE_VALUE is -1 as well.
  static constexpr std::intptr_t kNoHandle = -1;

  std::filesystem::path target_;
  std::filesystem::path tempPath_;
  std::intptr_t handle_ = kNoHandle;
  bool ok_ = true;
};

// How one attempt to make a new file under a given name went.
enum class Creation { Made, NameTaken, Failed };

// Numbers the temporary files of this process.
inline unsigned long nextTemporaryNumber() {
  static unsigned long sequence = 0;
  return sequence++;
}

// Makes a new file under a hidden name beside `target` (".NAME.PROCESS-SEQUENCE"), trying
// names in turn while `create(name)` finds them taken: an earlier process with the same
// number may have left some behind. The same folder keeps the final rename on one file
// system; NAME is the target's name cut so that the whole fits the 255-unit limit of an
// element whenever the target's name does. The name made, or nothing.
template <typename Create>
std::optional<std::filesystem::path::string_type> makeFileBeside(
    const std::filesystem::path::string_type& target, unsigned long processId, Create create) {
  using Text = std::filesystem::path::string_type;
  constexpr std::size_t kMaxBaseLength = 230;
  constexpr int kNameAttempts = 100;
  const std::size_t nameStart = lastElementStart(std::basic_string_view<Text::value_type>(target));
  const Text folder = target.substr(0, nameStart);
  const Text base = target.substr(nameStart, kMaxBaseLength);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    Text name = folder;
    name += '.';
    name += base;
    name += '.';
    for (const char c : std::to_string(processId) + '-' + std::to_string(nextTemporaryNumber()))
      name += c;
    switch (create(name)) {
      case Creation::Made: return name;
      case Creation::NameTaken: break;
      case Creation::Failed: return std::nullopt;
    }
  }
  return std::nullopt;
}

// Sets up the process before anything is written: console output as raw bytes; write
// failures reported as failed writes rather than signals that would end the process with
// a temporary file left behind; and an interrupt (Ctrl-C, a kill, a closed terminal or
// console) that removes the current temporary file, then ends the process as it would have
// ended without the handler. An interrupt the process was started to ignore stays ignored.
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
