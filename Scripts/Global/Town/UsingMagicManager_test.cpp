// The unlock banner: its title comes from the player's language column, a code the table lacks
// keeps the last title rather than blanking the banner, and the cat's and the success sounds
// land together 0.3 s after it opens.

#include "Scripts/Global/Town/UsingMagicManager.h"

#include <gtest/gtest.h>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "tests/support/TownTestWorld.h"

namespace {

// The fixture builds its scene in code, a sound manager beside a banner whose frame and panel are
// child objects, and opens it afresh for each test.
class UsingMagicTest : public ::testing::Test {
 protected:
  UsingMagicTest() {
    game.store.setString(savekey::Language, "Ko");
    // Every cell differs, so a title taken from the wrong row or the wrong language column fails
    // the comparison.
    game.resources.add("CSV/UsingMagicMessage.csv", "id,title_Ko,title_En\nOwl,KoOwl,EnOwl\nPub,KoPub,EnPub\n");
    game.scenes["Place"] = [](engine::World& w) {
      using namespace towntest;
      object(w, "Sound").addComponent<AudioManager>();
      engine::GameObject& root = object(w, "Banner");
      auto& banner = root.addComponent<UsingMagicManager>();
      banner.imageEffectFrame = &object(w, "Frame", &root);
      banner.panelUsingMagic = &object(w, "Panel", &root);
      banner.textTitle = &text(w, "Title", banner.panelUsingMagic.get());
    };
    game.open("Place");
    game.frames(1);
  }
  UsingMagicManager& banner() { return *UsingMagicManager::instance; }
  TownTestWorld game;
};

TEST_F(UsingMagicTest, StartsPutAway) {
  EXPECT_FALSE(banner().imageEffectFrame->activeSelf());
  EXPECT_FALSE(banner().panelUsingMagic->activeSelf());
}

TEST_F(UsingMagicTest, NamesTheMagicInThePlayersLanguageWithBothSounds) {
  // Drops whatever played while the scene opened, so the lists below hold the banner's own sounds.
  game.audio.clear();
  banner().OpenUsingMagic("Pub");
  EXPECT_TRUE(banner().panelUsingMagic->activeSelf());
  EXPECT_EQ(banner().textTitle->text, "KoPub");
  // Together with the single frame below this pins the delay: 0.3 s is 18 frames at 60 a second,
  // so 17 must still be silent.
  game.frames(17);
  EXPECT_TRUE(game.audio.clips().empty());
  game.frames(1);
  EXPECT_EQ(game.audio.clips(), (std::vector<std::string>{"cat", "success"}));
}

TEST_F(UsingMagicTest, AnUnknownCodeKeepsTheLastTitle) {
  banner().OpenUsingMagic("Owl");
  // "Bear" has no row in the table: the title stays Owl's while the stored code moves on.
  banner().OpenUsingMagic("Bear");
  EXPECT_EQ(banner().textTitle->text, "KoOwl");
  EXPECT_EQ(banner().strUsingMagicCode, "Bear");
  banner().ShowEffectFrame();
  banner().CloseUsingMagic();
  EXPECT_FALSE(banner().imageEffectFrame->activeSelf());
  EXPECT_FALSE(banner().panelUsingMagic->activeSelf());
}

}  // namespace
