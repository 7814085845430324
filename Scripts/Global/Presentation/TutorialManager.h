#pragma once

// First-time hints. Hint n is row n of the `Tutorial` table, shown on panel n; each is shown once
// per save, and counts as seen the moment it appears, so closing the game while it is up never
// brings it back. Several hints may be up at once; one close button puts them all away.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class TutorialManager : public engine::Behaviour {
 public:
  static inline engine::Ref<TutorialManager> instance;

  // One panel per hint id, in id order, and the text on each.
  std::vector<engine::Ref<engine::GameObject>> tutorialList;
  std::vector<engine::Ref<engine::Text>> textList_TutorialMessage;
  std::string strLanguage;

  void awake() override;

  // Shows hint `tutorialId` unless it was shown before, and marks it shown.
  void SetTutorial(int tutorialId);
  // Shows hint `id` whether or not it was seen.
  void ShowTutorial(int id);
  void Btn_CloseTutorial();
};
