#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "generator/opcodes.h"
#include "generator/text_blocks.h"
#include "reader/function_prototype.h"

namespace cnut {

// Instruction distances count from the next instruction, in wrapping 32-bit arithmetic.
inline std::uint32_t jumpTarget(std::uint32_t index, std::uint32_t distance) {
  return index + 1 + distance;
}

// A foreach names the instruction after the one that follows it as its loop body.
inline std::uint32_t foreachBodyTarget(std::uint32_t index) {
  return index + 2;
}

// The targets whose label lines instruction `index` asks for, passed to `visit`. This is
// the one place that knows which opcodes jump, so labels can be placed before the
// instructions are written.
template <typename Visit>
void visitJumpTargets(const Instruction& ins, std::uint32_t index, Visit&& visit) {
  switch (ins.op) {
    case OP_JMP:
    case OP_JZ:
    case OP_AND:
    case OP_OR:
    case OP_PUSHTRAP: visit(jumpTarget(index, ins.arg1)); break;
    case OP_JCMP:
      if (comparisonOperator(ins.arg3)) visit(jumpTarget(index, ins.arg1));
      break;
    case OP_FOREACH:
      visit(foreachBodyTarget(index));
      visit(jumpTarget(index, ins.arg1));
      break;
    default: break;
  }
}

// The opcodes that can ask for a label at all, so that a scan for targets passes over the
// others with one look-up. Arguments of 0 make every conditional jump count.
inline const std::array<bool, 256>& jumpingOpcodes() {
  static const std::array<bool, 256> jumping = [] {
    std::array<bool, 256> table{};
    for (std::size_t op = 0; op < table.size(); ++op) {
      Instruction probe;
      probe.op = static_cast<std::uint8_t>(op);
      visitJumpTargets(probe, 0, [&](std::uint32_t) { table[op] = true; });
    }
    return table;
  }();
  return jumping;
}

}  // namespace cnut
