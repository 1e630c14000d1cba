#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "reader/function_prototype.h"
#include "reader/prototype_reader.h"
#include "reader/tree_storage.h"
#include "support/closure_encoder.h"
#include "support/prototype_description.h"

namespace cnut::testing {

// A tree read from `bytes` with the storage its tables live in kept beside it, so that it
// can be returned and kept like a value; used as the optional tree the reader returns.
class StoredTree {
 public:
  StoredTree() = default;
  // The tree refers to `bytes`, which must outlive it.
  explicit StoredTree(std::string_view bytes)
      : storage_(std::make_unique<TreeStorage>()), root_(readClosureFile(bytes, *storage_)) {}
  // The tree with its own copy of the bytes it refers to.
  static StoredTree ofCopy(std::string bytes) {
    auto kept = std::make_unique<const std::string>(std::move(bytes));
    StoredTree tree(*kept);
    tree.bytes_ = std::move(kept);
    return tree;
  }

  bool has_value() const { return root_.has_value(); }
  explicit operator bool() const { return has_value(); }
  FunctionPrototype& operator*() { return *root_; }
  const FunctionPrototype& operator*() const { return *root_; }
  FunctionPrototype* operator->() { return &*root_; }
  const FunctionPrototype* operator->() const { return &*root_; }

  friend bool operator==(const StoredTree& tree, std::nullopt_t) { return !tree.has_value(); }
  friend bool operator!=(const StoredTree& tree, std::nullopt_t) { return tree.has_value(); }

 private:
  std::unique_ptr<const std::string> bytes_;
  std::unique_ptr<TreeStorage> storage_;  // before the tree, which refers to it
  std::optional<FunctionPrototype> root_;
};

// The tree the program's reader makes of `description`, written at `widths`. A description
// the reader refuses is a fault of the test, and throws.
inline StoredTree treeOf(const PrototypeDescription& description, Widths widths) {
  StoredTree tree = StoredTree::ofCopy(encodeClosureFile(description, widths));
  if (!tree) throw std::invalid_argument("the reader refuses the described prototype");
  return tree;
}

inline StoredTree treeOf(const PrototypeDescription& description) {
  return treeOf(description, widthsFor(description));
}

}  // namespace cnut::testing
