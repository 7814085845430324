/*
 * Puts first-time hints on screen and records in the store which ones have been shown. Waking
 * hides and tags the panels; after that SetTutorial checks the saved flag and hands on to
 * ShowTutorial, which opens the panel, fills in its text and raises the shared UITouch::boolUIOn
 * until the close button drops it.
 */
#include "Scripts/Global/Presentation/TutorialManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void TutorialManager::awake() {
  if (!instance) instance = this;
  strLanguage = store().getString(savekey::Language);
  for (std::size_t i = 0; i < tutorialList.size(); ++i) {
    if (!tutorialList[i]) continue;
    tutorialList[i]->setTag(std::to_string(i));
    setActive(tutorialList[i], false);
  }
}

void TutorialManager::SetTutorial(int tutorialId) {
  if (store().getInt(savekey::Tutorial(tutorialId)) != 0) return;
  ShowTutorial(tutorialId);
  store().setInt(savekey::Tutorial(tutorialId), 1);
}

void TutorialManager::ShowTutorial(int id) {
  const CSVTable& rows = CSVReader::Read("CSV/Tutorial");
  const auto index = static_cast<std::size_t>(id);
  // A hint needs both a table row and a panel: with 4 rows and 3 panels, id 3 returns here, before
  // the input flag is raised.
  if (id < 0 || index >= rows.size() || index >= tutorialList.size()) return;
  setActive(tutorialList[index], true);
  if (index < textList_TutorialMessage.size()) {
    setText(textList_TutorialMessage[index], rows[index]["message_" + strLanguage].asString());
  }
  UITouch::boolUIOn = true;
}

void TutorialManager::Btn_CloseTutorial() {
  for (const auto& panel : tutorialList) setActive(panel, false);
  UITouch::boolUIOn = false;
}

ENGINE_CLASS(TutorialManager) {
  c.field("tutorialList", &TutorialManager::tutorialList);
  c.field("textList_TutorialMessage", &TutorialManager::textList_TutorialMessage);
  c.handler("Btn_CloseTutorial", &TutorialManager::Btn_CloseTutorial);
  c.liveInstance(&TutorialManager::instance);
}
