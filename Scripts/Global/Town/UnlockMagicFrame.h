#pragma once

// What every place does around its map-unlock magic. While the witch casts, the place's frame
// steps aside behind a curtain: the money display, the main menu and the witch figure hide, the
// banner's glowing frame shows, the input gate holds every touch, and the place's camera gives
// way to the witch's own magic camera. When the show is over it all comes back and the banner
// closes. The places differ only in what they hide of their own and what the magic does.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

void HideFrameForUnlockMagic(const engine::Ref<engine::GameObject>& mainCam);
void ShowFrameAfterUnlockMagic(const engine::Ref<engine::GameObject>& mainCam);
