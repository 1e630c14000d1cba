#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace cnut {

// `dir/a.cnut` gives `dir/a.nut`; a name without extension gets ".nut" appended.
std::filesystem::path outputPathFor(const std::filesystem::path& input);

// Most text an input of `inputSize` bytes may turn into; past it the input counts as
// malformed. Shared with the fuzz target so both refuse the same inputs.
std::size_t outputLimitFor(std::size_t inputSize);

// Converts one compiled script into the pseudo-source file beside it. Diagnostics about
// unknown opcodes go to `console`. Returns false, leaving any earlier output untouched,
// when the file cannot be read, is not a compiled script, or the text cannot be written.
bool convertFile(const std::filesystem::path& input, std::FILE* console = stdout);

}  // namespace cnut
