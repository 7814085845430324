#pragma once

// The options window: all sound on or off at once (effects and music), the language after the
// first choice (the scene loads again at once so that every text is rebuilt in it), a note on
// where the game is saved, and the notice or privacy page opened in the browser. Only the two
// pages the game's settings name can be opened.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class OptionManager : public engine::Behaviour {
 public:
  static constexpr int kLanguageText = 2301;
  static constexpr int kSoundText = 2302;
  static constexpr int kPrivacyText = 2303;
  static constexpr int kAboutDataText = 2304;
  static constexpr int kConfirmText = 201;
  // Between the confirmed language and the scene loading again in it.
  static constexpr double kReloadSeconds = 0.3;

  engine::Ref<engine::GameObject> panelOption;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textMenu_Sound;
  engine::Ref<engine::Text> textMenu_Language;
  engine::Ref<engine::Text> textDescription_AboutData;
  engine::Ref<engine::Text> textPrivacy;
  engine::Ref<engine::Text> textSound;
  engine::Ref<engine::Text> textLanguage;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::Image> btn_Sound;
  engine::Ref<engine::GameObject> panelSelectLanguage;
  // One per `Language` row, in order.
  std::vector<engine::Ref<engine::Image>> btnList_Language;
  std::vector<engine::Ref<engine::Text>> textList_Language;
  engine::Ref<engine::GameObject> btn_Confirm;

  std::vector<std::string> strList_Code;
  std::vector<std::string> strList_Description;
  // The setting as the window shows it: 0 on, 1 off.
  int sound = 0;
  int index = 0;
  std::string strLanguage;

  void start() override;

  void Btn_OpenOption();
  void Btn_CloseOption();
  void Btn_Sound();
  void Btn_OpenLanguage();
  void Btn_Language();
  void Btn_Confirm();
  void Btn_CloseLanguage();
  void Btn_OpenPrivacy();

 private:
  void SetOption();
  void ShowSound(bool on);
  // Every language button grey, `chosen` lit.
  void LightLanguage(std::size_t chosen, bool dimOthersImage);
  engine::Sequence ReloadInNewLanguage();
};
