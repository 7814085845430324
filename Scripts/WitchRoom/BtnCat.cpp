/*
 * Sets a cat button's marks from the save each time the object is enabled. The object's name is
 * the save key, so it must be set before that.
 */
#include "Scripts/WitchRoom/BtnCat.h"

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

void BtnCat::awake() {
  // Hidden until the cat editor shows the chosen character's animations.
  gameObject().setActive(false);
}

void BtnCat::onEnable() {
  strCatAnimationName = gameObject().name();
  // Any scale but 0 means placed; a mirrored cat is saved with a negative one.
  const bool placed = store().getFloat(savekey::CatScaleX(strCatAnimationName)) != 0.0f;
  setActive(icon_InRoom, placed);
  if (auto* button = gameObject().getComponent<engine::Button>()) button->interactable = !placed;
  setActive(icon_New, store().getInt(savekey::CatAnimation_New(strCatAnimationName)) == 0);
}

ENGINE_CLASS(BtnCat) {
  c.field("icon_InRoom", &BtnCat::icon_InRoom);
  c.field("icon_New", &BtnCat::icon_New);
  c.field("strCatAnimationName", &BtnCat::strCatAnimationName);
}
