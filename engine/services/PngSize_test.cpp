// A picture the window cannot load shows as an empty box, or stops the window when its header
// asks for gigabytes; the checker reads the same header bytes to name such a file first.

#include "engine/services/PngSize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Headers written by zlib's CRC, so the checksum here is not only the one this file computes.
const std::string kRgba64x48(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x40\x00\x00\x00\x30\x08\x06\x00\x00\x00"
    "\xA1\x4B\x7C\x1F",
    33);
const std::string kDepth3Rgb(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x10\x00\x00\x00\x10\x03\x02\x00\x00\x00"
    "\xE7\x41\x59\x27",
    33);
const std::string kInterlace2(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x10\x00\x00\x00\x10\x08\x02\x00\x00\x02"
    "\x7E\x9F\x09\x1A",
    33);

std::string withByte(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

TEST(PngHeader, IsTheHeaderAnImageToolWrites) { EXPECT_EQ(pngHeader(64, 48), kRgba64x48); }

struct HeaderCase {
  const char* name;
  std::string head;
  std::string problem;  // part of the message; "" for a sound header
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

const std::vector<HeaderCase> kHeaderCases = {
    {"Sound", kRgba64x48, ""},
    {"LargestSide", pngHeader(8192, 1), ""},
    {"Jpeg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20),
     "does not start with the PNG signature"},
    {"Empty", "", "ends inside the PNG signature"},
    {"CutInTheHeader", kRgba64x48.substr(0, 20), "ends after 20 bytes"},
    {"FirstChunkNotTheHeader", withByte(kRgba64x48, 12, 'i'), "does not begin with its IHDR"},
    {"DamagedChecksum", withByte(kRgba64x48, 32, '\x00'), "checksum does not match"},
    {"DamagedSize", withByte(kRgba64x48, 19, '\x41'), "checksum does not match"},
    {"HugeSides", pngHeader(100000, 60000), "claims 100000 x 60000 pixels; each side must be 1 to 8192"},
    {"ZeroWidth", pngHeader(0, 10), "claims 0 x 10 pixels"},
    {"NoSuchPixelFormat", kDepth3Rgb, "bit depth 3 with colour type 2"},
    {"UnknownInterlace", kInterlace2, "unknown compression, filter or interlace"},
};

class PngHeaderProblem : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PngHeaderProblem, NamesWhatIsWrong) {
  const HeaderCase& c = GetParam();
  const std::string problem = pngHeaderProblem(c.head);
  if (c.problem.empty()) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PngHeaderProblem, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A sprite whose picture claims a size the window never draws gets the placeholder's bounds, not
// bounds the size of a town.
TEST(PngSize, ReadsSaneSidesOnly) {
  ASSERT_TRUE(pngSize(kRgba64x48).has_value());
  EXPECT_EQ(pngSize(kRgba64x48)->width, 64);
  EXPECT_EQ(pngSize(kRgba64x48)->height, 48);
  EXPECT_TRUE(pngSize(pngHeader(8192, 8192)).has_value());
  EXPECT_FALSE(pngSize(pngHeader(8193, 16)).has_value());
  EXPECT_FALSE(pngSize(pngHeader(16, 0)).has_value());
}

}  // namespace
}  // namespace engine
