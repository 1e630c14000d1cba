#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace cnut {

// Room for the tables of the prototype trees read one after another: handed out by bumping
// a pointer through large chunks and taken back all at once by `clear`, which keeps the
// chunks for the next tree. A large script has hundreds of thousands of small tables.
// Giving room back is a no-op, so tables may be destroyed as usual.
class TreeStorage : public std::pmr::memory_resource {
 public:
  TreeStorage() = default;
  TreeStorage(const TreeStorage&) = delete;
  TreeStorage& operator=(const TreeStorage&) = delete;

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
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }

  std::vector<Chunk> chunks_;
  std::size_t current_ = 0;  // index of the chunk being filled
  std::size_t used_ = 0;     // bytes used in it
};

}  // namespace cnut
