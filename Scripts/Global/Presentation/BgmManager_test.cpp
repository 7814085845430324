// The music: one track for the whole process, silenced by the sound setting.

#include "Scripts/Global/Presentation/BgmManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tests/support/FrameTestWorld.h"

namespace {

// Counts start events rather than asking whether music is playing, because a restarted track would
// also be playing.
std::size_t musicStarts(const engine::RecordingAudio& audio) {
  std::size_t n = 0;
  for (const engine::AudioEvent& e : audio.events()) n += e.kind == engine::AudioEvent::Kind::MusicStart ? 1 : 0;
  return n;
}

void sceneWithMusic(engine::World& w) { w.createObject("BgmManager").addComponent<BgmManager>(); }

struct SettingCase {
  const char* name;
  // An empty value means the key is never written, which tests a missing setting apart from a
  // stored 0.
  std::optional<int> saveSound;
  bool musicOn;
};

class BgmManagerSetting : public ::testing::TestWithParam<SettingCase> {};

// Only exactly 1 stops the music (effects are silenced by anything but 0).
TEST_P(BgmManagerSetting, DecidesTheMusicWhenTheSceneStarts) {
  FrameTestWorld game;
  if (GetParam().saveSound) game.store.setInt(savekey::Sound, *GetParam().saveSound);
  game.scenes["Room"] = sceneWithMusic;
  game.open("Room");
  // The music begins in `start`, not `awake`, so the world has to run before the result is
  // checked.
  game.run(0.1);
  EXPECT_EQ(game.audio.musicPlaying(), GetParam().musicOn);
}

// The value 2 pins down the comparison: a check for "not 0" would pass the other three cases but
// fail this one.
INSTANTIATE_TEST_SUITE_P(Settings, BgmManagerSetting,
                         ::testing::Values(SettingCase{"Missing", std::nullopt, true}, SettingCase{"On", 0, true},
                                           SettingCase{"Off", 1, false}, SettingCase{"OtherValue", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BgmManager, PlaysOnAcrossSceneChangesWithoutRestarting) {
  FrameTestWorld game;
  game.scenes["Room"] = sceneWithMusic;
  game.scenes["Farm"] = sceneWithMusic;
  game.open("Room");
  game.run(0.1);
  // Only the address is kept, to show later that the same object is still the live instance after
  // two scene changes.
  BgmManager* first = BgmManager::instance.get();
  game.open("Farm");
  game.run(0.1);
  game.open("Room");
  game.run(0.1);
  EXPECT_EQ(BgmManager::instance.get(), first);
  // Three scenes were opened, each bringing its own manager, yet only the first one reached
  // `start` and began the track.
  EXPECT_EQ(musicStarts(game.audio), 1u);
  EXPECT_TRUE(game.audio.musicPlaying());
  // The copy each scene brought is gone; only the kept one is left.
  std::vector<BgmManager*> all;
  game.world->findComponents(all, true);
  EXPECT_EQ(all.size(), 1u);
}

TEST(BgmManager, SwitchingFollowsTheSettingAndRestartsTheTrack) {
  FrameTestWorld game;
  game.scenes["Room"] = sceneWithMusic;
  game.open("Room");
  game.run(0.1);
  game.store.setInt(savekey::Sound, 1);
  BgmManager::instance->BGMOnOrOff();
  EXPECT_FALSE(game.audio.musicPlaying());
  game.store.setInt(savekey::Sound, 0);
  BgmManager::instance->BGMOnOrOff();
  EXPECT_TRUE(game.audio.musicPlaying());
  // One start comes from the scene opening and one from switching sound back on; the stop in
  // between adds none.
  EXPECT_EQ(musicStarts(game.audio), 2u);
}

}  // namespace
