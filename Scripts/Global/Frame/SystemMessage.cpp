/*
 * Fills the popup's text from the numbered system texts, shows its panel, and on closing either
 * hides it or starts a delayed scene load. Opening a notice by id sets `moveHome`, and
 * `CloseSystemMessage` later reads it to choose between the two. The scene to load travels
 * separately, in the static `strBeforeScene`.
 */
#include "Scripts/Global/Frame/SystemMessage.h"

#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "engine/core/Registry.h"

namespace {

// With no live text manager this returns whatever text the last look-up left behind.
std::string lookUp(int id) {
  if (auto* texts = SystemTextManager::instance.get()) texts->DataText(id);
  return SystemTextManager::stringSystemMessage;
}

}  // namespace

void SystemMessage::awake() {
  if (!instance) instance = this;
  // The name is static and outlives a scene, so each new popup clears it. A scene that wants a
  // reload must write it after this has run.
  strBeforeScene.clear();
}

void SystemMessage::start() { setActive(panelSystemMessage, false); }

void SystemMessage::OpenSystemMessage(int id, bool moveScene) {
  panelSystemMessage->setActive(true);
  moveHome = moveScene;
  textSystemMessage->text = lookUp(id);
}

void SystemMessage::OpenSystemMessage_OpenLevel(std::string title, std::string addMessage) {
  const std::string note = lookUp(kOpenLevelText);
  textSystemMessage->text = "<color=#707D1D><size=27>" + title + "</size></color><color=#D64840> (Lv." + addMessage +
                            ")</color>\n\n<size=23>" + note + "</size>";
  panelSystemMessage->setActive(true);
}

void SystemMessage::CloseSystemMessage() {
  if (!moveHome) {
    panelSystemMessage->setActive(false);
    return;
  }
  startSequence(ReloadBeforeScene());
}

engine::Sequence SystemMessage::ReloadBeforeScene() {
  co_await engine::seconds(kReloadDelaySeconds);
  // The name is read after the wait, so a value written during that second is the one loaded.
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(strBeforeScene);
}

ENGINE_CLASS(SystemMessage) {
  c.field("panelSystemMessage", &SystemMessage::panelSystemMessage);
  c.field("textSystemMessage", &SystemMessage::textSystemMessage);
  c.field("moveHome", &SystemMessage::moveHome);
  c.handler("CloseSystemMessage", &SystemMessage::CloseSystemMessage);
  c.staticValue("strBeforeScene", &SystemMessage::strBeforeScene);
  c.liveInstance(&SystemMessage::instance);
}
