#pragma once

// The pixel size of a PNG from its first bytes (the signature and the IHDR chunk), so sprites
// know their bounds without decoding any picture.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ImageSizeSource.h"

namespace engine {

// Bytes needed: 8 of signature, then the IHDR chunk's length, type, width and height.
inline constexpr std::size_t kPngSizeHeaderBytes = 24;

// Nothing when the bytes are not the start of a PNG or give a zero or oversized dimension.
std::optional<ImageSize> pngSize(std::string_view head);
// The first bytes of a PNG of this size (enough for pngSize; no pixels).
std::string pngHeader(int width, int height);

}  // namespace engine
