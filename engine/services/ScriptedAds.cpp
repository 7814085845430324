/*
 * Makes the scripted decisions for the simulated ad service: whether a load fills, whether a show
 * starts, and how an opened ad ends. One-shot settings are used up as they are read, after which
 * the standing ones apply again. Load requests and call counts are recorded on the way for tests
 * to read back.
 */
#include "engine/services/ScriptedAds.h"

#include <utility>

namespace engine {

ScriptedAds::ScriptedAds(Timing timing, Reward reward) : SimulatedAds("ScriptedAds", timing, std::move(reward)) {}

void ScriptedAds::initialize(std::function<void()> onDone) {
  ++initializeCalls_;
  SimulatedAds::initialize(std::move(onDone));
}

std::optional<AdError> ScriptedAds::decideLoad(std::string_view adUnitId, const AdRequest& request) {
  loadRequests_.push_back({std::string(adUnitId), request.keywords});
  LoadOutcome outcome = standingLoad_;
  if (!queuedLoads_.empty()) {
    outcome = queuedLoads_.front();
    queuedLoads_.pop_front();
  }
  switch (outcome) {
    case LoadOutcome::Fill:
      return std::nullopt;
    case LoadOutcome::NoFill:
      return AdError{AdErrorKind::NoFill, "No fill (scripted)."};
    case LoadOutcome::Error:
      return AdError{AdErrorKind::LoadFailed, "Network error (scripted)."};
  }
  return std::nullopt;
}

std::optional<AdError> ScriptedAds::decideShow() {
  if (!std::exchange(failNextShow_, false)) return std::nullopt;
  return AdError{AdErrorKind::ShowFailed, "The ad could not be shown (scripted)."};
}

void ScriptedAds::present(World&) {
  ++presentations_;
  // Both one-shot endings are taken even if only one is used. The driver's wins, then nextEnding_,
  // then ending_: a stored WatchToEnd beats a queued CloseEarly, which is then gone.
  const std::optional<Ending> next = std::exchange(nextEnding_, std::nullopt);
  end(std::exchange(driverEnding_, std::nullopt).value_or(next.value_or(ending_)));
}

bool ScriptedAds::endByDriver(Ending ending) {
  if (!showing()) return false;
  if (presented()) {
    end(ending);
  } else {
    // The ad has not opened yet, so the ending is kept for present() to apply.
    driverEnding_ = ending;
  }
  return true;
}

void ScriptedAds::end(Ending ending) {
  switch (ending) {
    case Ending::WatchToEnd:
      finishShowing(true);
      break;
    case Ending::CloseEarly:
      finishShowing(false);
      break;
    case Ending::WaitForDriver:
      break;
  }
}

}  // namespace engine
