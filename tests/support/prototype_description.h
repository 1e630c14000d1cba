#pragma once

// A prototype described in test code, owning everything it holds. Tests write it with the
// closure encoder and read it back with the program's reader, so the generator's tests run
// on the very views the program makes.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "reader/function_prototype.h"

namespace cnut::testing {

// A literal of the table: a string, an integer, or (in streams of 8-byte floats) a float.
struct LiteralValue {
  Literal::Kind kind = Literal::Kind::kText;
  std::string text;
  std::uint64_t integer = 0;
  double real = 0;

  LiteralValue() = default;
  LiteralValue(const char* value) : text(value) {}
  LiteralValue(std::string value) : text(std::move(value)) {}
  LiteralValue(std::string_view value) : text(value) {}
  LiteralValue(std::uint32_t value) : LiteralValue(std::uint64_t{value}) {}
  LiteralValue(std::uint64_t value) : kind(Literal::Kind::kInteger), integer(value) {}
  static LiteralValue floating(double value) {
    LiteralValue literal;
    literal.kind = Literal::Kind::kFloat;
    literal.real = value;
    return literal;
  }

  // Floats compare by their bits, so that -0.0 and NaNs are told apart as the stream does.
  friend bool operator==(const LiteralValue& a, const LiteralValue& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
      case Literal::Kind::kText: return a.text == b.text;
      case Literal::Kind::kInteger: return a.integer == b.integer;
      case Literal::Kind::kFloat: break;
    }
    return std::memcmp(&a.real, &b.real, sizeof a.real) == 0;
  }
  friend bool operator!=(const LiteralValue& a, const LiteralValue& b) { return !(a == b); }
};

struct OuterValueDescription {
  std::uint32_t kind = 0;
  std::uint64_t source = 0;
  std::string name;

  friend bool operator==(const OuterValueDescription& a, const OuterValueDescription& b) {
    return std::tie(a.kind, a.source, a.name) == std::tie(b.kind, b.source, b.name);
  }
};

struct LocalVarDescription {
  std::string name;
  std::uint64_t stackPos = 0;
  std::uint64_t startOp = 0;
  std::uint64_t endOp = 0;

  friend bool operator==(const LocalVarDescription& a, const LocalVarDescription& b) {
    return std::tie(a.name, a.stackPos, a.startOp, a.endOp) ==
           std::tie(b.name, b.stackPos, b.startOp, b.endOp);
  }
};

struct LineDescription {
  std::uint64_t line = 0;
  std::uint64_t opIndex = 0;

  friend bool operator==(const LineDescription& a, const LineDescription& b) {
    return a.line == b.line && a.opIndex == b.opIndex;
  }
};

// The fields of a FunctionPrototype, under the same names, so that a test reads as the tree
// it describes.
struct PrototypeDescription {
  std::string sourceName;
  std::string name;
  std::vector<LiteralValue> literals;
  std::vector<std::string> parameterList;
  std::vector<OuterValueDescription> outerValues;
  std::vector<LocalVarDescription> localVarInfoList;
  std::vector<LineDescription> lineInfos;
  std::vector<std::uint64_t> defaultParams;
  std::vector<Instruction> instructions;
  std::vector<PrototypeDescription> functions;
  std::uint64_t stackSize = 0;
  bool generator = false;
  std::uint64_t varParamCount = 0;

  friend bool operator==(const PrototypeDescription& a, const PrototypeDescription& b) {
    const auto fields = [](const PrototypeDescription& p) {
      return std::tie(p.sourceName, p.name, p.literals, p.parameterList, p.outerValues,
                      p.localVarInfoList, p.lineInfos, p.defaultParams, p.functions, p.stackSize,
                      p.generator, p.varParamCount);
    };
    return fields(a) == fields(b) && sameInstructions(a.instructions, b.instructions);
  }
  friend bool operator!=(const PrototypeDescription& a, const PrototypeDescription& b) {
    return !(a == b);
  }

 private:
  static bool sameInstructions(const std::vector<Instruction>& a,
                               const std::vector<Instruction>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
      if (a[k].arg1 != b[k].arg1 || a[k].op != b[k].op || a[k].arg0 != b[k].arg0 ||
          a[k].arg2 != b[k].arg2 || a[k].arg3 != b[k].arg3) {
        return false;
      }
    }
    return true;
  }
};

// What a tree the reader made holds, as a description: a read is checked against the
// description it was written from.
inline PrototypeDescription describe(const FunctionPrototype& p) {
  PrototypeDescription d;
  d.sourceName = std::string(p.sourceName);
  d.name = std::string(p.name);
  for (const Literal& literal : p.literals) {
    switch (literal.kind()) {
      case Literal::Kind::kText: d.literals.emplace_back(literal.text()); break;
      case Literal::Kind::kInteger: d.literals.emplace_back(literal.integer()); break;
      case Literal::Kind::kFloat: d.literals.push_back(LiteralValue::floating(literal.floating()));
    }
  }
  for (std::string_view parameter : p.parameterList) d.parameterList.emplace_back(parameter);
  for (const OuterValueInfo& outer : p.outerValues) {
    d.outerValues.push_back({outer.kind, outer.source, std::string(outer.name)});
  }
  for (const LocalVarInfo& local : p.localVarInfoList) {
    d.localVarInfoList.push_back(
        {std::string(local.name), local.stackPos, local.startOp, local.endOp});
  }
  for (const LineInfo line : p.lineInfos) d.lineInfos.push_back({line.line, line.opIndex});
  for (std::uint64_t slot : p.defaultParams) d.defaultParams.push_back(slot);
  for (const Instruction ins : p.instructions) d.instructions.push_back(ins);
  for (const FunctionPrototype& nested : p.functions) d.functions.push_back(describe(nested));
  d.stackSize = p.stackSize;
  d.generator = p.generator;
  d.varParamCount = p.varParamCount;
  return d;
}

}  // namespace cnut::testing
