#include "driver/raw_tree_storage.h"

#include <memory>

#include "driver/platform.h"

namespace cnut {

// All the memory got is used, a huge page rounded up included: the next chunk only comes once
// it is full.
TreeStorage::Chunk RawTreeStorage::newChunk(std::size_t size) {
  auto memory = std::make_shared<RawMemory>(size);
  const std::size_t usable = memory->size();
  return Chunk{std::shared_ptr<char>(memory, memory->get()), usable};
}

}  // namespace cnut
