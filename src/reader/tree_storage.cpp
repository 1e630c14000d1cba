#include "reader/tree_storage.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace cnut {
namespace {

// Small scripts stay within the first chunk; each new one doubles, up to the largest.
constexpr std::size_t kFirstChunk = std::size_t{64} << 10;
constexpr std::size_t kLargestChunk = std::size_t{64} << 20;

std::size_t alignUp(std::size_t offset, std::size_t alignment) {
  return (offset + alignment - 1) & ~(alignment - 1);
}

}  // namespace

void TreeStorage::clear() {
  current_ = 0;
  next_ = chunks_.empty() ? nullptr : chunks_[0].memory.get();
  left_ = chunks_.empty() ? 0 : chunks_[0].size;
}

TreeStorage::Chunk TreeStorage::newChunk(std::size_t size) {
  return Chunk{std::shared_ptr<char>(new char[size], std::default_delete<char[]>()), size};
}

void* TreeStorage::allocate(std::size_t bytes, std::size_t alignment) {
  // Chunks start at the system's strictest alignment, which covers every record; pieces
  // start on the grain, so that `records` need not align.
  alignment = std::max(alignment, kGrain);
  for (;;) {
    if (current_ < chunks_.size()) {
      const Chunk& chunk = chunks_[current_];
      const std::size_t used = static_cast<std::size_t>(next_ - chunk.memory.get());
      const std::size_t start = alignUp(used, alignment);
      if (start <= chunk.size && bytes <= chunk.size - start) {
        const std::size_t end = std::min(alignUp(start + bytes, kGrain), chunk.size);
        next_ = chunk.memory.get() + end;
        left_ = chunk.size - end;
        return chunk.memory.get() + start;
      }
      if (current_ + 1 < chunks_.size()) {
        ++current_;
        next_ = chunks_[current_].memory.get();
        left_ = chunks_[current_].size;
        continue;
      }
    }
    std::size_t size = chunks_.empty() ? kFirstChunk : chunks_.back().size;
    if (!chunks_.empty() && size < kLargestChunk) size *= 2;
    if (bytes > size) {
      if (bytes > SIZE_MAX / 2) throw std::bad_alloc();
      size = alignUp(bytes, kFirstChunk);
    }
    chunks_.push_back(newChunk(size));
    current_ = chunks_.size() - 1;
    next_ = chunks_.back().memory.get();
    left_ = chunks_.back().size;
  }
}

}  // namespace cnut
