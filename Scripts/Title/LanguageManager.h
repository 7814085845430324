#pragma once

// The first scene of the game. On the very first run it writes the new game's starting state
// and, unless the device speaks Korean, lets the player choose a language: one button per
// `Language` row, a confirm button, then the scene reloads in the chosen language. Once a
// language is known the scene only waits behind its black cover and opens the witch's room.
// Quitting before confirming leaves no language, so the next start asks again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class LanguageManager : public engine::Behaviour {
 public:
  static constexpr double kCoverSeconds = 2.0;
  static constexpr double kOpenRoomSeconds = 1.0;
  static constexpr double kReloadSeconds = 2.0;

  engine::Ref<engine::GameObject> panelSelectLanguage;
  // One button and label per `Language` row, in table order.
  std::vector<engine::Ref<engine::Button>> btnList;
  std::vector<engine::Ref<engine::Text>> textList;
  engine::Ref<engine::GameObject> btnOk;
  engine::Ref<engine::GameObject> panelBlack;

  std::vector<std::string> strList_Code;
  std::vector<std::string> strList_Description;
  // The chosen row.
  int index = 0;

  void awake() override;

  void Btn_Language();
  void BtnOK();

 private:
  void SaveDafaultSetting();
  void ShowChooser();
  void SetLanguageSaved();
  void ShowChoice();
  engine::Sequence OpenWitchRoom();
  engine::Sequence ReloadInLanguage();
};
