/*
 * Plays named sound effects through the engine's audio service. Each effect method ends in
 * `SetSound`, which checks the saved sound setting at that moment. Most call it directly, while
 * the cat and success effects reach it through the `WaitSound` sequence.
 */
#include "Scripts/Global/Presentation/AudioManager.h"

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void AudioManager::awake() {
  if (instance && instance.get() != this) {
    // Removes the whole game object, not just this component. Returning here keeps the first
    // manager as the live instance.
    world().destroy(gameObject());
    return;
  }
  instance = this;
  // Taken at creation rather than at the first update, so that a sound another manager asks for
  // while the scene is still starting is heard too.
  audioControl = &engine::audio();
}

void AudioManager::SetSound(const std::string& clipName) {
  // Any value but 0 silences effects, whereas the music stops only for exactly 1. A stored 2
  // therefore mutes effects while the music plays.
  if (store().getInt(savekey::Sound) != 0) return;
  if (audioControl) audioControl->playClip(clipName);
}

void AudioManager::PlayGetSound() { SetSound(getSound); }

void AudioManager::PlayCoinSound() { SetSound(coinSound); }

void AudioManager::PlayDigSound() { SetSound(digSound); }

void AudioManager::PlayCowSound() { SetSound(cowSound); }

void AudioManager::PlaySheepSound() { SetSound(sheepSound); }

void AudioManager::PlayChickenSound() { SetSound(chickenSound); }

void AudioManager::PlayCatSound() { startSequence(WaitSound(catSound)); }

void AudioManager::PlaySuccessSound() { startSequence(WaitSound(successSound)); }

// The clip name is taken by value because the sequence outlives the call that starts it and needs
// its own copy after the wait.
engine::Sequence AudioManager::WaitSound(std::string clipName) {
  co_await engine::seconds(kWaitSoundSeconds);
  SetSound(clipName);
}

ENGINE_CLASS(AudioManager) {
  c.field("catSound", &AudioManager::catSound);
  c.field("successSound", &AudioManager::successSound);
  c.field("getSound", &AudioManager::getSound);
  c.field("coinSound", &AudioManager::coinSound);
  c.field("digSound", &AudioManager::digSound);
  c.field("cowSound", &AudioManager::cowSound);
  c.field("chickenSound", &AudioManager::chickenSound);
  c.field("sheepSound", &AudioManager::sheepSound);
  c.liveInstance(&AudioManager::instance);
}
