#pragma once

// The part of an ad SDK that the built-in stand-in and the scripted test ads share: loading after
// a delay, ads that expire, one ad on screen at a time, and the rule that every callback waits for
// the start of a later frame. What an ad looks like on screen and how it ends is left to them.
//
// Add it to the world as a frame listener; it delivers its callbacks from onFrameStart.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/RewardedAds.h"

namespace engine {

class SimulatedAds : public RewardedAds, public FrameListener {
 public:
  struct Timing {
    // From the load call to its completion.
    Ticks loadDelay = 0;
    // From the completed load until the ad can no longer be shown.
    Ticks lifetime = ticksFromSeconds(3600.0);
  };

  SimulatedAds(std::string adapterName, Timing timing, Reward reward);
  SimulatedAds(const SimulatedAds&) = delete;
  SimulatedAds& operator=(const SimulatedAds&) = delete;
  ~SimulatedAds() override;

  void initialize(std::function<void()> onDone) override;
  void load(std::string_view adUnitId, const AdRequest& request, LoadCallback onLoaded) override;
  void onFrameStart(World& world) override;

  // An ad covers the screen (from show() until it is watched, closed or destroyed).
  bool showing() const { return showing_ != nullptr; }

 protected:
  // How the load just asked for will end: nothing for an ad, else the error to report.
  virtual std::optional<AdError> decideLoad(std::string_view adUnitId, const AdRequest& request) = 0;
  // Whether a show that passed every check still fails to start.
  virtual std::optional<AdError> decideShow() { return std::nullopt; }
  // The ad is on screen from this frame on.
  virtual void present(World& world) = 0;
  // Every frame start while an ad shows, before this frame's callbacks are delivered.
  virtual void updatePresentation(World& /*world*/) {}
  // The ad left the screen, however it ended: take down whatever present() put up.
  virtual void dismiss() {}

  // Ends the ad on screen: the reward then the closed event, or only the closed event.
  void finishShowing(bool watchedToEnd);
  // present() has run for the ad on screen.
  bool presented() const { return presented_; }
  // Every loaded ad expires now (a test of what the game does with a stale ad).
  void expireLoadedAds();
  Ticks now() const { return now_; }

 private:
  class Ad;
  struct Pending {
    Ticks due = 0;
    std::function<void()> deliver;
  };

  void show(const std::shared_ptr<Ad>& ad, std::function<void(const Reward&)> onReward);
  void destroyAd(Ad& ad);
  void failToShow(const std::shared_ptr<Ad>& ad, AdErrorKind kind, std::string message);
  void post(Ticks delay, std::function<void()> deliver);

  std::string adapterName_;
  Timing timing_;
  Reward reward_;
  World* world_ = nullptr;
  Ticks now_ = 0;
  std::deque<Pending> pending_;
  std::vector<std::weak_ptr<Ad>> ads_;
  std::shared_ptr<Ad> showing_;
  // present() has run for the ad on screen; its presentation is updated from then on.
  bool presented_ = false;
  int adsLoaded_ = 0;
};

}  // namespace engine
