#pragma once

// The message popup every Part uses for short notices. A notice can also send the player on:
// the forest and the mine write their own scene's name into `strBeforeScene` and open a notice
// that reloads it once closed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class SystemMessage : public engine::Behaviour {
 public:
  static constexpr int kOpenLevelText = 101;
  static constexpr double kReloadDelaySeconds = 1.0;

  static inline engine::Ref<SystemMessage> instance;
  // The scene that closing a moving notice reloads.
  static inline std::string strBeforeScene;

  engine::Ref<engine::GameObject> panelSystemMessage;
  engine::Ref<engine::Text> textSystemMessage;
  // Whether closing the notice reloads `strBeforeScene`.
  bool moveHome = false;

  void awake() override;
  void start() override;

  // Shows system text `id`; with `moveScene`, closing it reloads `strBeforeScene`.
  void OpenSystemMessage(int id, bool moveScene);
  // Names a place (`title`, itself a system text) and the level (`addMessage`) at which it opens.
  // Whether closing it moves on stays as the last notice left it. Taken by value: callers pass
  // the place's name straight from `SystemTextManager::stringSystemMessage`, which the look-up of
  // the notice's last line overwrites.
  void OpenSystemMessage_OpenLevel(std::string title, std::string addMessage);
  // The popup's close button. A moving notice stays up while the scene changes behind the curtain.
  void CloseSystemMessage();

 private:
  engine::Sequence ReloadBeforeScene();
};
