#pragma once

// The game window's audio on SDL_mixer. A sound is a file under the sound folder ("Audio/coin",
// .wav or .ogg) when one ships, else the synthesized sound of that name. Without a sound device
// (a server, a muted session) it logs once and plays nothing, and the game runs on as before.

#include <memory>
#include <string_view>

#include "engine/services/Audio.h"

namespace engine {

class Resources;

class SdlAudio : public Audio {
 public:
  // `resources` finds sound files that replace the synthesized sounds; null uses only those.
  explicit SdlAudio(const Resources* resources);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  void playClip(std::string_view name, float volume = 1.0f) override;
  void playMusic(std::string_view name) override;
  void stopMusic() override;
  bool musicPlaying() const override { return musicPlaying_; }

  // No device opened: every sound is skipped.
  bool muted() const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  bool musicPlaying_ = false;
};

}  // namespace engine
