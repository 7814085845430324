#pragma once

// Scene changes with the curtain: the fade-out plays, and 0.3 s later the named scene replaces
// this one; the new scene's own fade-in plays on arrival. Every Part changes scene through here,
// except the few that reload a scene at once (the language choice, the daily reset).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

class MySceneManager : public engine::Behaviour {
 public:
  static constexpr double kFadeOutSeconds = 0.3;

  static inline engine::Ref<MySceneManager> instance;

  void awake() override;

  // Nothing guards against a second call during the 0.3 s: the change that finishes first loads
  // its scene.
  void LoadScene(const std::string& sceneName);

  // Buttons in the scenes.
  void GoToWitchRoom();
  void GoToWitchFarm();
  void GoToAlchemyRoom();
  void GoToPubRoom();
  void GoToPub();

 private:
  engine::Sequence FadeOutAndLoad(std::string sceneName);
};
