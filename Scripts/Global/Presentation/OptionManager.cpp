/*
 * Runs the option window and the language picker inside it. Opening the window calls SetOption,
 * which loads the state the other handlers use: the language rows, the current language and the
 * sound setting. A sound tap is saved at once and passed on to the music. A language tap only
 * records index; Btn_Confirm saves the choice and reloads the scene after a short wait. Row
 * positions tie everything together: codes, descriptions, texts and buttons share one index.
 */
#include "Scripts/Global/Presentation/OptionManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/GameSettings.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/BgmManager.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Device.h"
#include "engine/services/Store.h"
#include "engine/ui/ButtonEvents.h"

namespace {

std::string grey(const std::string& words) { return "<color=#777777>" + words + "</color>"; }
std::string light(const std::string& words) { return "<color=#EEEEEE>" + words + "</color>"; }

}  // namespace

void OptionManager::start() {
  setActive(panelOption, false);
  setActive(panelSelectLanguage, false);
}

void OptionManager::Btn_OpenOption() {
  setActive(panelOption, true);
  UITouch::boolUIOn = true;
  SetOption();
}

void OptionManager::SetOption() {
  // GetBtnName returns nothing and leaves its result in the static strBtnName, so the title is
  // read straight after. With no menu in the scene, the title is whatever label was found last.
  if (auto* menu = MenuManager::instance.get()) menu->GetBtnName("Option");
  setText(textTitle, MenuManager::strBtnName);
  setText(textMenu_Sound, systemText(kSoundText));
  setText(textMenu_Language, systemText(kLanguageText));
  setText(textDescription_AboutData, systemText(kAboutDataText));
  setText(textPrivacy, systemText(kPrivacyText));
  setText(textConfirm, systemText(kConfirmText));

  // SetOption runs on every opening; without clearing, the rows would be appended again each time.
  strList_Code.clear();
  strList_Description.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Language")) {
    strList_Code.push_back(row["code"].asString());
    strList_Description.push_back(row["description"].asString());
  }
  strLanguage = SavedLanguage();
  for (std::size_t i = 0; i < strList_Code.size(); ++i) {
    // A saved code that matches no row leaves the text as it was.
    if (strList_Code[i] == strLanguage) setText(textLanguage, strList_Description[i]);
  }
  // A value neither on nor off reads as on, as the effects and the music read it.
  sound = SavedFlag(savekey::Sound);
  // The setting is stored inverted: 0 is on and 1 is off.
  ShowSound(sound == 0);
  for (std::size_t i = 0; i < btnList_Language.size(); ++i) {
    // The tag carries the button's position, which Btn_Language reads back to find the row: the
    // third button gets "2" and stands for row 2.
    if (btnList_Language[i]) btnList_Language[i]->gameObject().setTag(std::to_string(i));
  }
}

// Changes only the look; saving the setting is left to Btn_Sound.
void OptionManager::ShowSound(bool on) {
  setText(textSound, on ? "<color=#EEEEEE>ON</color>" : "<color=#777777>OFF</color>");
  if (btn_Sound) btn_Sound->sprite = on ? "UI/btn_Confirm_Active" : "UI/btn_Confirm_Inactive";
}

void OptionManager::Btn_CloseOption() {
  UITouch::boolUIOn = false;
  setActive(panelOption, false);
}

void OptionManager::Btn_Sound() {
  // The field mirrors the saved value, so each tap flips it without reading the store: 1 (off)
  // becomes 0 (on), anything else becomes 1.
  if (sound == 1) {
    ShowSound(true);
    store().setInt(savekey::Sound, 0);
    sound = 0;
  } else {
    ShowSound(false);
    store().setInt(savekey::Sound, 1);
    sound = 1;
  }
  if (auto* music = BgmManager::instance.get()) music->BGMOnOrOff();
}

// A chosen value past the end of the lists lights nothing and greys every description. With
// dimOthersImage false, the other buttons keep their present sprites.
void OptionManager::LightLanguage(std::size_t chosen, bool dimOthersImage) {
  // Stops at the shorter list, so spare text fields stay untouched and spare rows are not shown.
  for (std::size_t i = 0; i < textList_Language.size() && i < strList_Description.size(); ++i) {
    setText(textList_Language[i], i == chosen ? light(strList_Description[i]) : grey(strList_Description[i]));
  }
  for (std::size_t i = 0; i < btnList_Language.size(); ++i) {
    if (!btnList_Language[i]) continue;
    if (i == chosen) {
      btnList_Language[i]->sprite = "UI/btn_Confirm_Active";
    } else if (dimOthersImage) {
      btnList_Language[i]->sprite = "UI/btn_Confirm_Inactive";
    }
  }
}

void OptionManager::Btn_OpenLanguage() {
  // The row count stands for "no match", since no row has that index: with three rows, 3 lights
  // none of them.
  std::size_t current = strList_Code.size();
  for (std::size_t i = 0; i < strList_Code.size(); ++i) {
    if (strList_Code[i] == strLanguage) current = i;
  }
  // The buttons keep the images of the last visit; only the current language's is lit anew.
  LightLanguage(current, false);
  // Stays hidden until a language is tapped, so each visit to the picker starts without a confirm
  // button.
  setActive(btn_Confirm, false);
  setActive(panelSelectLanguage, true);
}

void OptionManager::Btn_Language() {
  engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int chosen = tagIndex(*tapped);
  // A tag that names no row is ignored before index changes, so an earlier choice stays.
  if (chosen < 0 || chosen >= static_cast<int>(strList_Code.size())) return;
  index = chosen;
  LightLanguage(static_cast<std::size_t>(chosen), true);
  setActive(btn_Confirm, true);
}

void OptionManager::Btn_Confirm() {
  // Confirming the language already in use skips the save and the reload and just closes the
  // picker.
  if (index >= 0 && index < static_cast<int>(strList_Code.size()) &&
      strList_Code[static_cast<std::size_t>(index)] != strLanguage) {
    // Saved before the reload is started, because the new scene reads its language from the store,
    // as MenuManager does in awake.
    store().setString(savekey::Language, strList_Code[static_cast<std::size_t>(index)]);
    setActive(panelSelectLanguage, false);
    setActive(panelOption, false);
    startSequence(ReloadInNewLanguage());
  }
  setActive(panelSelectLanguage, false);
}

// Runs as a sequence, so Btn_Confirm returns at once and the scene is replaced only after
// kReloadSeconds.
engine::Sequence OptionManager::ReloadInNewLanguage() {
  co_await engine::seconds(kReloadSeconds);
  // Directly, without the curtain: the same place comes back with every text in the new language.
  world().loadScene(world().activeSceneName());
}

void OptionManager::Btn_CloseLanguage() { setActive(panelSelectLanguage, false); }

void OptionManager::Btn_OpenPrivacy() {
  // Asks for the saved language rather than using strLanguage, so it does not depend on SetOption
  // having run. "Ko" opens the notice link, every other language the privacy link.
  engine::device().openUrl(SavedLanguage() == "Ko" ? gamesetting::noticeLink() : gamesetting::privacyLink());
}

ENGINE_CLASS(OptionManager) {
  c.field("panelOption", &OptionManager::panelOption);
  c.field("textTitle", &OptionManager::textTitle);
  c.field("textMenu_Sound", &OptionManager::textMenu_Sound);
  c.field("textMenu_Language", &OptionManager::textMenu_Language);
  c.field("textDescription_AboutData", &OptionManager::textDescription_AboutData);
  c.field("textPrivacy", &OptionManager::textPrivacy);
  c.field("textSound", &OptionManager::textSound);
  c.field("textLanguage", &OptionManager::textLanguage);
  c.field("textConfirm", &OptionManager::textConfirm);
  c.field("btn_Sound", &OptionManager::btn_Sound);
  c.field("panelSelectLanguage", &OptionManager::panelSelectLanguage);
  c.field("btnList_Language", &OptionManager::btnList_Language);
  c.field("textList_Language", &OptionManager::textList_Language);
  c.field("btn_Confirm", &OptionManager::btn_Confirm);
  c.handler("Btn_OpenOption", &OptionManager::Btn_OpenOption);
  c.handler("Btn_CloseOption", &OptionManager::Btn_CloseOption);
  c.handler("Btn_Sound", &OptionManager::Btn_Sound);
  c.handler("Btn_OpenLanguage", &OptionManager::Btn_OpenLanguage);
  c.handler("Btn_Language", &OptionManager::Btn_Language);
  c.handler("Btn_Confirm", &OptionManager::Btn_Confirm);
  c.handler("Btn_CloseLanguage", &OptionManager::Btn_CloseLanguage);
  c.handler("Btn_OpenPrivacy", &OptionManager::Btn_OpenPrivacy);
}
