#pragma once

// The store's rows and buy window preview the cat animation that comes with a piece. The preview
// window is the cat editor's (`CatAnimationPopUp`), which the home scene's work brings; until it
// is in the game the store asks here, and nothing opens.

#include <string>

void ShowCatAnimationPreview(const std::string& animation);
