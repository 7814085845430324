/*
 * Reads the three font files into memory in the constructor and opens them at the sizes asked for
 * later. For a face, the first candidate path that yields bytes wins. text() and emoji() go
 * through open(), which keeps an opened font under its face, size and outline and hands out the
 * same pointer again. trim() may drop the opened fonts but leaves the bytes, so a later call can
 * open them anew.
 */
#include "apps/window/Fonts.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace app {
namespace {

// In the order of Fonts::Face, since one index picks the name here and the entry in data_ and
// sources_.
constexpr const char* kFileNames[3] = {"NanumSquareRoundR.ttf", "NanumSquareRoundB.ttf", "NotoColorEmoji.ttf"};

// Where distributions put these families under a font folder.
constexpr const char* kSubfolders[] = {"",      "truetype/nanum/", "truetype/noto/",          "nanum/",
                                       "noto/", "naver-nanum/",    "google-noto-emoji/",      "noto-emoji/",
                                       "TTF/",  "truetype/",       "google-noto-color-emoji/"};

// The whole file through SDL's file access, which also reads a phone build's packaged assets.
std::string readAll(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return {};
  std::string data;
  const Sint64 size = SDL_RWsize(rw);
  if (size > 0) {
    data.resize(static_cast<std::size_t>(size));
    // A short read is thrown away whole, so a truncated font counts as missing and the constructor
    // tries the next path.
    if (SDL_RWread(rw, data.data(), 1, data.size()) != data.size()) data.clear();
  }
  SDL_RWclose(rw);
  return data;
}

}  // namespace

std::vector<std::string> Fonts::systemFontFolders() {
  std::vector<std::string> folders;
  const char* xdg = SDL_getenv("XDG_DATA_HOME");
  const char* home = SDL_getenv("HOME");
  // An unset, empty or relative value is skipped.
  if (xdg && xdg[0] == '/') folders.push_back(std::string(xdg) + "/fonts/");
  if (home && home[0] == '/') {
    folders.push_back(std::string(home) + "/.local/share/fonts/");
    folders.push_back(std::string(home) + "/.fonts/");
  }
  folders.emplace_back("/usr/local/share/fonts/");
  folders.emplace_back("/usr/share/fonts/");
  return folders;
}

Fonts::Fonts(const engine::Resources* resources) {
  const std::vector<std::string> folders = systemFontFolders();
  for (int face = 0; face < 3; ++face) {
    std::vector<std::string> candidates;
    if (resources) {
      const std::string shipped = resources->filePath(std::string("Fonts/") + kFileNames[face]);
      if (!shipped.empty()) candidates.push_back(shipped);
    }
    for (const std::string& folder : folders) {
      // Folders end in a slash and so do the non-empty subfolders, so plain joining works:
      // "/usr/share/fonts/" + "nanum/" + the file name.
      for (const char* sub : kSubfolders) candidates.push_back(folder + sub + kFileNames[face]);
    }
    for (const std::string& path : candidates) {
      std::string bytes = readAll(path);
      if (bytes.empty()) continue;
      data_[face] = std::move(bytes);
      sources_[face] = path;
      break;
    }
    if (data_[face].empty()) {
      engine::logWarning(std::string("font ") + kFileNames[face] +
                         " not found in Resources/Fonts or the font folders; " +
                         (face == 2 ? "emoji will not show" : "labels in it will not show"));
    }
  }
}

Fonts::~Fonts() = default;

void Fonts::trim() {
  // Each size holds its own glyph cache; a few dozen cover every label of a scene.
  constexpr std::size_t kMostOpen = 48;
  // The 49th open font triggers it, and all go at once. textGlyphs_ can stay, as it holds answers
  // and no font pointers.
  if (open_.size() > kMostOpen) open_.clear();
}

TTF_Font* Fonts::open(Face face, int pixelSize, int outline) {
  // The outline is part of the key because it is set on the font itself: one size with and without
  // outline needs two fonts.
  const auto key = std::make_tuple(static_cast<int>(face), pixelSize, outline);
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  const std::string& bytes = data_[static_cast<int>(face)];
  if (bytes.empty()) return nullptr;
  // The stream reads from data_ without copying, so those bytes must not change while a font is
  // open. open_ is declared after data_ and is therefore destroyed first.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to SDL_ttf, which closes it with the font.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    engine::logWarning(std::string("font ") + sources_[static_cast<int>(face)] +
                       " cannot be opened: " + TTF_GetError());
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(font, outline);
  // Rounded letters on a phone read best with light hinting; full hinting makes them square.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return open_.emplace(key, FontPtr(font)).first->second.get();
}

TTF_Font* Fonts::text(int pixelSize, bool bold, int outline) {
  if (pixelSize < 1) pixelSize = 1;
  const Face face = bold && has(Face::Bold) ? Face::Bold : Face::Regular;
  return open(face, pixelSize, outline);
}

TTF_Font* Fonts::emoji() { return open(Face::Emoji, kEmojiFontSize, 0); }

bool Fonts::textHas(char32_t cp) {
  if (auto it = textGlyphs_.find(cp); it != textGlyphs_.end()) return it->second;
  // Size does not affect which glyphs a font has, so one fixed size answers for all.
  TTF_Font* font = text(32, false);
  const bool has = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
  textGlyphs_.emplace(cp, has);
  return has;
}

}  // namespace app
