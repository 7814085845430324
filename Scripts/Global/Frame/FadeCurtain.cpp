/*
 * Works out an image's alpha afresh on each update from the time since the animator beside it
 * started, so nothing accumulates between frames.
 */
#include "Scripts/Global/Frame/FadeCurtain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"

void FadeCurtain::onEnable() { show(0.0f); }

void FadeCurtain::update() {
  const auto* clip = gameObject().getComponent<engine::Animator>();
  // Without an animator or a positive clip length there is nothing to divide by, so the image goes
  // straight to `toAlpha`.
  if (!clip || clip->clipLength <= 0.0f) return show(1.0f);
  show(static_cast<float>((world().time() - clip->startedAt()) / clip->clipLength));
}

void FadeCurtain::show(float progress) {
  auto* image = gameObject().getComponent<engine::Image>();
  if (!image) return;
  const float t = std::clamp(progress, 0.0f, 1.0f);
  image->color.a = fromAlpha + (toAlpha - fromAlpha) * t;
}

ENGINE_CLASS(FadeCurtain) {
  c.field("fromAlpha", &FadeCurtain::fromAlpha);
  c.field("toAlpha", &FadeCurtain::toAlpha);
}
