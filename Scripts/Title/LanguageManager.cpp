/*
 * Decides on waking whether the player must choose a language, and moves on to the witch's room
 * once one is saved. awake() takes the saved key as the sign of an earlier choice; without it the
 * starting values are written and, on a device not set to Korean, the chooser opens.
 * Btn_Language() keeps the tapped row in index, BtnOK() saves that row's code, and after the
 * reload awake() finds the key and goes on.
 */
#include "Scripts/Title/LanguageManager.h"

#include <charconv>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/ui/ButtonEvents.h"

namespace {

constexpr const char* kKoreanCode = "Ko";
constexpr const char* kActiveImage = "UI/btn_Confirm_Active";
constexpr const char* kInactiveImage = "UI/btn_Confirm_Inactive";

void setLook(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& label, const char* image,
             const std::string& text) {
  if (button && button->image) button->image->sprite = image;
  setText(label, text);
}

}  // namespace

void LanguageManager::awake() {
  if (!store().hasKey(savekey::Language)) {
    // Runs again on a later start if no language was confirmed, which writes the same values once
    // more.
    SaveDafaultSetting();
    if (engine::device().language() != "ko") {
      ShowChooser();
      return;
    }
    // Saving the code lets this run go on to SetLanguageSaved() just like a later one.
    store().setString(savekey::Language, kKoreanCode);
  }
  SetLanguageSaved();
}

void LanguageManager::SaveDafaultSetting() {
  store().setInt(savekey::UnlockFishing, 1);
  store().setInt(savekey::MyLevel, 1);
  store().setInt(savekey::MyCoin, 10000);
  store().setInt(savekey::MyCash, 100);
}

void LanguageManager::ShowChooser() {
  for (std::size_t i = 0; i < btnList.size(); ++i) {
    if (btnList[i]) btnList[i]->gameObject().setTag(std::to_string(i));
  }
  strList_Code.clear();
  strList_Description.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Language")) {
    strList_Code.push_back(row["code"].asString());
    strList_Description.push_back(row["description"].asString());
  }
  for (std::size_t i = 0; i < textList.size() && i < strList_Description.size(); ++i) {
    setText(textList[i], strList_Description[i]);
  }
  // The confirm button stays hidden until Btn_Language() has accepted a tap, so the starting index
  // of 0 does not pass for a choice.
  setActive(btnOk, false);
  setActive(panelBlack, false);
  setActive(panelSelectLanguage, true);
}

void LanguageManager::SetLanguageSaved() {
  setActive(panelSelectLanguage, false);
  setActive(panelBlack, false);
  startSequence(OpenWitchRoom());
}

engine::Sequence LanguageManager::OpenWitchRoom() {
  // The cover comes up after 2 seconds and the room loads 1 second later, 3 in all.
  co_await engine::seconds(kCoverSeconds);
  setActive(panelBlack, true);
  co_await engine::seconds(kOpenRoomSeconds);
  world().loadScene("WitchRoom");
}

void LanguageManager::Btn_Language() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const std::string& tag = tapped->tag();
  int chosen = -1;
  const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), chosen);
  // The whole tag must be a number: "2" gives row 2, while "2a" stops early and an empty tag is an
  // error, and both leave index as it was.
  if (error != std::errc() || end != tag.data() + tag.size()) return;
  index = chosen;
  ShowChoice();
  setActive(btnOk, true);
}

void LanguageManager::ShowChoice() {
  // Every row is dimmed first and the chosen one lit afterwards, which clears the previous choice
  // without having to remember it. The text is rebuilt from the plain description, so colour tags
  // do not pile up.
  for (std::size_t i = 0; i < btnList.size() && i < strList_Description.size(); ++i) {
    const engine::Ref<engine::Text> label = i < textList.size() ? textList[i] : nullptr;
    setLook(btnList[i], label, kInactiveImage, "<color=#777777>" + strList_Description[i] + "</color>");
  }
  const auto chosen = static_cast<std::size_t>(index);
  if (index < 0 || chosen >= btnList.size() || chosen >= strList_Description.size()) return;
  const engine::Ref<engine::Text> label = chosen < textList.size() ? textList[chosen] : nullptr;
  setLook(btnList[chosen], label, kActiveImage, "<color=#EEEEEE>" + strList_Description[chosen] + "</color>");
}

void LanguageManager::BtnOK() {
  if (index < 0 || static_cast<std::size_t>(index) >= strList_Code.size()) return;
  // The code has to be saved before the reload, since awake() decides by this key.
  store().setString(savekey::Language, strList_Code[static_cast<std::size_t>(index)]);
  startSequence(ReloadInLanguage());
  setActive(panelBlack, true);
}

engine::Sequence LanguageManager::ReloadInLanguage() {
  co_await engine::seconds(kReloadSeconds);
  world().loadScene("SelectLanguage");
}

ENGINE_CLASS(LanguageManager) {
  c.field("panelSelectLanguage", &LanguageManager::panelSelectLanguage);
  c.field("btnList", &LanguageManager::btnList);
  c.field("textList", &LanguageManager::textList);
  c.field("btnOk", &LanguageManager::btnOk);
  c.field("panelBlack", &LanguageManager::panelBlack);
  c.handler("Btn_Language", &LanguageManager::Btn_Language);
  c.handler("BtnOK", &LanguageManager::BtnOK);
}
