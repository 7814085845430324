/*
 * Runs the title over the room and gives way to the room when the start button is tapped. start()
 * branches on the static boolTitleMode: when it is false, the input gate opens and the panel
 * hides; when it is true, the countdown lengths are stored, the room's UI is hidden and
 * RevealTitle is left running to lift the logo later. Btn_StartGame clears the flag, so the next
 * TitleManager to start takes the short branch. The full-screen buttons share SetHide and SetShow
 * with the title.
 */
#include "Scripts/WitchRoom/TitleManager.h"

#include <string>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void TitleManager::awake() {
  // Fills only an empty slot, so a second TitleManager does not replace one that is still
  // referenced.
  if (!instance) instance = this;
}

void TitleManager::start() {
  setActive(btnCloseFullScreen, false);
  if (!boolTitleMode) {
    UITouch::boolUIOn = false;
    setActive(panelTitle, false);
    return;
  }
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOff();
  SeedCountdownLengths();
  SetHide();
  UITouch::boolUIOn = true;
  setActive(panelTitle, true);

  // The text travels through a static, so DataText has to run before stringSystemMessage is read
  // below.
  if (auto* texts = SystemTextManager::instance.get()) texts->DataText(kTitleText);
  if (textTitle) {
    textTitle->text = SystemTextManager::stringSystemMessage;
    textTitle->outlineWidth = 0.5f;
    textTitle->outlineColor = engine::Color::fromBytes(109, 76, 68, 255);
  }
  startSequence(RevealTitle());
}

// Writes one store entry per row and overwrites the value from an earlier title. An entry whose
// row has left the table is not removed.
void TitleManager::SeedCountdownLengths() {
  for (const CSVRow& row : CSVReader::Read("CSV/MaxTime")) {
    store().setInt(savekey::MaxTime(row["name"].asString()), row["maxTime"].asInt());
  }
  // A pet's countdown is named after the pet.
  for (const CSVRow& row : CSVReader::Read("CSV/Pet")) {
    store().setInt(savekey::MaxTime(savekey::FarmPetCountdown(row["id"].asInt())), row["maxTime"].asInt());
  }
}

engine::Sequence TitleManager::RevealTitle() {
  co_await engine::seconds(kLogoSeconds);
  // Hidden before the curtain call, so that the fade uncovers the title and not the backdrop.
  setActive(bgTitleLogo, false);
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

void TitleManager::Btn_StartGame() {
  if (auto* sound = AudioManager::instance.get()) sound->PlayCatSound();
  UITouch::boolUIOn = false;
  boolTitleMode = false;
  SetShow();
  setActive(panelTitle, false);
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

void TitleManager::Btn_OpenFullScreen() {
  SetHide();
  setActive(btnCloseFullScreen, true);
}

void TitleManager::Btn_CloseFullScreen() {
  SetShow();
  setActive(btnCloseFullScreen, false);
}

void TitleManager::SetHide() {
  setActive(uiRoom, false);
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoney_Hide();
}

void TitleManager::SetShow() {
  setActive(uiRoom, true);
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoney_Show();
}

ENGINE_CLASS(TitleManager) {
  c.field("uiRoom", &TitleManager::uiRoom);
  c.field("btnCloseFullScreen", &TitleManager::btnCloseFullScreen);
  c.field("panelTitle", &TitleManager::panelTitle);
  c.field("bgTitleLogo", &TitleManager::bgTitleLogo);
  c.field("textTitle", &TitleManager::textTitle);
  c.handler("Btn_StartGame", &TitleManager::Btn_StartGame);
  c.handler("Btn_OpenFullScreen", &TitleManager::Btn_OpenFullScreen);
  c.handler("Btn_CloseFullScreen", &TitleManager::Btn_CloseFullScreen);
  c.staticValue("boolTitleMode", &TitleManager::boolTitleMode);
  c.liveInstance(&TitleManager::instance);
}
