#pragma once

// The game ships no sound files, so its sounds are made here from little tone and noise recipes:
// two bright blips for a coin, a gliding tone for a cat's meow, a gentle arpeggio for the music.
// A file in the sound folder with the same name replaces the made-up sound (SdlAudio decides).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Mono 16-bit samples.
struct Pcm {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;
  // The music is meant to repeat: its end runs straight into its start without a click.
  bool loops = false;
};

// The sound made for `name`, or nothing when no recipe has that name.
std::optional<Pcm> synthesizeSound(std::string_view name);
// Every name synthesizeSound() knows.
const std::vector<std::string_view>& synthesizedSoundNames();

// A RIFF WAVE file in memory, for loaders that take files.
std::vector<std::uint8_t> encodeWav(const Pcm& pcm);

}  // namespace engine
