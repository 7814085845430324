#include "Scripts/Global/Presentation/TutorialManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

std::string seenKey(int id) { return "saveTutorial" + std::to_string(id); }

}  // namespace

void TutorialManager::awake() {
  if (!instance) instance = this;
  strLanguage = engine::services().store->getString("saveLanguage");
  for (std::size_t i = 0; i < tutorialList.size(); ++i) {
    if (!tutorialList[i]) continue;
    tutorialList[i]->setTag(std::to_string(i));
    tutorialList[i]->setActive(false);
  }
}

void TutorialManager::SetTutorial(int tutorialId) {
  engine::Store& store = *engine::services().store;
  if (store.getInt(seenKey(tutorialId)) != 0) return;
  ShowTutorial(tutorialId);
  store.setInt(seenKey(tutorialId), 1);
}

void TutorialManager::ShowTutorial(int id) {
  const CSVTable& rows = CSVReader::Read("CSV/Tutorial");
  const auto index = static_cast<std::size_t>(id);
  if (id < 0 || index >= rows.size() || index >= tutorialList.size()) return;
  if (tutorialList[index]) tutorialList[index]->setActive(true);
  if (index < textList_TutorialMessage.size() && textList_TutorialMessage[index]) {
    textList_TutorialMessage[index]->text = rows[index]["message_" + strLanguage].asString();
  }
  UITouch::boolUIOn = true;
}

void TutorialManager::Btn_CloseTutorial() {
  for (const auto& panel : tutorialList) {
    if (panel) panel->setActive(false);
  }
  UITouch::boolUIOn = false;
}

ENGINE_CLASS(TutorialManager) {
  c.field("tutorialList", &TutorialManager::tutorialList);
  c.field("textList_TutorialMessage", &TutorialManager::textList_TutorialMessage);
  c.handler("Btn_CloseTutorial", &TutorialManager::Btn_CloseTutorial);
  c.liveInstance(&TutorialManager::instance);
}
