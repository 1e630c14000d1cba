#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace cnut {

// Room for the tables of the prototype trees read one after another: handed out by bumping
// a pointer through large chunks and taken back all at once by `clear`, which keeps the
// chunks for the next tree. A large script has hundreds of thousands of small tables.
class TreeStorage {
 public:
  TreeStorage() = default;
  virtual ~TreeStorage() = default;
  TreeStorage(const TreeStorage&) = delete;
  TreeStorage& operator=(const TreeStorage&) = delete;

  // `count` default-constructed records, never destroyed: only for records that own nothing
  // once their tables are in this storage.
  template <typename T>
  T* construct(std::size_t count) {
    T* records = static_cast<T*>(allocateBytes(count * sizeof(T), alignof(T)));
    for (std::size_t k = 0; k < count; ++k) new (records + k) T();
    return records;
  }

  // Forgets every table handed out; what refers to them must be gone.
  void clear();

 protected:
  struct Chunk {
    std::shared_ptr<char> memory;
    std::size_t size = 0;
  };
  // Memory for a chunk of `size` bytes; systems with huge pages may override this.
  virtual Chunk newChunk(std::size_t size);

 private:
  void* allocateBytes(std::size_t bytes, std::size_t alignment);

  std::vector<Chunk> chunks_;
  std::size_t current_ = 0;  // index of the chunk being filled
  std::size_t used_ = 0;     // bytes used in it
};

}  // namespace cnut
