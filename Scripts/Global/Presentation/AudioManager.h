#pragma once

// Sound effects. Every effect obeys the sound setting ("saveSound": 0 or missing is on), read at
// each play so that switching sound off in the options silences the very next effect. The cat
// and success sounds come 0.3 s after they are asked for, so they land on the window or reward
// they celebrate rather than on the tap; the others play at once. Effects that overlap mix.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/services/Audio.h"

class AudioManager : public engine::Behaviour {
 public:
  static constexpr double kWaitSoundSeconds = 0.3;

  static inline engine::Ref<AudioManager> instance;

  engine::Audio* audioControl = nullptr;

  // The clip behind each effect, as the sound folder names it.
  std::string catSound = "cat";
  std::string successSound = "success";
  std::string getSound = "get";
  std::string coinSound = "coin";
  std::string digSound = "dig";
  std::string cowSound = "cow";
  std::string chickenSound = "chicken";
  std::string sheepSound = "sheep";

  // A second manager in the same scene removes itself.
  void awake() override;

  // Plays the clip once, unless sound is off.
  void SetSound(const std::string& clipName);
  void PlayGetSound();
  void PlayCoinSound();
  void PlayDigSound();
  void PlayCowSound();
  void PlaySheepSound();
  void PlayChickenSound();
  void PlayCatSound();
  void PlaySuccessSound();

  // Waits 0.3 s, then plays the clip. Callers start it on the live manager.
  engine::Sequence WaitSound(std::string clipName);
};
