// The promises the game's ads manager builds on, kept by both the built-in stand-in and the
// scripted ads: callbacks come at the start of a later frame, never inside the call that caused
// them; a load without fill reports its error; a watched ad pays and then closes, a closed one
// only closes; and an ad that expired, was destroyed or was already shown fails to show.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/StandInAds.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// What a test asks of the ad service it runs against.
struct Scenario {
  bool fill = true;
  bool showFails = false;
  double lifetimeSeconds = 3600.0;
};

// One implementation, and how a player would end its ad.
class AdsRig {
 public:
  virtual ~AdsRig() = default;
  virtual SimulatedAds& ads() = 0;
  virtual void watchToEnd(const std::function<void(double)>& runSeconds) = 0;
  virtual void closeEarly(World& world) = 0;
};

class StandInRig : public AdsRig {
 public:
  explicit StandInRig(const Scenario& s)
      : ads_(StandInAds::Config{.fill = s.fill, .showFails = s.showFails, .lifetimeSeconds = s.lifetimeSeconds}) {}
  SimulatedAds& ads() override { return ads_; }
  void watchToEnd(const std::function<void(double)>& runSeconds) override { runSeconds(5.1); }
  // The X sits in the top right corner of a 1280 x 720 screen.
  void closeEarly(World& world) override {
    for (void (Input::*event)(Vec2) : {&Input::pointerDown, &Input::pointerUp}) {
      world.input().beginFrame();
      (world.input().*event)({1216.0f, 656.0f});
      world.frame(kFrameAt60);
    }
  }

 private:
  StandInAds ads_;
};

class ScriptedRig : public AdsRig {
 public:
  explicit ScriptedRig(const Scenario& s) : ads_({.loadDelay = 0, .lifetime = ticksFromSeconds(s.lifetimeSeconds)}) {
    ads_.setStandingLoad(s.fill ? ScriptedAds::LoadOutcome::Fill : ScriptedAds::LoadOutcome::NoFill);
    if (s.showFails) ads_.failNextShow();
    ads_.setEnding(ScriptedAds::Ending::WaitForDriver);
  }
  SimulatedAds& ads() override { return ads_; }
  void watchToEnd(const std::function<void(double)>&) override { EXPECT_TRUE(ads_.watchToEnd()); }
  void closeEarly(World&) override { EXPECT_TRUE(ads_.closeEarly()); }

 private:
  ScriptedAds ads_;
};

// Marks each frame's update in the log, so a test can tell a frame-start callback from one that
// came during the frame or outside it.
class FrameMarker : public Behaviour {
 public:
  explicit FrameMarker(Lines& log) : log_(log) {}
  void update() override { log_.push_back("update"); }

 private:
  Lines& log_;
};

struct Implementation {
  const char* name;
  std::function<std::unique_ptr<AdsRig>(const Scenario&)> make;
};
void PrintTo(const Implementation& impl, std::ostream* os) { *os << impl.name; }

// A world with the ad service listening, a game object marking frames, and the log.
class Session {
 public:
  Session(const Implementation& impl, const Scenario& scenario) : rig_(impl.make(scenario)) {
    world.addFrameListener(&rig_->ads());
    world.setPointerRouter(&router_);
    world.input().setScreenSize({1280.0f, 720.0f});
    world.createObject("Game").addComponent<FrameMarker>(log);
  }

  RewardedAds& ads() { return rig_->ads(); }
  void frame() {
    log.push_back("--");
    world.frame(kFrameAt60);
  }
  void runSeconds(double seconds) {
    for (Ticks t = 0; t < ticksFromSeconds(seconds); t += kFrameAt60) frame();
  }
  void watchToEnd() {
    rig_->watchToEnd([this](double s) { runSeconds(s); });
    runSeconds(0.1);
  }
  void closeEarly() {
    rig_->closeEarly(world);
    runSeconds(0.1);
  }

  // Loads an ad and waits for it (at most ten seconds of game time).
  std::shared_ptr<RewardedAd> loadAd(std::optional<AdError>* error = nullptr) {
    std::shared_ptr<RewardedAd> loaded;
    bool done = false;
    ads().load("unit-1", ads().buildRequest("cozy"),
               [&, this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
                 log.push_back(ad ? "loaded" : "load failed");
                 loaded = std::move(ad);
                 if (error) *error = std::move(e);
                 done = true;
               });
    for (int i = 0; i < 600 && !done; ++i) frame();
    EXPECT_TRUE(done) << "the load never completed";
    return loaded;
  }

  void listen(RewardedAd& ad) {
    ad.onOpened = [this] { log.push_back("opened"); };
    ad.onClosed = [this] { log.push_back("closed"); };
    ad.onFailedToShow = [this](const AdError& e) {
      log.push_back("failed to show");
      lastShowError = e;
    };
  }
  std::function<void(const Reward&)> rewardLogger() {
    return [this](const Reward& r) { log.push_back("reward " + r.type); };
  }

  // The callbacks heard, without the frame marks.
  Lines heard() const {
    Lines out;
    for (const std::string& l : log) {
      if (l != "--" && l != "update") out.push_back(l);
    }
    return out;
  }
  // Every callback came between a frame's start and its updates.
  bool allHeardAtFrameStarts() const {
    bool inFrameStart = false;
    for (const std::string& l : log) {
      if (l == "--") {
        inFrameStart = true;
      } else if (l == "update") {
        inFrameStart = false;
      } else if (!inFrameStart) {
        return false;
      }
    }
    return true;
  }

  World world;
  Lines log;
  std::optional<AdError> lastShowError;

 private:
  std::unique_ptr<AdsRig> rig_;
  UiPointerRouter router_;
};

class RewardedAdsContract : public ::testing::TestWithParam<Implementation> {};

TEST_P(RewardedAdsContract, CallbacksArriveOnlyAtTheStartOfALaterFrame) {
  Session s(GetParam(), {});
  s.frame();
  bool initialized = false;
  s.ads().initialize([&] {
    initialized = true;
    s.log.push_back("initialized");
  });
  EXPECT_FALSE(initialized) << "initialize called back inside the call";
  std::shared_ptr<RewardedAd> ad = s.loadAd();
  ASSERT_TRUE(ad);
  s.listen(*ad);
  ad->show(s.rewardLogger());
  EXPECT_EQ(s.heard(), (Lines{"initialized", "loaded"})) << "show called back inside the call";
  s.watchToEnd();
  EXPECT_EQ(s.heard(), (Lines{"initialized", "loaded", "opened", "reward Reward", "closed"}));
  EXPECT_TRUE(s.allHeardAtFrameStarts());
}

TEST_P(RewardedAdsContract, ALoadAskedForInsideACallbackCompletesInALaterFrame) {
  Session s(GetParam(), {});
  std::uint64_t firstFrame = 0;
  std::uint64_t secondFrame = 0;
  s.ads().load("unit-1", s.ads().buildRequest("cozy"), [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) {
    firstFrame = s.world.frameCount();
    s.ads().load("unit-1", s.ads().buildRequest("cozy"),
                 [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) { secondFrame = s.world.frameCount(); });
  });
  s.runSeconds(4.0);
  ASSERT_NE(firstFrame, 0u);
  EXPECT_GT(secondFrame, firstFrame);
}

TEST_P(RewardedAdsContract, ALoadWithoutFillReportsTheErrorAndNoAd) {
  Session s(GetParam(), {.fill = false});
  std::optional<AdError> error;
  EXPECT_FALSE(s.loadAd(&error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, AdErrorKind::NoFill);
  EXPECT_FALSE(error->message.empty()) << "the game logs this text";
}

TEST_P(RewardedAdsContract, WatchingToTheEndPaysThenCloses) {
  Session s(GetParam(), {});
  std::shared_ptr<RewardedAd> ad = s.loadAd();
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->canShow());
  EXPECT_FALSE(ad->responseInfo().empty());
  s.listen(*ad);
  ad->show(s.rewardLogger());
  s.watchToEnd();
  EXPECT_EQ(s.heard(), (Lines{"loaded", "opened", "reward Reward", "closed"}));
  EXPECT_FALSE(ad->canShow()) << "an ad shows once";
}

TEST_P(RewardedAdsContract, ClosingEarlyClosesWithoutPaying) {
  Session s(GetParam(), {});
  std::shared_ptr<RewardedAd> ad = s.loadAd();
  ASSERT_TRUE(ad);
  s.listen(*ad);
  ad->show(s.rewardLogger());
  s.runSeconds(0.5);
  s.closeEarly();
  s.runSeconds(6.0);
  EXPECT_EQ(s.heard(), (Lines{"loaded", "opened", "closed"}));
  EXPECT_TRUE(s.allHeardAtFrameStarts());
}

// Each way an ad can fail to show: the failure comes as an event, and nothing opens or pays.
struct ShowFailure {
  const char* label;
  Scenario scenario;
  std::function<void(Session&, RewardedAd&)> before;
  AdErrorKind expected;
};

TEST_P(RewardedAdsContract, AnAdThatCannotShowReportsWhyAndNeverOpens) {
  const std::vector<ShowFailure> cases{
      {"expired", {.lifetimeSeconds = 10.0}, [](Session& s, RewardedAd&) { s.runSeconds(10.5); }, AdErrorKind::Expired},
      {"destroyed", {}, [](Session&, RewardedAd& ad) { ad.destroy(); }, AdErrorKind::Destroyed},
      {"show fails", {.showFails = true}, [](Session&, RewardedAd&) {}, AdErrorKind::ShowFailed},
      {"already shown",
       {},
       [](Session& s, RewardedAd& ad) {
         ad.show([](const Reward&) {});
         s.watchToEnd();
         s.log.clear();
       },
       AdErrorKind::AlreadyShown},
  };
  for (const ShowFailure& c : cases) {
    SCOPED_TRACE(c.label);
    Session s(GetParam(), c.scenario);
    std::shared_ptr<RewardedAd> ad = s.loadAd();
    ASSERT_TRUE(ad);
    s.listen(*ad);
    c.before(s, *ad);
    s.log.clear();
    if (c.expected != AdErrorKind::ShowFailed) {
      EXPECT_FALSE(ad->canShow());
    }
    ad->show(s.rewardLogger());
    EXPECT_TRUE(s.heard().empty()) << "the failure came inside show()";
    s.runSeconds(6.0);
    EXPECT_EQ(s.heard(), (Lines{"failed to show"}));
    ASSERT_TRUE(s.lastShowError);
    EXPECT_EQ(s.lastShowError->kind, c.expected);
    EXPECT_TRUE(s.allHeardAtFrameStarts());
  }
}

TEST_P(RewardedAdsContract, DestroyingTheAdOnScreenEndsItSilently) {
  Session s(GetParam(), {});
  std::shared_ptr<RewardedAd> ad = s.loadAd();
  ASSERT_TRUE(ad);
  s.listen(*ad);
  ad->show(s.rewardLogger());
  s.runSeconds(0.5);
  ad->destroy();
  s.runSeconds(6.0);
  EXPECT_EQ(s.heard(), (Lines{"loaded", "opened"}));
  // The screen is free again: the next ad can show.
  std::shared_ptr<RewardedAd> next = s.loadAd();
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->canShow());
}

INSTANTIATE_TEST_SUITE_P(Implementations, RewardedAdsContract,
                         ::testing::Values(Implementation{"StandIn",
                                                          [](const Scenario& s) -> std::unique_ptr<AdsRig> {
                                                            return std::make_unique<StandInRig>(s);
                                                          }},
                                           Implementation{"Scripted",
                                                          [](const Scenario& s) -> std::unique_ptr<AdsRig> {
                                                            return std::make_unique<ScriptedRig>(s);
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
