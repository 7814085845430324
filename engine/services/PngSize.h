#pragma once

// The pixel size of a PNG from its first bytes (the signature and the IHDR chunk), so sprites
// know their bounds without decoding any picture, and what is wrong with a PNG's header, so the
// content checker can name a picture the window would refuse before a player meets it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ImageSizeSource.h"

namespace engine {

// Bytes needed: 8 of signature, then the IHDR chunk's length, type, width and height.
inline constexpr std::size_t kPngSizeHeaderBytes = 24;
// The whole IHDR chunk with its checksum, for pngHeaderProblem.
inline constexpr std::size_t kPngHeaderBytes = 33;
// The longest side the game draws: a texture past it fails on phones, and a header claiming
// more is damage, not art.
inline constexpr int kMaxImageSide = 8192;

// Nothing when the bytes are not the start of a PNG or give a dimension of 0 or over kMaxImageSide.
std::optional<ImageSize> pngSize(std::string_view head);
// What keeps the first kPngHeaderBytes of a file from being a PNG the window can load (a wrong
// signature, a damaged or cut header, an impossible size or pixel format), or "" when nothing.
std::string pngHeaderProblem(std::string_view head);
// The first bytes of an 8-bit RGBA PNG of this size: its whole header, no pixels.
std::string pngHeader(int width, int height);

}  // namespace engine
