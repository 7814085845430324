// The window's audio on a machine with no speakers: it opens SDL's silent driver or, when no
// driver opens at all, plays muted after saying so once; either way the game's calls go on.
// A file in the sound folder replaces the made-up sound, and a broken one falls back to it.

#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SoundSynth.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {

// Sound files by resource path; nothing else.
class SoundFolder : public Resources {
 public:
  std::map<std::string, std::string, std::less<>> files;

  const std::string& text(std::string_view path) override { throw ResourceError(std::string(path)); }
  bool exists(std::string_view path) const override { return files.contains(path); }
  ImageInfo image(std::string_view) override { return {}; }
  std::string filePath(std::string_view path) const override {
    auto it = files.find(path);
    return it == files.end() ? std::string() : it->second;
  }
};

// Chooses SDL's audio driver for one test and captures the log.
class SdlAudioTest : public ::testing::Test {
 protected:
  void useDriver(const char* driver) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE); }
  void SetUp() override {
    previousSink_ = setLogSink([this](LogLevel level, std::string_view m) {
      if (level != LogLevel::Info) warnings.emplace_back(m);
    });
  }
  void TearDown() override {
    setLogSink(previousSink_);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }

  // Everything the game asks of its audio, twice, as a scene full of taps would.
  static void playEverything(Audio& audio) {
    for (int round = 0; round < 2; ++round) {
      for (std::string_view name : synthesizedSoundNames()) audio.playClip(name, 0.8f);
      audio.playClip("no-such-sound");
      audio.playMusic("music");
      EXPECT_TRUE(audio.musicPlaying());
      audio.stopMusic();
      EXPECT_FALSE(audio.musicPlaying());
    }
  }

  std::vector<std::string> warnings;

 private:
  LogSink previousSink_;
};

TEST_F(SdlAudioTest, TheSilentDriverOpensAndPlaysEverySound) {
  useDriver("dummy");
  SdlAudio audio(nullptr);
  ASSERT_FALSE(audio.muted()) << SDL_GetError();
  playEverything(audio);
  ASSERT_EQ(warnings.size(), 1u) << "one report for the unknown sound, however often it is asked for";
  EXPECT_NE(warnings[0].find("no-such-sound"), std::string::npos) << warnings[0];
}

TEST_F(SdlAudioTest, NoDriverMeansMutedSaidOnce) {
  useDriver("no-such-driver");
  SdlAudio audio(nullptr);
  EXPECT_TRUE(audio.muted());
  playEverything(audio);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("muted"), std::string::npos) << warnings[0];
}

TEST_F(SdlAudioTest, AShippedFileReplacesTheMadeUpSoundAndABrokenOneFallsBack) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "moonpurr-audio-test";
  std::filesystem::create_directories(dir);
  const std::vector<std::uint8_t> wav = encodeWav(*synthesizeSound("cow"));
  std::ofstream(dir / "coin.wav", std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
  std::ofstream(dir / "cat.wav", std::ios::binary) << "not a wave file";

  SoundFolder folder;
  folder.files["Audio/coin"] = (dir / "coin.wav").string();
  folder.files["Audio/cat"] = (dir / "cat.wav").string();
  useDriver("dummy");
  {
    SdlAudio audio(&folder);
    ASSERT_FALSE(audio.muted()) << SDL_GetError();
    audio.playClip("coin");
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    audio.playClip("cat");
    audio.playClip("cat");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cat.wav"), std::string::npos) << warnings[0];
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
