#pragma once

// Rewarded video ads, in the shape of a phone ad SDK: start it once, build a request with a
// keyword, load an ad for an ad unit, show it when it can still be shown, pay when the player
// has watched it, destroy it before loading the next.
//
// Every callback arrives on the main thread at the start of a later frame, never inside the call
// that caused it: the game's ads manager writes its state and starts its reward sequence straight
// from them, as it would from the SDK's main-thread dispatch.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdErrorKind {
  // Loading: nothing to show for this request, or the request itself failed.
  NoFill,
  LoadFailed,
  // Showing: the ad would not start, was already shown, expired, was destroyed, or another ad
  // covers the screen.
  ShowFailed,
  AlreadyShown,
  Expired,
  Destroyed,
  AnotherAdShowing,
};

struct AdError {
  AdErrorKind kind = AdErrorKind::LoadFailed;
  // What the game writes to its log.
  std::string message;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

struct Reward {
  std::string type;
  double amount = 0.0;
};

// One loaded ad. It can be shown once, while it has not expired or been destroyed.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  // Full-screen events; set them before show().
  std::function<void()> onOpened;
  // The ad left the screen, watched to the end or closed early (after the reward, if any).
  std::function<void()> onClosed;
  std::function<void(const AdError&)> onFailedToShow;

  virtual bool canShow() const = 0;
  // Covers the screen with the ad. `onReward` runs once the player has watched it to the end,
  // just before the closed event; an ad closed early pays nothing.
  virtual void show(std::function<void(const Reward&)> onReward) = 0;
  // Releases the ad: a show in progress ends without further events, and a later show() fails.
  virtual void destroy() = 0;
  // Where the ad came from, for the log.
  virtual std::string responseInfo() const = 0;
};

class RewardedAds {
 public:
  // The loaded ad, or null and the reason.
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  virtual ~RewardedAds() = default;

  virtual void initialize(std::function<void()> onDone) = 0;
  AdRequest buildRequest(std::string keyword) const { return AdRequest{{std::move(keyword)}}; }
  virtual void load(std::string_view adUnitId, const AdRequest& request, LoadCallback onLoaded) = 0;
  // Some phones would pause the game while an ad covers it; the game switches this on before
  // showing and off afterwards. Our platforms keep the game running under the ad.
  virtual void setPauseWhileAdShows(bool /*pause*/) {}
};

}  // namespace engine
