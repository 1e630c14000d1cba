#pragma once

#include <cstddef>
#include <cstdint>

namespace cnut {

// The Squirrel 3 opcodes by their published mnemonics, less the leading underscore. Plain
// enumerators, so that a switch over an instruction's raw `op` byte can name its cases.
enum Opcode : std::uint8_t {
  OP_LINE = 0,
  OP_LOAD = 1,
  OP_LOADINT = 2,
  OP_LOADFLOAT = 3,
  OP_DLOAD = 4,
  OP_TAILCALL = 5,
  OP_CALL = 6,
  OP_PREPCALL = 7,
  OP_PREPCALLK = 8,
  OP_GETK = 9,
  OP_MOVE = 10,
  OP_NEWSLOT = 11,
  OP_DELETE = 12,
  OP_SET = 13,
  OP_GET = 14,
  OP_EQ = 15,
  OP_NE = 16,
  OP_ADD = 17,
  OP_SUB = 18,
  OP_MUL = 19,
  OP_DIV = 20,
  OP_MOD = 21,
  OP_BITW = 22,
  OP_RETURN = 23,
  OP_LOADNULLS = 24,
  OP_LOADROOT = 25,
  OP_LOADBOOL = 26,
  OP_DMOVE = 27,
  OP_JMP = 28,
  OP_JCMP = 29,
  OP_JZ = 30,
  OP_SETOUTER = 31,
  OP_GETOUTER = 32,
  OP_NEWOBJ = 33,
  OP_APPENDARRAY = 34,
  OP_COMPARITH = 35,
  OP_INC = 36,
  OP_INCL = 37,
  OP_PINC = 38,
  OP_PINCL = 39,
  OP_CMP = 40,
  OP_EXISTS = 41,
  OP_INSTANCEOF = 42,
  OP_AND = 43,
  OP_OR = 44,
  OP_NEG = 45,
  OP_NOT = 46,
  OP_BWNOT = 47,
  OP_CLOSURE = 48,
  OP_YIELD = 49,
  OP_RESUME = 50,
  OP_FOREACH = 51,
  OP_POSTFOREACH = 52,
  OP_CLONE = 53,
  OP_TYPEOF = 54,
  OP_PUSHTRAP = 55,
  OP_POPTRAP = 56,
  OP_THROW = 57,
  OP_NEWSLOTA = 58,
  OP_GETBASE = 59,
  OP_CLOSE = 60,
};

// Opcodes from here up have no translation.
inline constexpr std::size_t kOpcodeCount = OP_CLOSE + 1;

}  // namespace cnut
