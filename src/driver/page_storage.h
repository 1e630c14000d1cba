#pragma once

#include <cstddef>
#include <memory>

#include "generator/text_output.h"
#include "reader/tree_storage.h"

namespace cnut {

// Room for the tables of the trees read, in chunks that the system may back with huge pages.
class PageTreeStorage : public TreeStorage {
 protected:
  Chunk newChunk(std::size_t size) override;
};

// Room for generated text, in huge pages where the system has them, so that an area faults
// in once, not page by page.
class PageTextBuffer : public TextBuffer {
 public:
  using TextBuffer::TextBuffer;

 protected:
  std::shared_ptr<char> newRoom(std::size_t size) override;
};

}  // namespace cnut
