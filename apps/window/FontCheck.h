#pragma once

// The window's part of --check-content: the fonts it will draw with, found the way the window
// finds them (Resources/Fonts first, then the system's font folders). Each must be there, open as
// a font and draw; and every character of every table text must have a glyph in the font that
// will draw it (the text faces for letters, the emoji font for pictures), or a player sees a
// blank where a letter should be.
//
// It lives with the window because only the window links SDL_ttf; the checker hands it the texts.

#include <vector>

#include "tools/contentcheck/ContentCheck.h"

namespace engine {
class Resources;
}

namespace app {

std::vector<contentcheck::Finding> checkFonts(engine::Resources& resources,
                                              const std::vector<contentcheck::ShownText>& texts);

}  // namespace app
