/*
 * Plays named sounds through SDL_mixer, loading each on first use and keeping it until shutdown. A
 * play call asks the device record for a clip or a track, which comes from a shipped file if one
 * can be read and from the synthesizer otherwise. Failed lookups are cached too, so a missing name
 * costs one search and one warning. When audio cannot be opened the record stays closed, and the
 * play calls return before they load anything.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SoundSynth.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// At 44,100 frames a second, one buffer holds about 23 ms of sound.
constexpr int kBufferFrames = 1024;
// Enough voices for a burst of coins over a meow; a clip with no free voice is dropped.
constexpr int kVoices = 16;

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicFree {
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

// A synthesized track is streamed from its WAV bytes, which must outlive the music.
struct Track {
  // Declared before the music so that it is destroyed after it. Moving a Track hands over the same
  // buffer, so the address the music streams from stays good.
  std::vector<std::uint8_t> wav;
  MusicPtr music;
};

}  // namespace

struct SdlAudio::Device {
  const Resources* resources = nullptr;
  bool open = false;
  std::unordered_map<std::string, ChunkPtr> clips;
  std::unordered_map<std::string, Track> tracks;
  // Names already reported missing, so a sound asked for every tap is reported once.
  std::unordered_set<std::string> reported;

  // "coin" is looked up as "Audio/coin"; an empty result means no file ships.
  std::string shippedFile(std::string_view name) const {
    return resources ? resources->filePath("Audio/" + std::string(name)) : std::string();
  }

  void reportOnce(const std::string& name, const std::string& message) {
    if (reported.insert(name).second) logWarning(message);
  }

  // Loaded on first use and kept; null (also kept) when the name has no sound at all.
  Mix_Chunk* clip(std::string_view name) {
    const std::string key(name);
    if (auto it = clips.find(key); it != clips.end()) return it->second.get();
    ChunkPtr chunk;
    if (const std::string file = shippedFile(name); !file.empty()) {
      chunk.reset(Mix_LoadWAV(file.c_str()));
      if (!chunk) reportOnce(key, "audio: cannot read " + file + " (" + Mix_GetError() + "); using the built-in sound");
    }
    if (!chunk) {
      if (auto pcm = synthesizeSound(name)) {
        const std::vector<std::uint8_t> wav = encodeWav(*pcm);
        // The mixer decodes the bytes into the chunk's own memory, so the local WAV may go at the
        // end of this block. The final 1 has it close the SDL stream.
        chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
      } else {
        reportOnce(key, "audio: no sound named '" + key + "'");
      }
    }
    Mix_Chunk* raw = chunk.get();
    clips.emplace(key, std::move(chunk));
    return raw;
  }

  // Works like clip(), except that music is read while it plays, so the synthesized bytes are kept
  // in the Track beside it.
  Mix_Music* track(std::string_view name) {
    const std::string key(name);
    if (auto it = tracks.find(key); it != tracks.end()) return it->second.music.get();
    Track t;
    if (const std::string file = shippedFile(name); !file.empty()) {
      t.music.reset(Mix_LoadMUS(file.c_str()));
      if (!t.music)
        reportOnce(key, "audio: cannot read " + file + " (" + Mix_GetError() + "); using the built-in music");
    }
    if (!t.music) {
      if (auto pcm = synthesizeSound(name)) {
        t.wav = encodeWav(*pcm);
        t.music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(t.wav.data(), static_cast<int>(t.wav.size())), 1));
      } else {
        reportOnce(key, "audio: no music named '" + key + "'");
      }
    }
    Mix_Music* raw = t.music.get();
    tracks.emplace(key, std::move(t));
    return raw;
  }
};

// The device record exists even if opening fails, so the other methods need only test `open`.
SdlAudio::SdlAudio(const Resources* resources) : device_(std::make_unique<Device>()) {
  device_->resources = resources;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning(std::string("audio: no sound system (") + SDL_GetError() + "); the game plays muted");
    return;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    logWarning(std::string("audio: no sound device (") + Mix_GetError() + "); the game plays muted");
    // Undoes the subsystem start here, because the destructor does nothing for a device that never
    // opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kVoices);
  device_->open = true;
}

SdlAudio::~SdlAudio() {
  if (!device_->open) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  // Clips and tracks are freed while the mixer is still open; left to the member's own destructor,
  // they would go after Mix_CloseAudio.
  device_->clips.clear();
  device_->tracks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::muted() const { return !device_->open; }

void SdlAudio::playClip(std::string_view name, float volume) {
  if (!device_->open) return;
  Mix_Chunk* chunk = device_->clip(name);
  if (!chunk) return;
  // The volume goes on an idle voice before the clip starts, so no sample plays at the old one.
  const int voice = Mix_GroupAvailable(-1);
  // Every voice is busy, so the new clip is dropped and no playing one is cut off.
  if (voice < 0) return;
  // A voice keeps its volume from the last clip, so it is set every time. The mixer's full volume
  // is 128: 0.8 gives 102.4, rounded to 102.
  Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(voice, chunk, 0);
}

void SdlAudio::playMusic(std::string_view name) {
  // Records what the game asked for, not what is heard, so musicPlaying() answers the same on a
  // muted machine.
  musicPlaying_ = true;
  if (!device_->open) return;
  // -1 repeats the track until it is stopped.
  if (Mix_Music* music = device_->track(name)) Mix_PlayMusic(music, -1);
}

void SdlAudio::stopMusic() {
  musicPlaying_ = false;
  if (device_->open) Mix_HaltMusic();
}

}  // namespace engine
