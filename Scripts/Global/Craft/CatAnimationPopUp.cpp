/*
 * Shows one cat animation's icon in a window that start hides, ShowCatAnimationPopUp fills and
 * opens, and the close button hides again; callers reach it through the static instance.
 */
#include "Scripts/Global/Craft/CatAnimationPopUp.h"

#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"

void CatAnimationPopUp::awake() {
  if (!instance) instance = this;
}

void CatAnimationPopUp::start() { setActive(panelCatAnimation, false); }

void CatAnimationPopUp::ShowCatAnimationPopUp(const std::string& strIcon) {
  // The name completes a path, so "Sleep" would give "Icon/CatAnimation/I_Sleep".
  if (imageCatAnimation) imageCatAnimation->sprite = "Icon/CatAnimation/I_" + strIcon;
  setActive(panelCatAnimation, true);
}

void CatAnimationPopUp::Btn_CloseCatAimation() { setActive(panelCatAnimation, false); }

ENGINE_CLASS(CatAnimationPopUp) {
  c.field("panelCatAnimation", &CatAnimationPopUp::panelCatAnimation);
  c.field("imageCatAnimation", &CatAnimationPopUp::imageCatAnimation);
  c.handler("Btn_CloseCatAimation", &CatAnimationPopUp::Btn_CloseCatAimation);
  c.liveInstance(&CatAnimationPopUp::instance);
}
