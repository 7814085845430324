// The stand-in's full-screen ad as the player meets it: it loads after a short wait, covers the
// whole screen above every game canvas so the game under it takes no taps, counts down to the
// reward, survives a scene change behind it, and gives way to the X.

#include "engine/services/StandInAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// Every scene is an empty one: only what is kept across loads stays.
class EmptyScenes : public SceneSource {
 public:
  void build(World&, std::string_view) override {}
};

// Wires the ads, a pointer router and empty scenes into one world, so that a test only has to
// advance frames and tap; time moves only when world.frame is called.
class StandInAdsTest : public ::testing::Test {
 protected:
  StandInAdsTest() {
    world.addFrameListener(&ads);
    world.setPointerRouter(&router);
    world.setSceneSource(&scenes);
    world.input().setScreenSize({1280.0f, 720.0f});
  }

  // Steps in whole frames, rounding a partial last one up, so slightly more than the asked time
  // may pass.
  void runSeconds(double seconds) {
    for (Ticks t = 0; t < ticksFromSeconds(seconds); t += kFrameAt60) world.frame(kFrameAt60);
  }
  // Press and release each get a frame of their own, so one tap also moves the clock on by two
  // frames.
  void tap(Vec2 at) {
    for (void (Input::*event)(Vec2) : {&Input::pointerDown, &Input::pointerUp}) {
      world.input().beginFrame();
      (world.input().*event)(at);
      world.frame(kFrameAt60);
    }
  }
  // The error is ignored: a failed load leaves ad null, which the tests check for.
  void load() {
    ads.load("unit", ads.buildRequest("cats"),
             [this](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = std::move(a); });
  }
  void loadAndShow() {
    load();
    // Just past the default loadSeconds of 1.5, so the ad has arrived without a long wait.
    runSeconds(1.6);
    ASSERT_TRUE(ad);
    // Both callbacks write to the same list, so a test can check their order as well as their
    // number.
    ad->onClosed = [this] { events.push_back("closed"); };
    ad->show([this](const Reward&) { events.push_back("reward"); });
    world.frame(kFrameAt60);
  }
  std::string countdown() const {
    GameObject* o = ads.overlay() ? ads.overlay()->find("Countdown") : nullptr;
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text : "(no countdown)";
  }

  // Members are destroyed in reverse order, so the world goes before the ads, scenes and router
  // whose addresses it was given.
  StandInAds ads;
  EmptyScenes scenes;
  UiPointerRouter router;
  World world;
  std::shared_ptr<RewardedAd> ad;
  std::vector<std::string> events;
};

TEST_F(StandInAdsTest, AnAdLoadsAfterAShortWait) {
  load();
  // 1.4 seconds stays below the 1.5 of the default config; the 0.2 added below passes it.
  runSeconds(1.4);
  EXPECT_FALSE(ad);
  runSeconds(0.2);
  ASSERT_TRUE(ad);
  EXPECT_NE(ad->responseInfo().find("unit"), std::string::npos) << ad->responseInfo();
}

TEST_F(StandInAdsTest, TheAdCoversTheScreenAboveTheGameAndCountsDown) {
  loadAndShow();
  GameObject* root = ads.overlay();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->getComponent<Canvas>(), nullptr);
  EXPECT_EQ(root->getComponent<Canvas>()->sortingOrder, StandInAds::kSortingOrder);
  GameObject* dim = root->find("Dim");
  ASSERT_NE(dim, nullptr);
  ASSERT_NE(dim->rect(), nullptr);
  EXPECT_EQ(dim->rect()->anchorMin, (Vec2{0.0f, 0.0f}));
  EXPECT_EQ(dim->rect()->anchorMax, (Vec2{1.0f, 1.0f}));
  EXPECT_EQ(countdown(), "Reward in 5 s");
  runSeconds(2.0);
  // Two seconds on, at most three are left; a frame already spent leaves a little less, which
  // still rounds up to 3.
  EXPECT_EQ(countdown(), "Reward in 3 s");
  // Brings the total to 5.1 seconds, past the ad's 5, so the countdown ends by itself and the
  // reward comes before the close.
  runSeconds(3.1);
  EXPECT_EQ(ads.overlay(), nullptr) << "the overlay stays after the ad ended";
  EXPECT_EQ(world.findPath("StandInAd"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(StandInAdsTest, TheGameUnderTheAdTakesNoTapsUntilTheXClosesIt) {
  GameObject& game = world.createObject("GameCanvas");
  game.addComponent<Canvas>().sortingOrder = 100;
  GameObject& wholeScreen = world.createObject("Button", &game);
  // The button fills its whole canvas, so a tap anywhere would reach it if the ad's higher sorting
  // order did not take it first.
  wholeScreen.ensureRect() = {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
  wholeScreen.addComponent<Image>();
  int gameTaps = 0;
  wholeScreen.addComponent<Button>().onClick.push_back({"Game.Tap", [&] { ++gameTaps; }, nullptr});

  loadAndShow();
  tap({640.0f, 360.0f});
  EXPECT_EQ(gameTaps, 0);
  // The middle of the X: 1280 - 24 - 40 = 1216 across and 720 - 24 - 40 = 656 up, from its margin
  // of 24 and half its size of 80.
  tap({1216.0f, 656.0f});
  world.frame(kFrameAt60);
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
  EXPECT_EQ(ads.overlay(), nullptr);
  // The same point as the first tap, now reaching the game: it was the overlay that held the tap
  // back.
  tap({640.0f, 360.0f});
  EXPECT_EQ(gameTaps, 1);
}

TEST_F(StandInAdsTest, ASceneChangeBehindTheAdLeavesItPlaying) {
  world.loadSceneNow("Town");
  loadAndShow();
  world.loadScene("Farm");
  world.frame(kFrameAt60);
  EXPECT_EQ(world.activeSceneName(), "Farm");
  ASSERT_NE(ads.overlay(), nullptr);
  // A full ad's length after the change, so what was left of the countdown has surely run out.
  runSeconds(5.0);
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
}

}  // namespace
}  // namespace engine
