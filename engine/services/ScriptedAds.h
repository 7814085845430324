#pragma once

// The ad service of tests and the headless driver: nothing on screen, and every outcome chosen by
// the script. Loads complete at the next frame unless told to wait; a shown ad ends by itself the
// frame after it opens, or waits for the driver to watch it to the end or close it early.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/SimulatedAds.h"

namespace engine {

class ScriptedAds : public SimulatedAds {
 public:
  enum class LoadOutcome { Fill, NoFill, Error };
  enum class Ending { WatchToEnd, CloseEarly, WaitForDriver };

  struct LoadRequest {
    std::string adUnitId;
    std::vector<std::string> keywords;
  };

  explicit ScriptedAds(Timing timing = {}, Reward reward = {"Reward", 1.0});

  // The next load ends this way; several queue up in order. Loads past the queue use the
  // standing outcome.
  void queueLoad(LoadOutcome outcome) { queuedLoads_.push_back(outcome); }
  void setStandingLoad(LoadOutcome outcome) { standingLoad_ = outcome; }
  // The next show fails to start.
  void failNextShow() { failNextShow_ = true; }
  void setEnding(Ending ending) { ending_ = ending; }
  // The next ad to open ends this way; the standing ending applies again after it.
  void endNextShow(Ending ending) { nextEnding_ = ending; }
  // The driver ends the ad on screen (as soon as it has opened); false when none is showing.
  bool watchToEnd() { return endByDriver(Ending::WatchToEnd); }
  bool closeEarly() { return endByDriver(Ending::CloseEarly); }
  using SimulatedAds::expireLoadedAds;

  void initialize(std::function<void()> onDone) override;
  void setPauseWhileAdShows(bool pause) override { pauseWhileAdShows_ = pause; }

  int initializeCalls() const { return initializeCalls_; }
  const std::vector<LoadRequest>& loadRequests() const { return loadRequests_; }
  int presentations() const { return presentations_; }
  bool pauseWhileAdShows() const { return pauseWhileAdShows_; }

 protected:
  std::optional<AdError> decideLoad(std::string_view adUnitId, const AdRequest& request) override;
  std::optional<AdError> decideShow() override;
  void present(World& world) override;

 private:
  bool endByDriver(Ending ending);
  void end(Ending ending);

  std::deque<LoadOutcome> queuedLoads_;
  LoadOutcome standingLoad_ = LoadOutcome::Fill;
  bool failNextShow_ = false;
  Ending ending_ = Ending::WatchToEnd;
  // Asked for before the ad had opened; applied when it does.
  std::optional<Ending> driverEnding_;
  std::optional<Ending> nextEnding_;
  int initializeCalls_ = 0;
  std::vector<LoadRequest> loadRequests_;
  int presentations_ = 0;
  bool pauseWhileAdShows_ = false;
};

}  // namespace engine
