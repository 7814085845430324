#include "engine/services/PngSize.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t readBigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

}  // namespace

std::optional<ImageSize> pngSize(std::string_view head) {
  if (head.size() < kPngSizeHeaderBytes || head.substr(0, 8) != kSignature || head.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t width = readBigEndian(head, 16);
  const std::uint32_t height = readBigEndian(head, 20);
  constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
  if (width == 0 || height == 0 || width > kMax || height > kMax) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::string pngHeader(int width, int height) {
  std::string bytes(kSignature);
  appendBigEndian(bytes, 13);  // IHDR's data length
  bytes += "IHDR";
  appendBigEndian(bytes, static_cast<std::uint32_t>(width));
  appendBigEndian(bytes, static_cast<std::uint32_t>(height));
  return bytes;
}

}  // namespace engine
