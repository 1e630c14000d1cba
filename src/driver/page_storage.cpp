#include "driver/page_storage.h"

#include <algorithm>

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
  constexpr std::size_t kLargeFrom = std::size_t{1} << 20;
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  return pageRoom(size >= kLargeFrom ? std::max(size, kHugePage) : size);
}

}  // namespace cnut
