#pragma once

// The three memory-mapping calls the reader's arena makes, in Windows terms, for the
// Windows build only. Goes away once the reader no longer maps memory of its own.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>

#define PROT_READ 0x1
#define PROT_WRITE 0x2
#define MAP_PRIVATE 0x2
#define MAP_ANONYMOUS 0x20
#define MAP_FAILED (reinterpret_cast<void*>(-1))
#define MADV_HUGEPAGE 14

inline void* mmap(void*, std::size_t size, int, int, int, long) {
  void* base = ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  return base != nullptr ? base : MAP_FAILED;
}

inline int munmap(void* base, std::size_t) {
  return ::VirtualFree(base, 0, MEM_RELEASE) ? 0 : -1;
}

// Large pages need a privilege that ordinary users lack; the hint is dropped.
inline int madvise(void*, std::size_t, int) {
  return 0;
}
