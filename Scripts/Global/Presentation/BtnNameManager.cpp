/*
 * Sets three button labels once, in `start`, each from its own numbered system text. `SetName`
 * looks the text up, keeps it in `strName` and passes it to the label.
 */
#include "Scripts/Global/Presentation/BtnNameManager.h"

#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "engine/core/Registry.h"

void BtnNameManager::start() {
  SetName(textEditRoom, kEditRoomText);
  SetName(textEditCat, kEditCatText);
  SetName(textEditHome, kEditHomeText);
}

void BtnNameManager::SetName(const engine::Ref<engine::Text>& label, int id) {
  if (auto* texts = SystemTextManager::instance.get()) texts->DataText(id);
  // An unknown id repeats the text before it: were 219 absent, the cat button would read like the
  // room button, set from 218.
  strName = SystemTextManager::stringSystemMessage;
  setText(label, strName);
}

ENGINE_CLASS(BtnNameManager) {
  c.field("textEditRoom", &BtnNameManager::textEditRoom);
  c.field("textEditCat", &BtnNameManager::textEditCat);
  c.field("textEditHome", &BtnNameManager::textEditHome);
}
