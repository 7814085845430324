/*
 * Simulates rewarded ads on the world's frame clock. Loads, shows and endings queue their
 * callbacks through post, and onFrameStart delivers those that are due, so the game is not called
 * back from inside its own call. An ad moves from Ready to Showing to Used, or to Destroyed from
 * any state, and showing_ holds the single ad on screen. Subclasses decide the outcomes and draw
 * the ad.
 */
#include "engine/services/SimulatedAds.h"

#include <algorithm>
#include <utility>

namespace engine {

// The game shares ownership of an ad, while the service tracks it weakly. Once owner_ is null,
// show does nothing and canShow is false. show needs the ad to be held by a shared_ptr, as load
// creates it.
class SimulatedAds::Ad : public RewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  enum class State { Ready, Showing, Used, Destroyed };

  Ad(SimulatedAds& owner, std::string info, Ticks expiresAt)
      : owner_(&owner), info_(std::move(info)), expiresAt_(expiresAt) {}

  bool canShow() const override { return owner_ && state_ == State::Ready && owner_->now_ < expiresAt_; }
  void show(std::function<void(const Reward&)> onReward) override {
    if (owner_) owner_->show(shared_from_this(), std::move(onReward));
  }
  void destroy() override {
    if (owner_) owner_->destroyAd(*this);
    state_ = State::Destroyed;
  }
  std::string responseInfo() const override { return info_; }

  SimulatedAds* owner_;
  std::string info_;
  Ticks expiresAt_;
  State state_ = State::Ready;
  std::function<void(const Reward&)> onReward_;
};

SimulatedAds::SimulatedAds(std::string adapterName, Timing timing, Reward reward)
    : adapterName_(std::move(adapterName)), timing_(timing), reward_(std::move(reward)) {}

SimulatedAds::~SimulatedAds() {
  // The game may hold its ad longer than the service lives (both go at exit, in either order).
  for (const auto& weak : ads_) {
    if (auto ad = weak.lock()) ad->owner_ = nullptr;
  }
}

void SimulatedAds::initialize(std::function<void()> onDone) {
  post(0, [onDone = std::move(onDone)] {
    if (onDone) onDone();
  });
}

void SimulatedAds::load(std::string_view adUnitId, const AdRequest& request, LoadCallback onLoaded) {
  // The outcome is decided at the call, but the ad is created on delivery, so its lifetime and
  // number count from then and a failed load uses up no number.
  std::optional<AdError> error = decideLoad(adUnitId, request);
  std::string info = adapterName_ + " response for ad unit '" + std::string(adUnitId) + "'";
  if (!request.keywords.empty()) info += " with keyword '" + request.keywords.front() + "'";
  post(timing_.loadDelay, [this, error = std::move(error), info = std::move(info), onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    if (error) {
      onLoaded(nullptr, *error);
      return;
    }
    auto ad = std::make_shared<Ad>(*this, info + ", ad #" + std::to_string(++adsLoaded_), now_ + timing_.lifetime);
    std::erase_if(ads_, [](const std::weak_ptr<Ad>& w) { return w.expired(); });
    ads_.push_back(ad);
    onLoaded(ad, std::nullopt);
  });
}

void SimulatedAds::onFrameStart(World& world) {
  world_ = &world;
  now_ = world.timeTicks();
  // Runs before the due list is gathered, so if it ends the ad through finishShowing, the reward
  // and closed event, posted for now_, go out in this same frame start.
  if (showing_ && presented_) updatePresentation(world);
  // Only what was posted before this point is due: a callback that loads or shows again hears
  // back in a later frame, as it would from the SDK.
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now_) {
      // Callbacks are moved out before any runs, because they may post again and change pending_
      // during the loop.
      due.push_back(std::move(it->deliver));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& deliver : due) deliver();
}

void SimulatedAds::show(const std::shared_ptr<Ad>& ad, std::function<void(const Reward&)> onReward) {
  switch (ad->state_) {
    case Ad::State::Destroyed:
      return failToShow(ad, AdErrorKind::Destroyed, "The ad was destroyed.");
    case Ad::State::Showing:
    case Ad::State::Used:
      return failToShow(ad, AdErrorKind::AlreadyShown, "The ad has already been shown.");
    case Ad::State::Ready:
      break;
  }
  // Expiry is inclusive: an ad that expires at 100 can be shown at 99 but not at 100, matching
  // canShow.
  if (now_ >= ad->expiresAt_) return failToShow(ad, AdErrorKind::Expired, "The ad has expired.");
  if (showing_) return failToShow(ad, AdErrorKind::AnotherAdShowing, "Another ad is on screen.");
  if (auto error = decideShow()) return failToShow(ad, error->kind, std::move(error->message));

  ad->state_ = Ad::State::Showing;
  ad->onReward_ = std::move(onReward);
  showing_ = ad;
  post(0, [this, ad] {
    // The ad may have been destroyed since show, and onOpened may destroy it too, hence the second
    // check before presenting.
    if (showing_ != ad) return;
    if (ad->onOpened) ad->onOpened();
    if (showing_ != ad || !world_) return;
    presented_ = true;
    present(*world_);
  });
}

void SimulatedAds::failToShow(const std::shared_ptr<Ad>& ad, AdErrorKind kind, std::string message) {
  post(0, [ad, error = AdError{kind, std::move(message)}] {
    if (ad->onFailedToShow) ad->onFailedToShow(error);
  });
}

void SimulatedAds::finishShowing(bool watchedToEnd) {
  // Cleared before dismiss runs, so a nested or repeated call finds no ad and returns.
  std::shared_ptr<Ad> ad = std::exchange(showing_, nullptr);
  if (!ad) return;
  presented_ = false;
  dismiss();
  ad->state_ = Ad::State::Used;
  post(0, [ad, watchedToEnd, reward = reward_] {
    // The game may destroy the ad before this is delivered, or from within the reward handler; in
    // both cases no closed event follows.
    if (ad->state_ == Ad::State::Destroyed) return;
    if (watchedToEnd && ad->onReward_) ad->onReward_(reward);
    // Dropping the handler frees what it captured, which could include the ad itself.
    ad->onReward_ = nullptr;
    if (ad->state_ != Ad::State::Destroyed && ad->onClosed) ad->onClosed();
  });
}

void SimulatedAds::destroyAd(Ad& ad) {
  if (showing_.get() == &ad) {
    showing_.reset();
    presented_ = false;
    dismiss();
  }
  ad.onReward_ = nullptr;
}

void SimulatedAds::expireLoadedAds() {
  for (const auto& weak : ads_) {
    // Taking the minimum keeps an ad that expired earlier from getting a later expiry.
    if (auto ad = weak.lock()) ad->expiresAt_ = std::min(ad->expiresAt_, now_);
  }
}

void SimulatedAds::post(Ticks delay, std::function<void()> deliver) {
  // now_ is the time of the last frame start, so a delay counts from there, not from the moment of
  // the call.
  pending_.push_back({now_ + delay, std::move(deliver)});
}

}  // namespace engine
