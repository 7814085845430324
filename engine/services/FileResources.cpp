/*
 * Serves resources from a folder on disk. The constructor walks the tree once and hands each file
 * to the inherited index; the overrides then turn an indexed relative path into content, a full
 * path or words for a message.
 */
#include "engine/services/FileResources.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

FileResources::FileResources(std::filesystem::path rootDir) : root_(std::move(rootDir)) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(root_, error)) throw ResourceError("resources folder " + root_.string() + " not found");
  for (fs::recursive_directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Editor and system droppings (.DS_Store, .git) are not content.
    if (!name.empty() && name.front() == '.') {
      // Skipping the entry alone would still descend into it, and .git/config has no leading dot
      // to stop it.
      if (it->is_directory(error)) it.disable_recursion_pending();
      continue;
    }
    // Stored relative to the root and with forward slashes on every platform.
    if (it->is_regular_file(error)) addToIndex(it->path().lexically_relative(root_).generic_string());
  }
  // A failed step ends the loop early; throwing keeps a half-filled index from being used.
  if (error) throw ResourceError("resources folder " + root_.string() + " cannot be read: " + error.message());
}

std::string FileResources::read(const std::string& relativePath) const {
  std::ifstream in(root_ / relativePath, std::ios::binary);
  if (!in) throw ResourceError("resource " + relativePath + " cannot be read " + where());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileResources::readHead(const std::string& relativePath, std::size_t count) const {
  std::ifstream in(root_ / relativePath, std::ios::binary);
  std::string head(count, '\0');
  in.read(head.data(), static_cast<std::streamsize>(count));
  // Cuts the buffer to what was read: a short file gives fewer bytes, an unopened one "".
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

std::string FileResources::fileOf(const std::string& relativePath) const { return (root_ / relativePath).string(); }

std::string FileResources::where() const { return "under " + root_.string(); }

}  // namespace engine
