#pragma once

// Resources held in memory, for tests: each file is added with its path as it would lie under
// the resources folder, extension included ("CSV/Inventory.csv"), and found by the same lookup
// as the shipped files.

#include <string>

#include "engine/services/IndexedResources.h"

namespace engine {

class MemoryResources : public IndexedResources {
 public:
  // Throws std::invalid_argument when the path was already added: texts handed out stay as read.
  void add(const std::string& path, std::string contents);
  // A PNG of this pixel size (its header only; nothing here decodes pixels).
  void addImage(const std::string& path, int width, int height);

 protected:
  std::string read(const std::string& relativePath) const override;
  std::string readHead(const std::string& relativePath, std::size_t count) const override;
  std::string fileOf(const std::string&) const override { return {}; }
  std::string where() const override { return "in memory"; }

 private:
  std::unordered_map<std::string, std::string> contents_;
};

}  // namespace engine
