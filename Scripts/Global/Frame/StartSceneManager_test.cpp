// The curtains and the loading panel: a curtain effect that does not replay leaves the player
// looking at a view switch with no fade; a second loading panel in a scene would never hide.

#include "Scripts/Global/Frame/StartSceneManager.h"

#include <gtest/gtest.h>

#include "Scripts/Global/Frame/LoadingManager.h"
#include "engine/world2d/WorldComponents.h"
#include "tests/support/FrameTestWorld.h"

namespace {

class CurtainTest : public ::testing::Test {
 protected:
  // Both panels carry an Animator so that the tests can read how often, and at what world time,
  // each fade was restarted.
  CurtainTest() {
    game.scenes["Room"] = [](engine::World& w) {
      engine::GameObject& curtains = w.createObject("Curtains");
      auto& manager = curtains.addComponent<StartSceneManager>();
      engine::GameObject& in = w.createObject("In", &curtains);
      in.addComponent<engine::Animator>();
      engine::GameObject& out = w.createObject("Out", &curtains);
      out.addComponent<engine::Animator>();
      manager.panelSceneIn = &in;
      manager.panelSceneOut = &out;
    };
    game.open("Room");
  }

  static const engine::Animator& clipOf(const engine::Ref<engine::GameObject>& curtain) {
    return *curtain->getComponent<engine::Animator>();
  }

  FrameTestWorld game;
};

TEST_F(CurtainTest, TheFadeOutIsPutAwayWhenTheSceneStarts) {
  // Opening the scene alone leaves the fade-out active. It is put away once the world runs, which
  // is why the same check gives the opposite result after 0.1 s.
  EXPECT_TRUE(StartSceneManager::instance->panelSceneOut->activeSelf());
  game.run(0.1);
  EXPECT_FALSE(StartSceneManager::instance->panelSceneOut->activeSelf());
  EXPECT_TRUE(StartSceneManager::instance->panelSceneIn->activeSelf());
}

// Other Parts use the fade-in as an effect while it is still up from the scene's arrival.
TEST_F(CurtainTest, EachCallReplaysACurtainThatIsAlreadyUp) {
  game.run(1.0);
  StartSceneManager& curtains = *StartSceneManager::instance;
  // Compared with a baseline, since earlier activations may already have counted. The panel is up
  // before both calls, yet each must add one restart: a count of 1 would become 3.
  const auto inBefore = clipOf(curtains.panelSceneIn).restarts();
  curtains.StartSceneOnAndOff();
  curtains.StartSceneOnAndOff();
  EXPECT_EQ(clipOf(curtains.panelSceneIn).restarts(), inBefore + 2);
  // No frame runs between the calls and this line, so world time has not moved and the start time
  // can be compared exactly.
  EXPECT_EQ(clipOf(curtains.panelSceneIn).startedAt(), game.world->time());

  const auto outBefore = clipOf(curtains.panelSceneOut).restarts();
  curtains.StartSceneOut();
  EXPECT_TRUE(curtains.panelSceneOut->activeSelf());
  EXPECT_EQ(clipOf(curtains.panelSceneOut).restarts(), outBefore + 1);

  curtains.StartSceneOff();
  EXPECT_FALSE(curtains.panelSceneIn->activeSelf());
}

TEST(LoadingManager, TheFirstHidesItsPanelAndASecondRemovesItself) {
  FrameTestWorld game;
  game.scenes["Room"] = [](engine::World& w) {
    // Creation order matters: "Loading" comes first and becomes the live instance, so
    // "LoadingAgain" is the one that goes.
    for (const char* name : {"Loading", "LoadingAgain"}) {
      engine::GameObject& root = w.createObject(name);
      root.addComponent<LoadingManager>().panelLoading = &w.createObject("Panel", &root);
    }
  };
  game.open("Room");
  // Nothing is run after opening, so the panel must be hidden and the second manager gone by the
  // time the scene is open.
  EXPECT_EQ(&LoadingManager::instance->gameObject(), game.world->findPath("Loading"));
  EXPECT_FALSE(game.world->findPath("Loading/Panel")->activeSelf());
  EXPECT_EQ(game.world->findPath("LoadingAgain"), nullptr);
  LoadingManager::instance->ShowLoading();
  EXPECT_TRUE(game.world->findPath("Loading/Panel")->activeSelf());
}

}  // namespace
