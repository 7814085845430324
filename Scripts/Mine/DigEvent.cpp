/*
 * Plays the dig sound whenever its object is enabled, and offers the same call as a named handler.
 */
#include "Scripts/Mine/DigEvent.h"

#include "Scripts/Global/Presentation/AudioManager.h"
#include "engine/core/Registry.h"

void DigEvent::onEnable() { PlayDigSound(); }

void DigEvent::PlayDigSound() {
  if (auto* audio = AudioManager::instance.get()) audio->PlayDigSound();
}

ENGINE_CLASS(DigEvent) { c.handler("PlayDigSound", &DigEvent::PlayDigSound); }
