#include "reader/tree_storage.h"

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
  used_ = 0;
}

TreeStorage::Chunk TreeStorage::newChunk(std::size_t size) {
  return Chunk{std::shared_ptr<char>(new char[size], std::default_delete<char[]>()), size};
}

void* TreeStorage::do_allocate(std::size_t bytes, std::size_t alignment) {
  // Chunks start at the system's strictest alignment, which covers every record.
  for (;;) {
    if (current_ < chunks_.size()) {
      const std::size_t start = alignUp(used_, alignment);
      Chunk& chunk = chunks_[current_];
      if (start <= chunk.size && bytes <= chunk.size - start) {
        used_ = start + bytes;
        return chunk.memory.get() + start;
      }
      if (current_ + 1 < chunks_.size()) {
        ++current_;
        used_ = 0;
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
    used_ = 0;
  }
}

}  // namespace cnut
