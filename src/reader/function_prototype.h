#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <vector>

namespace cnut {

// Tables and strings of a prototype take their memory from the resource the reader was
// given, so a whole tree lives in a few large blocks and can be let go of at once.
using ByteString = std::pmr::string;
template <typename T>
using Table = std::pmr::vector<T>;

struct OuterValueInfo {
  std::uint32_t type = 0;
  std::uint32_t source = 0;
  ByteString name;
};

struct LocalVarInfo {
  ByteString name;
  std::uint32_t stackPos = 0;
  std::uint32_t startOp = 0;
  std::uint32_t endOp = 0;
};

struct LineInfo {
  std::uint32_t line = 0;
  std::uint32_t opIndex = 0;
};

// One 8-byte instruction, fields in stream order.
struct Instruction {
  std::uint32_t arg1 = 0;
  std::uint8_t op = 0;
  std::uint8_t arg0 = 0;
  std::uint8_t arg2 = 0;
  std::uint8_t arg3 = 0;
};
static_assert(sizeof(Instruction) == 8);

// One compiled function; owns its nested functions by value.
struct FunctionPrototype {
  ByteString sourceName;
  ByteString name;
  Table<ByteString> literals;
  Table<ByteString> parameterList;
  Table<OuterValueInfo> outerValues;
  Table<LocalVarInfo> localVarInfoList;
  Table<LineInfo> lineInfos;
  Table<std::uint32_t> defaultParams;
  Table<Instruction> instructions;
  Table<FunctionPrototype> functions;
  std::uint32_t stackSize = 0;
  bool generator = false;
  std::uint32_t varParamCount = 0;
};

}  // namespace cnut
