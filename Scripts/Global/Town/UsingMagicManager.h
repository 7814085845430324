#pragma once

// The banner of the map-unlock magic: when a place opens for the first time, a frame glows
// around the screen while the witch casts, and a banner names what was unlocked, with the cat's
// and the success sounds.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class UsingMagicManager : public engine::Behaviour {
 public:
  static inline engine::Ref<UsingMagicManager> instance;

  engine::Ref<engine::GameObject> imageEffectFrame;
  engine::Ref<engine::GameObject> panelUsingMagic;
  engine::Ref<engine::Text> textTitle;
  // The code of the last banner shown.
  std::string strUsingMagicCode;
  std::string strLanguage;

  void awake() override;
  void start() override;

  void ShowEffectFrame();
  // The banner of magic `code` ("AlchemyRoom", "Crops01", ...), titled from `UsingMagicMessage`.
  // A code the table lacks keeps the previous title.
  void OpenUsingMagic(const std::string& code);
  void CloseUsingMagic();
};
