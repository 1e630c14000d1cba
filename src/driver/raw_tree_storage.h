#pragma once

#include <cstddef>

#include "reader/tree_storage.h"

namespace cnut {

// Room for the tables of the trees read, in chunks of RawMemory: huge pages where the system
// offers them.
class RawTreeStorage : public TreeStorage {
 protected:
  Chunk newChunk(std::size_t size) override;
};

}  // namespace cnut
