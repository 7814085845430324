// The font check against the real fonts and broken copies of them: a player who meets a missing
// glyph sees a blank in a name, and one whose font file is junk sees no label at all.

#include "apps/window/FontCheck.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apps/window/Fonts.h"
#include "engine/services/FileResources.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using contentcheck::Finding;
using contentcheck::ShownText;

// With no resources given, what Fonts finds can come only from the system. The inner block
// destroys it before TTF_Quit, so no font is closed after the library has shut down.
bool systemFontsInstalled() {
  TTF_Init();
  bool installed = false;
  {
    const Fonts fonts(nullptr);
    installed = fonts.has(Fonts::Face::Regular) && fonts.has(Fonts::Face::Bold) && fonts.has(Fonts::Face::Emoji);
  }
  TTF_Quit();
  return installed;
}

struct FontCase {
  const char* name;
  std::map<std::string, std::string> shipped;  // files under Resources
  std::vector<ShownText> texts;
  std::vector<Finding> expected;  // each message is a part of the finding's
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

// Expected findings are in the order checkFonts reports them: faces first, then texts, with
// regular before bold. In the second case the bold message is checked only up to its first
// character, and the plain Korean row must add nothing. In the junk text font case the label
// yields no finding of its own, because glyphs are not checked once the regular face fails to
// open.
const std::vector<FontCase> kFontCases = {
    {"GameLettersMarkupAndEmojiDraw",
     {},
     {{"CSV/Dialogue:2:dialogue_Ko",
       "<color=#E7E1D2>안녕, 마녀님!</color><br>\n<b>1,000</b> 🐱 ❤️ 👩‍🍳"},
      {"CSV/Inventory:3:name_En", "Moon Lamp (rare) ~ 50% · “cozy” …"}},
     {}},
    {"LetterTheTextFontLacks",
     {},
     {{"CSV/Inventory:3:name_Ko", "ก포션ข"}, {"CSV/Inventory:4:name_Ko", "포션"}},
     {{"CSV/Inventory:3:name_Ko",
       "the text font (NanumSquareRoundR.ttf) has no glyph for \"ก\" (U+0E01), \"ข\" (U+0E02); the label shows a "
       "blank there"},
      {"CSV/Inventory:3:name_Ko", "the bold text font (NanumSquareRoundB.ttf) has no glyph for \"ก\" (U+0E01)"}}},
    {"JunkTextFontShipped",
     {{"Fonts/NanumSquareRoundR.ttf", "<html>404 Not Found</html>"}},
     {{"CSV/Pet:2:name_Ko", "닭"}},
     {{"Fonts/NanumSquareRoundR.ttf", "the text font cannot be opened as a font"}}},
    {"JunkEmojiFontShipped",
     {{"Fonts/NotoColorEmoji.ttf", std::string(4096, '\0')}},
     {},
     {{"Fonts/NotoColorEmoji.ttf", "the emoji font cannot be opened as a font"}}},
};

class FontCheckTest : public ::testing::TestWithParam<FontCase> {
 protected:
  void SetUp() override {
    // The expectations name these fonts and depend on which glyphs they have, so other fonts would
    // give other findings.
    if (!systemFontsInstalled()) {
      GTEST_SKIP() << "NanumSquareRound or Noto Color Emoji is not installed (fonts-nanum, fonts-noto-color-emoji)";
    }
    folder_ = fs::temp_directory_path() / ("moonpurr-font-check-" + std::to_string(::getpid()));
    // A crashed run with the same process id may have left files that would count as shipped
    // fonts.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const auto& [path, bytes] : GetParam().shipped) {
      fs::create_directories((folder_ / path).parent_path());
      // The temporary stream closes at the end of the statement, so the bytes are on disk before
      // the check opens the file.
      std::ofstream(folder_ / path, std::ios::binary) << bytes;
    }
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

std::string described(const std::vector<Finding>& findings) {
  std::ostringstream out;
  for (const Finding& f : findings) out << f.where << ": " << f.message << "\n";
  return out.str();
}

TEST_P(FontCheckTest, GivesItsFindings) {
  const FontCase& c = GetParam();
  engine::FileResources resources(folder_);
  const std::vector<Finding> found = checkFonts(resources, c.texts);
  // Stops the test on a mismatch, since the loop below indexes both lists by the same position.
  ASSERT_EQ(found.size(), c.expected.size()) << described(found);
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].where, c.expected[i].where);
    EXPECT_NE(found[i].message.find(c.expected[i].message), std::string::npos) << described(found);
  }
}

// Case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, FontCheckTest, ::testing::ValuesIn(kFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
