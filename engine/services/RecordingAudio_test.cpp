// The record a play script checks sounds against: each request in order with the game time it
// was made at, and the music's state through starts and stops.

#include "engine/services/RecordingAudio.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

TEST(RecordingAudioTest, RecordsEachRequestWithItsGameTimeInOrder) {
  World world;
  RecordingAudio audio;
  audio.setTimeSource([&] { return world.time(); });
  audio.playMusic("music");
  for (int i = 0; i < 30; ++i) world.frame(kFrameAt60);
  audio.playClip("cat", 0.5f);
  audio.playClip("coin");
  audio.stopMusic();

  using Kind = AudioEvent::Kind;
  const std::vector<AudioEvent> expected{{Kind::MusicStart, "music", 1.0f, 0.0, 0},
                                         {Kind::Clip, "cat", 0.5f, 0.5, 1},
                                         {Kind::Clip, "coin", 1.0f, 0.5, 2},
                                         {Kind::MusicStop, "", 1.0f, 0.5, 3}};
  ASSERT_EQ(audio.events().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const AudioEvent& got = audio.events()[i];
    EXPECT_EQ(got.kind, expected[i].kind) << i;
    EXPECT_EQ(got.name, expected[i].name) << i;
    EXPECT_FLOAT_EQ(got.volume, expected[i].volume) << i;
    EXPECT_NEAR(got.time, expected[i].time, 1e-9) << i;
    EXPECT_EQ(got.sequence, expected[i].sequence) << i;
  }
  EXPECT_EQ(audio.clips(), (std::vector<std::string>{"cat", "coin"}));
  EXPECT_FALSE(audio.musicPlaying());
}

}  // namespace
}  // namespace engine
