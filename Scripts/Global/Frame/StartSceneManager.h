#pragma once

// The fade curtains. `panelSceneIn` is active when a scene opens and fades from black to the
// scene; `panelSceneOut` fades to black before a scene change. Each plays its fade from the
// start every time it is activated, so switching a curtain off and on again replays it: other
// Parts use that as a curtain effect when they switch views inside a scene.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class StartSceneManager : public engine::Behaviour {
 public:
  static inline engine::Ref<StartSceneManager> instance;

  engine::Ref<engine::GameObject> panelSceneIn;
  engine::Ref<engine::GameObject> panelSceneOut;

  void awake() override;
  void start() override;

  // Replays the fade-in.
  void StartSceneOnAndOff();
  // Plays the fade-out from its start.
  void StartSceneOut();
  // Takes the fade-in away (the title keeps the scene dark until its logo has shown).
  void StartSceneOff();
};
