#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "reader/byte_stream.h"
#include "reader/function_prototype.h"
#include "reader/tree_storage.h"

namespace cnut {

// Nesting deeper than this is treated as malformed input; compilers never come near it, and
// refusing it keeps both the reader and the generator far from the end of the call stack.
inline constexpr std::size_t kMaxNestingDepth = 1000;

// The first bytes of a compiled script: signature, stream tag and the three sizes.
inline constexpr std::size_t kHeaderSize = 18;

// The format the first kHeaderSize bytes of `bytes` announce; nothing when they are not the
// header of a stream the reader knows, or are fewer.
std::optional<StreamFormat> readHeader(std::string_view bytes);

// Reads a whole compiled script: header, root prototype and tail; nothing when it is
// malformed, and then, given `failure`, why and where. The tree's names and literals refer
// to `bytes`, its instructions, line records and default parameters are views of them, and
// its other tables, the texts of 2-byte strings and the instructions of the other byte
// order live in `storage`.
std::optional<FunctionPrototype> readClosureFile(std::string_view bytes, TreeStorage& storage,
                                                 ReadFailure* failure = nullptr);

}  // namespace cnut
