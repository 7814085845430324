#pragma once

// The background music. The first scene's manager becomes the live one and is kept across scene
// changes, so the music plays on without restarting; the copies that later scenes bring remove
// themselves.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Audio.h"

class BgmManager : public engine::Behaviour {
 public:
  static inline engine::Ref<BgmManager> instance;

  engine::Audio* audioControl = nullptr;
  // The looping track.
  std::string musicClip = "music";

  void awake() override;
  void start() override;

  // Music off while "saveSound" is exactly 1; otherwise the track starts again from its beginning.
  // The options call it after switching sound.
  void BGMOnOrOff();
};
