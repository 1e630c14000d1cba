#pragma once

#include <cstddef>

#include "reader/tree_storage.h"

namespace cnut {

// Room for the tables of the trees read, in chunks that the system may back with huge pages.
class PageTreeStorage : public TreeStorage {
 protected:
  Chunk newChunk(std::size_t size) override;
};

}  // namespace cnut
