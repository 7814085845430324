/*
 * Reads, checks and writes the first 33 bytes of a PNG: signature, chunk length, type, 13 bytes of
 * data and checksum. pngSize is the quick path and looks only at the first 24 bytes, while
 * pngHeaderProblem goes through the whole header and returns the first problem it meets. pngHeader
 * builds the same layout, using the same CRC and big-endian helpers as the checks.
 */
#include "engine/services/PngSize.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::uint32_t kIhdrLength = 13;

std::uint32_t readBigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended, which would
  // set all the higher bits of the result.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

// The CRC-32 every PNG chunk ends with, over its type and data.
std::uint32_t crc32(std::string_view bytes) {
  // Built once, on the first call: entry n is the CRC effect of one byte, worked out bit by bit,
  // so the loop below takes a byte per step.
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = kTable[(c ^ static_cast<unsigned char>(b)) & 0xff] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool sideFits(std::uint32_t side) { return side >= 1 && side <= static_cast<std::uint32_t>(kMaxImageSide); }

// The bit depths each colour type allows.
bool validFormat(unsigned depth, unsigned colourType) {
  switch (colourType) {
    case 0:  // grey
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:  // palette
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:  // RGB
    case 4:  // grey and alpha
    case 6:  // RGBA
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

}  // namespace

std::optional<ImageSize> pngSize(std::string_view head) {
  // The size test must stay first, as the later reads reach up to byte 23.
  if (head.size() < kPngSizeHeaderBytes || head.substr(0, 8) != kSignature || head.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t width = readBigEndian(head, 16);
  const std::uint32_t height = readBigEndian(head, 20);
  // Checked while unsigned, so a huge value cannot turn negative in the casts below.
  if (!sideFits(width) || !sideFits(height)) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::string pngHeaderProblem(std::string_view head) {
  if (!head.starts_with(kSignature)) {
    // A file shorter than 8 bytes that matches so far, an empty one included, counts as cut off
    // rather than as another format.
    return head.size() < kSignature.size() && kSignature.starts_with(head)
               ? "the file ends inside the PNG signature"
               : "not a PNG: the file does not start with the PNG signature";
  }
  if (head.size() < kPngHeaderBytes) {
    return "the file ends after " + std::to_string(head.size()) + " bytes, inside the PNG header";
  }
  if (head.substr(12, 4) != "IHDR" || readBigEndian(head, 8) != kIhdrLength) {
    return "the PNG does not begin with its IHDR header chunk";
  }
  // Covers type and data, bytes 12 to 28, against the value stored at 29. It runs before the size
  // test so that a damaged width is reported as damage, not as an odd size.
  if (crc32(head.substr(12, 4 + kIhdrLength)) != readBigEndian(head, 29)) {
    return "the PNG header's checksum does not match: the file is damaged";
  }
  const std::uint32_t width = readBigEndian(head, 16);
  const std::uint32_t height = readBigEndian(head, 20);
  if (!sideFits(width) || !sideFits(height)) {
    return "the PNG header claims " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; each side must be 1 to " + std::to_string(kMaxImageSide);
  }
  const auto byteAt = [&head](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(head[at])); };
  if (!validFormat(byteAt(24), byteAt(25))) {
    return "the PNG header gives bit depth " + std::to_string(byteAt(24)) + " with colour type " +
           std::to_string(byteAt(25)) + ", which is no PNG pixel format";
  }
  // Interlace may be 0 or 1; compression and filter have only method 0.
  if (byteAt(26) != 0 || byteAt(27) != 0 || byteAt(28) > 1) {
    return "the PNG header names an unknown compression, filter or interlace method";
  }
  return {};
}

// The sides are written unchecked, so headers with impossible sizes can be built too.
std::string pngHeader(int width, int height) {
  std::string chunk = "IHDR";
  appendBigEndian(chunk, static_cast<std::uint32_t>(width));
  appendBigEndian(chunk, static_cast<std::uint32_t>(height));
  // The explicit length keeps the zero bytes, at the first of which a plain literal would end.
  chunk += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits a channel, RGBA, the standard methods
  std::string bytes(kSignature);
  appendBigEndian(bytes, kIhdrLength);
  bytes += chunk;
  // The CRC leaves out the length field, which is why the chunk is assembled separately.
  appendBigEndian(bytes, crc32(chunk));
  return bytes;
}

}  // namespace engine
