#include "apps/window/FontCheck.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "apps/window/FontRuns.h"
#include "apps/window/Fonts.h"
#include "apps/window/Markup.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace app {
namespace {

using contentcheck::Finding;

struct FaceFacts {
  Fonts::Face face;
  const char* name;       // as messages call it
  const char* file;       // the file the window looks for
  const char* sample;     // what it must draw
  const char* withoutIt;  // what the player sees when it cannot
};

// The samples: Latin letters and the first Hangul syllable; a cat face.
constexpr FaceFacts kFaces[] = {
    {Fonts::Face::Regular, "the text font", "NanumSquareRoundR.ttf", "Aa\xEA\xB0\x80", "labels show nothing"},
    {Fonts::Face::Bold, "the bold text font", "NanumSquareRoundB.ttf", "Aa\xEA\xB0\x80",
     "bold labels fall back to regular"},
    {Fonts::Face::Emoji, "the emoji font", "NotoColorEmoji.ttf", "\xF0\x9F\x90\xB1", "emoji show nothing"},
};

// Code points that only join or dress the picture before them: the emoji font draws them as
// part of it, never on their own.
bool joinsAPicture(char32_t cp) {
  return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Line feeds, tabs and the like take no glyph; a malformed byte (decoded as U+FFFD) is the
// UTF-8 check's finding, not the font's.
bool needsNoGlyph(char32_t cp) { return cp < 0x20 || cp == 0x7F || cp == 0xFFFD; }

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string described(char32_t cp) {
  std::string glyph;
  appendUtf8(glyph, cp);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  return "\"" + glyph + "\" (" + code + ")";
}

// A font that ships is named as the content names it, wherever the folder is.
std::string fontWhere(const engine::Resources& resources, const Fonts& fonts, const FaceFacts& facts) {
  const std::string shipped = std::string("Fonts/") + facts.file;
  const std::string& source = fonts.source(facts.face);
  return source == resources.filePath(shipped) ? shipped : source;
}

// Whether the face opens and draws its sample; a finding at its file when not.
TTF_Font* openedFace(const engine::Resources& resources, Fonts& fonts, const FaceFacts& facts,
                     std::vector<Finding>& findings) {
  if (!fonts.has(facts.face)) {
    findings.push_back(
        {std::string("Fonts/") + facts.file,
         std::string(facts.name) + " is in neither Resources/Fonts nor the system's font folders; " + facts.withoutIt});
    return nullptr;
  }
  TTF_Font* font = facts.face == Fonts::Face::Emoji ? fonts.emoji() : fonts.text(32, facts.face == Fonts::Face::Bold);
  const std::string source = fontWhere(resources, fonts, facts);
  if (!font) {
    findings.push_back(
        {source, std::string(facts.name) + " cannot be opened as a font (" + TTF_GetError() + "); " + facts.withoutIt});
    return nullptr;
  }
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, facts.sample, SDL_Color{0, 0, 0, 255});
  if (!drawn) {
    findings.push_back(
        {source, std::string(facts.name) + " opens but draws nothing (" + TTF_GetError() + "); " + facts.withoutIt});
    return nullptr;
  }
  SDL_FreeSurface(drawn);
  return font;
}

// Every character of every text against the face that will draw it.
void checkGlyphs(Fonts& fonts, std::map<Fonts::Face, TTF_Font*>& opened,
                 const std::vector<contentcheck::ShownText>& texts, std::vector<Finding>& findings) {
  const MarkupStyle base;
  for (const contentcheck::ShownText& shown : texts) {
    // Per face, the characters it lacks, each named once.
    std::map<Fonts::Face, std::set<char32_t>> missing;
    for (const MarkupSpan& span : parseMarkup(shown.text, base)) {
      for (const FontRun& run : splitFontRuns(span.text, [&](char32_t cp) { return fonts.textHas(cp); })) {
        for (char32_t cp : decodeUtf8(run.text)) {
          if (needsNoGlyph(cp)) continue;
          if (run.emoji) {
            if (joinsAPicture(cp)) continue;
            TTF_Font* emoji = opened[Fonts::Face::Emoji];
            if (emoji && !TTF_GlyphIsProvided32(emoji, cp)) missing[Fonts::Face::Emoji].insert(cp);
            continue;
          }
          for (Fonts::Face face : {Fonts::Face::Regular, Fonts::Face::Bold}) {
            TTF_Font* font = opened[face];
            if (font && !TTF_GlyphIsProvided32(font, cp)) missing[face].insert(cp);
          }
        }
      }
    }
    for (const FaceFacts& facts : kFaces) {
      const auto lacks = missing.find(facts.face);
      if (lacks == missing.end()) continue;
      std::string list;
      for (char32_t cp : lacks->second) list += (list.empty() ? "" : ", ") + described(cp);
      findings.push_back({shown.where, std::string(facts.name) + " (" + fileNameOf(fonts.source(facts.face)) +
                                           ") has no glyph for " + list + "; the label shows a blank there"});
    }
  }
}

}  // namespace

std::vector<Finding> checkFonts(engine::Resources& resources, const std::vector<contentcheck::ShownText>& texts) {
  std::vector<Finding> findings;
  if (TTF_Init() != 0) {
    findings.push_back({"Fonts", std::string("SDL_ttf cannot start, so no font can be checked: ") + TTF_GetError()});
    return findings;
  }
  // What the fonts would log on their own becomes a finding below.
  engine::LogSink previous = engine::setLogSink([](engine::LogLevel, std::string_view) {});
  {
    Fonts fonts(&resources);
    std::map<Fonts::Face, TTF_Font*> opened;
    for (const FaceFacts& facts : kFaces) opened[facts.face] = openedFace(resources, fonts, facts, findings);

    // Without the text font every label is empty, and which letters go to the emoji font would
    // be decided wrongly too: the one finding above says it all.
    if (opened[Fonts::Face::Regular]) checkGlyphs(fonts, opened, texts, findings);
  }
  engine::setLogSink(std::move(previous));
  TTF_Quit();
  return findings;
}

}  // namespace app
