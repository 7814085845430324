// Effects: which play at once and which 0.3 s late, and the sound setting that silences them.

#include "Scripts/Global/Presentation/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tests/support/FrameTestWorld.h"

namespace {

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    game.scenes["Room"] = [](engine::World& w) { w.createObject("AudioManager").addComponent<AudioManager>(); };
    game.open("Room");
    game.run(0.1);
  }

  AudioManager& sound() { return *AudioManager::instance; }
  // Game seconds after the request at which each clip played.
  std::vector<std::pair<std::string, double>> playedSince(double requestedAt) const {
    std::vector<std::pair<std::string, double>> out;
    for (const engine::AudioEvent& e : game.audio.events()) {
      if (e.kind == engine::AudioEvent::Kind::Clip) out.emplace_back(e.name, e.time - requestedAt);
    }
    return out;
  }

  FrameTestWorld game;
};

struct EffectCase {
  const char* name;
  void (AudioManager::*play)();
  const char* clip;
  double delay;
};

class AudioManagerEffect : public AudioManagerTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(AudioManagerEffect, PlaysItsClipOnTime) {
  const double requestedAt = game.world->time();
  (sound().*GetParam().play)();
  game.run(0.5);
  const auto played = playedSince(requestedAt);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].first, GetParam().clip);
  // Frames are 1/60 s: the clip lands in the first frame at or after its time.
  EXPECT_NEAR(played[0].second, GetParam().delay, 1.0 / 60.0 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Effects, AudioManagerEffect,
                         ::testing::Values(EffectCase{"Cat", &AudioManager::PlayCatSound, "cat", 0.3},
                                           EffectCase{"Success", &AudioManager::PlaySuccessSound, "success", 0.3},
                                           EffectCase{"Get", &AudioManager::PlayGetSound, "get", 0.0},
                                           EffectCase{"Coin", &AudioManager::PlayCoinSound, "coin", 0.0},
                                           EffectCase{"Dig", &AudioManager::PlayDigSound, "dig", 0.0},
                                           EffectCase{"Cow", &AudioManager::PlayCowSound, "cow", 0.0},
                                           EffectCase{"Sheep", &AudioManager::PlaySheepSound, "sheep", 0.0},
                                           EffectCase{"Chicken", &AudioManager::PlayChickenSound, "chicken", 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, SoundOffSilencesEveryEffect) {
  game.store.setInt(savekey::Sound, 1);
  sound().PlayCatSound();
  sound().PlaySuccessSound();
  sound().PlayCoinSound();
  sound().PlayGetSound();
  game.run(0.5);
  EXPECT_TRUE(game.audio.clips().empty());
}

// The setting is read when the clip plays, not when it was asked for: switching sound off right
// after a tap silences the meow that was still on its way.
TEST_F(AudioManagerTest, ADelayedSoundFollowsTheSettingAtItsPlay) {
  sound().PlayCatSound();
  game.run(0.1);
  game.store.setInt(savekey::Sound, 1);
  game.run(0.4);
  EXPECT_TRUE(game.audio.clips().empty());
}

TEST_F(AudioManagerTest, OverlappingEffectsAllPlay) {
  sound().PlayCatSound();
  sound().PlayCatSound();
  sound().PlayCoinSound();
  game.run(0.5);
  EXPECT_EQ(game.audio.clips(), (std::vector<std::string>{"coin", "cat", "cat"}));
}

TEST_F(AudioManagerTest, ASecondManagerInTheSceneRemovesItself) {
  engine::GameObject& second = game.world->createObject("AudioManager2");
  second.addComponent<AudioManager>();
  EXPECT_TRUE(second.destroyed());
  EXPECT_FALSE(game.world->findPath("AudioManager")->destroyed());
}

}  // namespace
