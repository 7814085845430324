// The made-up sounds must be heard and must not hurt: every one has sound in it, none reaches
// full scale (where it would clip and crackle), a one-shot starts and ends in silence, and the
// music runs from its end into its start without a click.

#include "engine/platform/sdl/SoundSynth.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

int magnitude(std::int16_t s) { return std::abs(static_cast<int>(s)); }

class SynthesizedSoundTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(SynthesizedSoundTest, IsAudibleUnclippedAndFreeOfClicks) {
  const std::optional<Pcm> pcm = synthesizeSound(GetParam());
  ASSERT_TRUE(pcm);
  const auto& s = pcm->samples;
  ASSERT_GT(s.size(), static_cast<std::size_t>(pcm->sampleRate / 20)) << "shorter than 50 ms";
  int loudest = 0;
  int steepest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    loudest = std::max(loudest, magnitude(s[i]));
    if (i > 0) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
  }
  EXPECT_GT(loudest, 32767 / 5) << "too quiet to hear";
  EXPECT_LT(loudest, 32767 * 9 / 10) << "no headroom left";
  if (pcm->loops) {
    // The jump from the last sample back to the first is no bigger than any step inside.
    EXPECT_LE(std::abs(s.front() - s.back()), steepest);
  } else {
    // Faded in and out: the first and last quarter millisecond are near silence, not a cut.
    const std::size_t edge = static_cast<std::size_t>(pcm->sampleRate / 4000);
    int start = 0;
    int end = 0;
    for (std::size_t i = 0; i < edge; ++i) {
      start = std::max(start, magnitude(s[i]));
      end = std::max(end, magnitude(s[s.size() - 1 - i]));
    }
    EXPECT_LT(start, loudest / 10);
    EXPECT_LT(end, loudest / 10);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySound, SynthesizedSoundTest, ::testing::ValuesIn(synthesizedSoundNames()),
                         [](const auto& info) { return std::string(info.param); });

TEST(SoundSynthTest, KnowsTheGameSoundsAndNothingElse) {
  for (std::string_view name : {"coin", "cat", "success", "get", "dig", "cow", "sheep", "chicken", "music"}) {
    EXPECT_TRUE(synthesizeSound(name)) << name;
  }
  EXPECT_TRUE(synthesizeSound("music")->loops);
  EXPECT_FALSE(synthesizeSound("Coin")) << "names are the file names, exactly";
  EXPECT_FALSE(synthesizeSound("thunder"));
}

TEST(SoundSynthTest, TheWaveFileReadsBackAsTheSameSamples) {
  const Pcm pcm = *synthesizeSound("coin");
  const std::vector<std::uint8_t> wav = encodeWav(pcm);
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &data, &length),
            nullptr)
      << SDL_GetError();
  EXPECT_EQ(format.freq, pcm.sampleRate);
  EXPECT_EQ(format.format, AUDIO_S16LSB);
  EXPECT_EQ(format.channels, 1);
  ASSERT_EQ(length, pcm.samples.size() * 2);
  std::vector<std::int16_t> back(pcm.samples.size());
  SDL_memcpy(back.data(), data, length);
  SDL_FreeWAV(data);
  EXPECT_EQ(back, pcm.samples);
}

}  // namespace
}  // namespace engine
