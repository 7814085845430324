#pragma once

// The shipped content: every file under the resources folder, indexed once when the game starts
// (the folder does not change while it runs). Nothing else in the game opens files.

#include <filesystem>
#include <string>

#include "engine/services/IndexedResources.h"

namespace engine {

class FileResources : public IndexedResources {
 public:
  // Throws ResourceError when `rootDir` is not a folder.
  explicit FileResources(std::filesystem::path rootDir);

 protected:
  std::string read(const std::string& relativePath) const override;
  std::string readHead(const std::string& relativePath, std::size_t count) const override;
  std::string fileOf(const std::string& relativePath) const override;
  std::string where() const override;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
