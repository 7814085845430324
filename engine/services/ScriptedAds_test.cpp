// The scripted ads as tests and play scripts steer them: queued load outcomes in order, endings
// chosen up front or by the driver, and a show failure that affects one show only.

#include "engine/services/ScriptedAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// The ads listen to the world's frames, so callbacks wait for a frame to run. load() runs one
// itself, while show() runs none and leaves the log as it was until the test calls frames().
class ScriptedAdsTest : public ::testing::Test {
 protected:
  ScriptedAdsTest() { world.addFrameListener(&ads); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrameAt60);
  }
  // Loads and returns what came back, after the frame that delivers it.
  std::shared_ptr<RewardedAd> load(std::optional<AdError>* error = nullptr) {
    std::shared_ptr<RewardedAd> out;
    ads.load("unit-7", ads.buildRequest("witch"), [&](std::shared_ptr<RewardedAd> a, std::optional<AdError> e) {
      out = std::move(a);
      if (error) *error = e;
    });
    // The callback writes through references to locals, so it has to fire before load() returns.
    // One frame is enough with the default timing, which delivers a load at the next frame.
    frames(1);
    return out;
  }
  void show(RewardedAd& ad) {
    ad.onOpened = [this] { log.push_back("opened"); };
    ad.onClosed = [this] { log.push_back("closed"); };
    ad.onFailedToShow = [this](const AdError&) { log.push_back("failed to show"); };
    ad.show([this](const Reward&) { log.push_back("reward"); });
  }

  // Declared before world so that it is destroyed after it; the world holds a pointer to it as a
  // listener.
  ScriptedAds ads;
  World world;
  Lines log;
};

TEST_F(ScriptedAdsTest, QueuedLoadOutcomesComeInOrderThenTheStandingOne) {
  ads.queueLoad(ScriptedAds::LoadOutcome::NoFill);
  ads.queueLoad(ScriptedAds::LoadOutcome::Error);
  ads.setStandingLoad(ScriptedAds::LoadOutcome::Fill);
  std::vector<std::string> results;
  // Load 1 takes NoFill, load 2 takes Error, and load 3 finds the queue empty and gets the
  // standing Fill.
  for (int i = 0; i < 3; ++i) {
    std::optional<AdError> error;
    std::shared_ptr<RewardedAd> ad = load(&error);
    if (ad) {
      results.push_back("ad");
    } else {
      ASSERT_TRUE(error);
      results.push_back(error->kind == AdErrorKind::NoFill ? "no fill" : "failed");
    }
  }
  EXPECT_EQ(results, (Lines{"no fill", "failed", "ad"}));
  ASSERT_EQ(ads.loadRequests().size(), 3u);
  EXPECT_EQ(ads.loadRequests()[0].adUnitId, "unit-7");
  EXPECT_EQ(ads.loadRequests()[0].keywords, (Lines{"witch"}));
}

// The expected lines are the whole log after the second frame, the opening included.
struct EndingCase {
  const char* label;
  ScriptedAds::Ending ending;
  Lines heard;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.label; }

class ScriptedEndingTest : public ScriptedAdsTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ScriptedEndingTest, AnAdEndsByItselfTheFrameAfterItOpens) {
  ads.setEnding(GetParam().ending);
  std::shared_ptr<RewardedAd> ad = load();
  ASSERT_TRUE(ad);
  show(*ad);
  // The first frame opens the ad and the second ends it, so an ending that came in the opening
  // frame would fail here.
  frames(1);
  EXPECT_EQ(log, (Lines{"opened"}));
  frames(1);
  EXPECT_EQ(log, GetParam().heard);
  EXPECT_FALSE(ads.showing());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ScriptedEndingTest,
    ::testing::Values(EndingCase{"WatchToEnd", ScriptedAds::Ending::WatchToEnd, {"opened", "reward", "closed"}},
                      EndingCase{"CloseEarly", ScriptedAds::Ending::CloseEarly, {"opened", "closed"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ScriptedAdsTest, TheDriverCanEndAnAdBeforeItHasOpened) {
  ads.setEnding(ScriptedAds::Ending::WaitForDriver);
  std::shared_ptr<RewardedAd> ad = load();
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ads.watchToEnd()) << "nothing is showing yet";
  show(*ad);
  // The ad is showing but not yet open, so endByDriver() keeps the ending and present() applies it
  // in place of WaitForDriver.
  EXPECT_TRUE(ads.watchToEnd());
  frames(2);
  EXPECT_EQ(log, (Lines{"opened", "reward", "closed"}));
}

TEST_F(ScriptedAdsTest, AFailedShowAffectsOnlyTheNextShow) {
  ads.failNextShow();
  std::shared_ptr<RewardedAd> first = load();
  ASSERT_TRUE(first);
  show(*first);
  frames(1);
  EXPECT_EQ(log, (Lines{"failed to show"}));
  EXPECT_TRUE(first->canShow()) << "a show that did not start leaves the ad unused";
  log.clear();
  // The failure flag was used up by the first show, so the same ad object now opens and pays as
  // usual.
  show(*first);
  frames(2);
  EXPECT_EQ(log, (Lines{"opened", "reward", "closed"}));
}

TEST_F(ScriptedAdsTest, AnEndingForTheNextShowLastsOneShowOnly) {
  // Set before any ad is loaded, the ending waits until present() takes it. The second show then
  // falls back to ending_, which is WatchToEnd by default.
  ads.endNextShow(ScriptedAds::Ending::CloseEarly);
  std::shared_ptr<RewardedAd> first = load();
  ASSERT_TRUE(first);
  show(*first);
  frames(2);
  EXPECT_EQ(log, (Lines{"opened", "closed"})) << "closed early: no reward";
  log.clear();
  std::shared_ptr<RewardedAd> second = load();
  ASSERT_TRUE(second);
  show(*second);
  frames(2);
  EXPECT_EQ(log, (Lines{"opened", "reward", "closed"})) << "the standing ending is back";
}

}  // namespace
}  // namespace engine
