#include "driver/page_storage.h"

#include "driver/platform.h"

namespace cnut {
namespace {

std::shared_ptr<char> pageRoom(std::size_t size) {
  auto memory = std::make_shared<PageBuffer>(size);
  return std::shared_ptr<char>(memory, memory->get());
}

}  // namespace

TreeStorage::Chunk PageTreeStorage::newChunk(std::size_t size) {
  return Chunk{pageRoom(size), size};
}

std::shared_ptr<char> PageTextBuffer::newRoom(std::size_t size) {
  return pageRoom(size);
}

}  // namespace cnut
