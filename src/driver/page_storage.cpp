#include "driver/page_storage.h"

#include "driver/platform.h"

namespace cnut {
namespace {

// `usable`: the room it got, whole huge pages when it got them.
std::shared_ptr<char> pageRoom(std::size_t size, std::size_t& usable) {
  auto memory = std::make_shared<PageBuffer>(size);
  usable = memory->size();
  return std::shared_ptr<char>(memory, memory->get());
}

}  // namespace

// The whole of a huge page is used: the next chunk only comes once it is full.
TreeStorage::Chunk PageTreeStorage::newChunk(std::size_t size) {
  std::size_t usable = 0;
  std::shared_ptr<char> memory = pageRoom(size, usable);
  return Chunk{std::move(memory), usable};
}

std::shared_ptr<char> PageTextBuffer::newRoom(std::size_t size) {
  std::size_t usable = 0;
  return pageRoom(size, usable);
}

}  // namespace cnut
