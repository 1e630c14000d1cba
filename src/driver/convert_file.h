#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

#include "driver/platform.h"
#include "generator/text_output.h"
#include "reader/tree_storage.h"

namespace cnut {

// `dir/a.cnut` gives `dir/a.nut`; a name without extension gets ".nut" appended.
std::filesystem::path outputPathFor(const std::filesystem::path& input);

// Most text an input of `inputSize` bytes may turn into; past it the input counts as
// malformed. Shared with the fuzz target so both refuse the same inputs.
std::size_t outputLimitFor(std::size_t inputSize);

// Room for the tables of the trees read, in chunks that the system may back with huge pages.
class PageTreeStorage : public TreeStorage {
 protected:
  Chunk newChunk(std::size_t size) override;
};

// Converts compiled scripts into the pseudo-source files beside them, one after another,
// keeping its buffers from one file to the next.
class FileConverter {
 public:
  // Diagnostics about unknown opcodes go to `console`.
  explicit FileConverter(std::FILE* console = stdout) : console_(console) {}

  // Returns false, leaving any earlier output untouched, when the file cannot be read, is
  // not a compiled script, or the text cannot be written.
  bool convert(const std::filesystem::path& input);

 private:
  std::FILE* console_;
  ReadBuffer input_;
  PageTreeStorage tables_;
  TextBuffer output_;
};

// Converts a single file; see FileConverter::convert.
bool convertFile(const std::filesystem::path& input, std::FILE* console = stdout);

}  // namespace cnut
