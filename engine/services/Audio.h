#pragma once

// Sound for the managers: short effect clips played once and one looping music track. Clips and
// music are named as the sound folder names them ("coin", "cat", "music"); an implementation that
// cannot make a sound stays quiet rather than failing, so the game never depends on hearing.

#include <string_view>

namespace engine {

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays a clip once at `volume` (0 to 1) over whatever is already sounding: a coin earned while
  // a cat meows is heard as both.
  virtual void playClip(std::string_view name, float volume = 1.0f) = 0;
  // Starts the named music from its beginning, looping, in place of any music playing.
  virtual void playMusic(std::string_view name) = 0;
  virtual void stopMusic() = 0;
  // Whether music was started and not stopped since (true even while the device is muted).
  virtual bool musicPlaying() const = 0;
};

}  // namespace engine
