#pragma once

// Where image sizes come from when no image ships under a path: an art manifest can list the
// pixel size of every picture the artists will deliver, so sprites get their real bounds before
// the art is in the build.

#include <optional>
#include <string_view>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
};

class ImageSizeSource {
 public:
  virtual ~ImageSizeSource() = default;
  // `key` is the image's resourceKey (lowercase, no extension: "icon/inventory/i_fish").
  virtual std::optional<ImageSize> sizeOf(std::string_view key) const = 0;
};

// Sprites whose image is missing and unknown to any manifest are drawn this size.
inline constexpr ImageSize kPlaceholderImageSize{100, 100};

}  // namespace engine
