#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cnut {

// An output file that appears complete or not at all: text goes to a temporary file in the
// target's directory, which replaces the target only on `commit`. Bytes are stored as
// given. Dropping the object without a commit removes the temporary file.
class OutputFile {
 public:
  // Check `isOpen` before use: creating the temporary file can fail.
  explicit OutputFile(std::filesystem::path target);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }

  // Returns false once any write has failed.
  bool write(std::string_view bytes);

  // Closes the file and moves it over the target; false if anything failed on the way.
  bool commit();

 private:
  void discard();

  std::filesystem::path target_;
  std::string tempPath_;
  int fd_ = -1;
  bool ok_ = true;
};

}  // namespace cnut
