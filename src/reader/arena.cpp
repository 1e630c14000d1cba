/*
 * Cuts each request from the current chunk; one that does not fit maps a new chunk, recorded so
 * that the destructor can unmap it.
 */
#include "reader/arena.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace cnut {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kMaxChunk = std::size_t{256} << 20;

char* alignUp(char* p, std::size_t alignment) {
  const auto address = reinterpret_cast<std::uintptr_t>(p);
  // Rounds up, for powers of two only: address 13 with alignment 8 gives 20 & ~7 = 16.
  return reinterpret_cast<char*>((address + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
}

}  // namespace

Arena::~Arena() {
  for (const Chunk& chunk : chunks_) ::munmap(chunk.base, chunk.size);
}

void* Arena::do_allocate(std::size_t bytes, std::size_t alignment) {
  char* start = alignUp(next_, alignment);
  if (next_ == nullptr || bytes > static_cast<std::size_t>(end_ - start)) {
    return allocateFromNewChunk(bytes, alignment);
  }
  next_ = start + bytes;
  return start;
}

void* Arena::allocateFromNewChunk(std::size_t bytes, std::size_t alignment) {
  if (bytes > kMaxChunk * 64) throw std::bad_alloc();
  // Counting the alignment too leaves room to round the start up; a 5 MiB request doubles a first
  // 2 MiB to 8 MiB.
  std::size_t size = nextChunkSize_;
  while (size < bytes + alignment) size *= 2;
  void* base = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) throw std::bad_alloc();
  if (size >= kHugePage) ::madvise(base, size, MADV_HUGEPAGE);
  chunks_.push_back({base, size});
  if (nextChunkSize_ < kMaxChunk) nextChunkSize_ *= 2;
  // From here on, whatever was left of the previous chunk stays unused.
  end_ = static_cast<char*>(base) + size;
  char* start = alignUp(static_cast<char*>(base), alignment);
  next_ = start + bytes;
  return start;
}

}  // namespace cnut
