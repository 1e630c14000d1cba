#include "driver/page_storage.h"

#include <memory>

#include "driver/platform.h"

namespace cnut {

// The whole of a huge page is used: the next chunk only comes once it is full.
TreeStorage::Chunk PageTreeStorage::newChunk(std::size_t size) {
  auto memory = std::make_shared<PageBuffer>(size);
  const std::size_t usable = memory->size();
  return Chunk{std::shared_ptr<char>(memory, memory->get()), usable};
}

}  // namespace cnut
