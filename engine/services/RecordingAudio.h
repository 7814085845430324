#pragma once

// The audio of tests and the headless driver: nothing sounds, every request is written down so a
// test can check which clip played when (a cat's meow comes 0.3 s after the tap that asked for it).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Audio.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Clip, MusicStart, MusicStop };
  Kind kind = Kind::Clip;
  // The clip or music; empty for a stop.
  std::string name;
  float volume = 1.0f;
  // Game seconds when it was asked for (0 without a time source), and its place in the record.
  double time = 0.0;
  std::uint64_t sequence = 0;
};

class RecordingAudio : public Audio {
 public:
  // Where the game time of each event comes from, usually the world's clock.
  void setTimeSource(std::function<double()> now) { now_ = std::move(now); }

  void playClip(std::string_view name, float volume = 1.0f) override;
  void playMusic(std::string_view name) override;
  void stopMusic() override;
  bool musicPlaying() const override { return musicPlaying_; }

  const std::vector<AudioEvent>& events() const { return events_; }
  // The names of the clips played, in order.
  std::vector<std::string> clips() const;
  std::size_t clipCount(std::string_view name) const;
  // Forgets the record; the music keeps its state.
  void clear() { events_.clear(); }

 private:
  void record(AudioEvent::Kind kind, std::string_view name, float volume);

  std::function<double()> now_;
  std::vector<AudioEvent> events_;
  std::uint64_t nextSequence_ = 0;
  bool musicPlaying_ = false;
};

}  // namespace engine
