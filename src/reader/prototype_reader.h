#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "reader/byte_stream.h"
#include "reader/function_prototype.h"
#include "reader/tree_storage.h"

namespace cnut {

// Nesting deeper than this is treated as malformed input; compilers never come near it, and
// refusing it keeps both the reader and the generator far from the end of the call stack.
inline constexpr std::size_t kMaxNestingDepth = 1000;

// Reads one prototype, nested ones included, starting at its first part tag, into `p`,
// whose tables hold records of their own. `depth` is the nesting depth of this prototype
// (0 for the root). False when the stream failed.
bool readPrototype(ByteStream& in, FunctionPrototype& p, std::size_t depth = 0);

// Reads a whole compiled script: header, root prototype and tail. The tree refers to
// `bytes`; its tables are views of `storage` and of `bytes` when a storage is given, else
// they hold records of their own.
std::optional<FunctionPrototype> readClosureFile(std::string_view bytes,
                                                 TreeStorage* storage = nullptr);

}  // namespace cnut
