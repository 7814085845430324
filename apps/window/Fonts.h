#pragma once

// The window's fonts: NanumSquareRound (regular and bold) for Korean and Latin text, and Noto
// Color Emoji for emoji. Each is looked up by file name, first in the game's own Resources/Fonts
// (where a phone build ships them), then in the usual font folders of the desktop. A font that
// cannot be found is reported once; text then goes without it (no emoji, or no text at all),
// and the game plays on.
//
// The colour emoji font is a bitmap font with one size (109): it is always opened at that size
// and callers scale what it draws.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class Resources;
}  // namespace engine

namespace app {

inline constexpr int kEmojiFontSize = 109;

class Fonts {
 public:
  enum class Face { Regular, Bold, Emoji };

  // `resources` may be null (no game folder to look in). TTF must be initialised.
  explicit Fonts(const engine::Resources* resources);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  // The text font at a pixel size with an outline of `outline` pixels (0: none); null when
  // the face is missing. Fonts stay valid until the next trim().
  TTF_Font* text(int pixelSize, bool bold, int outline = 0);
  TTF_Font* emoji();
  // Whether the regular face has a glyph for the code point.
  bool textHas(char32_t cp);

  bool has(Face face) const { return !data_[static_cast<int>(face)].empty(); }
  // The file a face was read from ("" when missing).
  const std::string& source(Face face) const { return sources_[static_cast<int>(face)]; }

  // Closes the opened sizes once many have piled up (labels drawn at several window sizes); the
  // files stay in memory. Call between frames: fonts handed out before are closed.
  void trim();

  // Where the desktop keeps fonts, most personal first.
  static std::vector<std::string> systemFontFolders();

 private:
  struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

  TTF_Font* open(Face face, int pixelSize, int outline);

  std::string data_[3];
  std::string sources_[3];
  std::map<std::tuple<int, int, int>, FontPtr> open_;
  std::map<char32_t, bool> textGlyphs_;
};

}  // namespace app
