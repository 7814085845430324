/*
 * Keeps one music player alive across scene loads and starts or stops its track by the saved sound
 * setting. `awake` settles which manager survives, `start` fetches the audio service, and
 * `BGMOnOrOff` applies the setting then and on later calls.
 */
#include "Scripts/Global/Presentation/BgmManager.h"

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void BgmManager::awake() {
  if (instance && instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  instance = this;
  world().keepAcrossLoads(gameObject());
}

void BgmManager::start() {
  audioControl = &engine::audio();
  BGMOnOrOff();
}

void BgmManager::BGMOnOrOff() {
  // The service is fetched in `start`, so a call before that does nothing; `start` then applies
  // the setting itself.
  if (!audioControl) return;
  if (store().getInt(savekey::Sound) == 1) {
    audioControl->stopMusic();
  } else {
    audioControl->playMusic(musicClip);
  }
}

ENGINE_CLASS(BgmManager) {
  c.field("musicClip", &BgmManager::musicClip);
  c.liveInstance(&BgmManager::instance);
}
