#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

  // Forgets every table handed out; what refers to them must be gone.
  void clear();

  // Room for `count` records of a type whose alignment is at most 8, as every record of a
  // tree is: the reader's common case, inline. Nothing for no records.
  template <typename T>
  T* records(std::size_t count) {
    static_assert(alignof(T) <= kGrain);
    if (count == 0) return nullptr;
    if (count <= left_ / sizeof(T)) {
      // The next piece starts on the grain too; on 32-bit hosts some records are not a
      // multiple of it.
      const std::size_t size = std::min(roundToGrain(count * sizeof(T)), left_);
      T* const at = reinterpret_cast<T*>(next_);
      next_ += size;
      left_ -= size;
      return at;
    }
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(allocate(count * sizeof(T), kGrain));
  }

  // Room for `bytes` bytes on a multiple of `alignment`, a power of two no larger than the
  // system's strictest. Throws std::bad_alloc when there is no memory.
  void* allocate(std::size_t bytes, std::size_t alignment);

 protected:
  struct Chunk {
    std::shared_ptr<char> memory;
    std::size_t size = 0;
  };
  // Memory for a chunk of `size` bytes; systems with huge pages may override this.
  virtual Chunk newChunk(std::size_t size);

 private:
  // Every piece handed out starts on a multiple of this.
  static constexpr std::size_t kGrain = 8;
  static std::size_t roundToGrain(std::size_t size) { return (size + kGrain - 1) & ~(kGrain - 1); }

  std::vector<Chunk> chunks_;
  std::size_t current_ = 0;  // index of the chunk being filled
  char* next_ = nullptr;     // its first free byte
  std::size_t left_ = 0;     // and how many follow
};

}  // namespace cnut
