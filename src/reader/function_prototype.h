#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cnut {

struct OuterValueInfo {
  std::uint32_t type = 0;
  std::uint32_t source = 0;
  std::string name;
};

struct LocalVarInfo {
  std::string name;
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
  std::string sourceName;
  std::string name;
  std::vector<std::string> literals;
  std::vector<std::string> parameterList;
  std::vector<OuterValueInfo> outerValues;
  std::vector<LocalVarInfo> localVarInfoList;
  std::vector<LineInfo> lineInfos;
  std::vector<std::uint32_t> defaultParams;
  std::vector<Instruction> instructions;
  std::vector<FunctionPrototype> functions;
  std::uint32_t stackSize = 0;
  bool generator = false;
  std::uint32_t varParamCount = 0;
};

}  // namespace cnut
