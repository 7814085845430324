/*
 * Keeps each added file's bytes in a map under its exact path and enters that path in the index
 * used for lookups.
 */
#include "engine/services/MemoryResources.h"

#include <stdexcept>

#include "engine/services/PngSize.h"

namespace engine {

void MemoryResources::add(const std::string& path, std::string contents) {
  if (isIndexed(path)) throw std::invalid_argument("resource " + path + " was already added");
  contents_.emplace(path, std::move(contents));
  addToIndex(path);
}

void MemoryResources::addImage(const std::string& path, int width, int height) { add(path, pngHeader(width, height)); }

// The path must be spelled as it was added, letter case included; at throws std::out_of_range
// otherwise.
std::string MemoryResources::read(const std::string& relativePath) const { return contents_.at(relativePath); }

std::string MemoryResources::readHead(const std::string& relativePath, std::size_t count) const {
  return contents_.at(relativePath).substr(0, count);
}

}  // namespace engine
