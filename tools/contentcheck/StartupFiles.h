#pragma once

// The files besides the tables and scenes that the game reads before its first frame: the
// build's settings and the stand-in art's manifest (either one broken, and the game does not
// start), and every picture that ships (a damaged one shows as an empty box, or stops the window
// when its header asks for gigabytes). Each is read the way the game reads it.

#include "engine/services/IndexedResources.h"
#include "tools/contentcheck/Content.h"

namespace contentcheck {

// Findings name the file and the key at fault: "settings.json: key "noticeLink" is missing".
void checkSettings(engine::Resources& resources, Report& report);
// Findings name the file and the entry: "Art/manifest.json: images[3] ("UI/btn_*"): ...".
void checkArtManifest(engine::Resources& resources, Report& report);
// Every PNG's signature and header, and its size (each side 1 to 8192); a picture in another
// format never shows, since the game loads PNG only.
void checkImages(const engine::IndexedResources& resources, Report& report);

}  // namespace contentcheck
