#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace cnut {

// Memory for the tables of one prototype tree: handed out by bumping a pointer through
// large chunks that the system may back with huge pages, and returned all at once.
// A large script builds millions of small tables; on a virtual machine the page faults
// of touching that memory one small page at a time cost more than reading the file.
class Arena final : public std::pmr::memory_resource {
 public:
  Arena() = default;
  ~Arena() override;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  // Kept out of line so that the common bump stays a few instructions.
  void* allocateFromNewChunk(std::size_t bytes, std::size_t alignment);
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }

  struct Chunk {
    void* base;
    std::size_t size;
  };
  std::vector<Chunk> chunks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::size_t nextChunkSize_ = std::size_t{2} << 20;
};

}  // namespace cnut
