#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "reader/byte_stream.h"
#include "reader/function_prototype.h"

namespace cnut {

// Nesting deeper than this is treated as malformed input; compilers never come near it, and
// refusing it keeps both the reader and the generator far from the end of the call stack.
inline constexpr std::size_t kMaxNestingDepth = 1000;

std::optional<OuterValueInfo> readOuterValueInfo(ByteStream& in);
std::optional<LocalVarInfo> readLocalVarInfo(ByteStream& in);
std::optional<LineInfo> readLineInfo(ByteStream& in);
std::optional<Instruction> readInstruction(ByteStream& in);

// Reads one prototype, nested ones included, starting at its first part tag. `depth` is the
// nesting depth of this prototype (0 for the root).
std::optional<FunctionPrototype> readFunctionPrototype(ByteStream& in, std::size_t depth = 0);

// Reads a whole compiled script: header, root prototype and tail.
std::optional<FunctionPrototype> readClosureFile(ByteStream& in);
// The same over the bytes of a whole file; the tree refers to `bytes`, and its tables to
// `storage` when one is given.
std::optional<FunctionPrototype> readClosureFile(std::string_view bytes,
                                                 TreeStorage* storage = nullptr);

}  // namespace cnut
