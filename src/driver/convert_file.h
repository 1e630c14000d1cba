#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "driver/input_files.h"
#include "driver/output_queue.h"
#include "driver/platform.h"
#include "driver/raw_tree_storage.h"

namespace cnut {

// `dir/a.cnut` gives `dir/a.nut`; a name without extension gets ".nut" appended.
std::filesystem::path outputPathFor(const std::filesystem::path& input);

// Most text and console lines together that an input of `inputSize` bytes may turn into;
// past it the input counts as malformed. 64-bit, as it passes 4 GiB for inputs of 64 MiB.
// Shared with the fuzz target so both refuse the same inputs.
std::uint64_t outputLimitFor(std::size_t inputSize);

// Converts compiled scripts into the pseudo-source files beside them, one after another,
// keeping its buffers from one file to the next, on one converting thread; the outputs
// are created, written and committed by an OutputQueue. Diagnostics about unknown opcodes
// go to standard output. Inputs are read through `inputs` and outputs made through
// `outputs`, the disk's unless a test puts in others.
class FileConverter {
 public:
  explicit FileConverter(
      std::unique_ptr<InputFiles> inputs = std::make_unique<DiskInputFiles>(),
      std::unique_ptr<OutputFiles> outputs = std::make_unique<DiskOutputFiles>());

  // Returns false, leaving any earlier output untouched, when the file cannot be read, is
  // not a compiled script, or an earlier file's text could not be written. The file's own
  // text may still fail to be written: `finish` tells.
  bool convert(const std::filesystem::path& input);
  // Waits until every text is written; false if one could not be.
  bool finish();

 private:
  // A message goes out only once every earlier output is known to be written and the
  // current one to exist, as in a run that wrote each output before going on.
  class Messages final : public Console {
   public:
    explicit Messages(OutputQueue& writer) : writer_(writer) {}
    void print(std::string_view line) override;

   private:
    OutputQueue& writer_;
  };

  // Reads `input` whole into `input_`; false when it is no file to convert.
  bool readInput(const std::filesystem::path& input, const std::filesystem::path& output);

  std::unique_ptr<InputFiles> inputs_;
  ReadBuffer input_;
  RawTreeStorage tables_;
  OutputQueue writer_;
  Messages messages_{writer_};
};

}  // namespace cnut
