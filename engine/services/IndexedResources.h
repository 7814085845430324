#pragma once

// The lookup shared by the real and the in-memory resources: every file is indexed under its
// lowercased path with and without its extension; a lookup tries the name with the extension
// first, then without. Two files that answer the same lookup (Icon/a.png and icon/A.png, or
// UI/x.png and UI/x.json asked for as "UI/x") make that lookup ambiguous, which is reported
// rather than settled by picking one.
//
// Texts are read once and kept; images are measured once, and a missing image is logged once.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/services/ImageSizeSource.h"
#include "engine/services/Resources.h"

namespace engine {

class IndexedResources : public Resources {
 public:
  // The text stays valid and unchanged for the life of this object.
  const std::string& text(std::string_view path) override;
  bool exists(std::string_view path) const override;
  // From the PNG's header when the image ships; otherwise the size source's size, else
  // kPlaceholderImageSize. An image neither shipped nor known to the size source is logged, once per path.
  ImageInfo image(std::string_view path) override;
  std::string filePath(std::string_view path) const override;

  // Sizes of images that do not ship yet (an art manifest). Not owned; may be null.
  void setImageSizeSource(const ImageSizeSource* source) { sizeSource_ = source; }

  // Every file as written under the resources folder, in name order, and the first bytes of
  // one: the content checker looks at each picture that ships, named by the game or not.
  std::vector<std::string> files() const;
  std::string head(const std::string& file, std::size_t count) const { return readHead(file, count); }

 protected:
  // Makes a file findable; `relativePath` is its path under the resources folder as written.
  void addToIndex(const std::string& relativePath);
  bool isIndexed(const std::string& relativePath) const { return files_.contains(relativePath); }

  // The whole content of an indexed file; throws ResourceError when it cannot be read.
  virtual std::string read(const std::string& relativePath) const = 0;
  // Its first `count` bytes (fewer when the file is shorter); "" when it cannot be read.
  virtual std::string readHead(const std::string& relativePath, std::size_t count) const = 0;
  // The file a front-end loader opens; "" when there is none.
  virtual std::string fileOf(const std::string& relativePath) const = 0;
  // Where the files live, for messages ("under /game/Resources").
  virtual std::string where() const = 0;

 private:
  // The files one lookup matched: none, one, or several (ambiguous).
  const std::vector<std::string>* matches(std::string_view path) const;
  const std::string* resolve(std::string_view path) const;
  ImageInfo measure(std::string_view path);

  std::unordered_set<std::string> files_;
  std::unordered_map<std::string, std::vector<std::string>> byName_;  // lowercasePath -> files
  std::unordered_map<std::string, std::vector<std::string>> byKey_;   // resourceKey -> files
  std::unordered_map<std::string, std::string> texts_;                // file -> content
  std::unordered_map<std::string, ImageInfo> images_;                 // resourceKey -> size
  const ImageSizeSource* sizeSource_ = nullptr;
};

}  // namespace engine
