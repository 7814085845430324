#pragma once

// Shipped content by path under Resources/: tables, scene files, images, sounds. Paths are
// looked up without regard to letter case ("Icon/" and "icon/" find the same file) and may
// leave out the file's extension, as the game writes them ("CSV/Inventory", "UI/btn_Confirm").

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A text resource that is not there; the message names the path.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ImageInfo {
  int width = 0;
  int height = 0;
  // False when no image ships under the path and a placeholder stands in.
  bool found = false;
};

class Resources {
 public:
  virtual ~Resources() = default;
  // The whole text of a resource. Throws ResourceError naming the path when it is missing.
  virtual const std::string& text(std::string_view path) = 0;
  virtual bool exists(std::string_view path) const = 0;
  // The pixel size of an image; a missing image gives a placeholder size and is logged once.
  virtual ImageInfo image(std::string_view path) = 0;
  // The file behind a path, for the front-end's image and sound loaders ("" when none).
  virtual std::string filePath(std::string_view path) const = 0;
};

}  // namespace engine
