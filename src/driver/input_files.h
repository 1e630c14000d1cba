#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "driver/platform.h"

namespace cnut {

// The file system work of reading inputs, one file at a time: tests put in one that hands
// out short reads or counts what was read.
class InputFiles {
 public:
  virtual ~InputFiles() = default;
  // Opens `path` for reading, closing the file opened before. What the file is when it is a
  // non-empty regular file; nothing otherwise.
  virtual std::optional<InputFile::Regular> open(const std::filesystem::path& path) = 0;
  // Reads at most `most` bytes of the file opened last into `into`: how many were read, 0
  // only at the end of the file, nothing on a read error. Any read may return fewer bytes
  // than asked.
  virtual std::optional<std::size_t> read(char* into, std::size_t most) = 0;
  // Closes the file opened last.
  virtual void close() = 0;
};

// Inputs as InputFile reads them from the disk.
class DiskInputFiles final : public InputFiles {
 public:
  std::optional<InputFile::Regular> open(const std::filesystem::path& path) override;
  std::optional<std::size_t> read(char* into, std::size_t most) override;
  void close() override;

 private:
  std::optional<InputFile> file_;
};

// Room for the bytes of one input, kept from file to file so that a run over many files
// allocates only when a larger one comes along.
class ReadBuffer {
 public:
  std::string_view bytes() const { return {data_.get(), size_}; }

  // Reads the first `n` bytes of the file `in` opened last, or all of it when it is
  // shorter, into the emptied buffer: a file can be judged by its start before the rest is
  // read. False on a read error.
  bool readStart(InputFiles& in, std::size_t n);
  // Reads on from there to the end of the file after what the buffer holds, however far
  // that is from the size the file reported (`sizeHint`): it may have shrunk or grown since.
  // False on a read error.
  bool readRest(InputFiles& in, std::uint64_t sizeHint);

 private:
  // Makes sure `extra` more bytes fit after the current ones.
  char* room(std::size_t extra);

  RawMemory data_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace cnut
