/*
 * Plays a placeholder ad built from ordinary UI objects and timed by the world's clock. The decide
 * methods answer from config_ whether a load or a show goes through. present builds the overlay
 * and fixes endsAt_; from then on updatePresentation refreshes the countdown until that time
 * comes. The ad ends through finishShowing, with true when the time has run out and false when the
 * X is pressed, and dismiss takes the overlay down.
 */
#include "engine/services/StandInAds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// With the anchors on opposite corners and a zero sizeDelta, the rect follows the parent's size
// whatever it is.
void stretchOverParent(GameObject& object) {
  RectTransform& r = object.ensureRect();
  r.anchorMin = {0.0f, 0.0f};
  r.anchorMax = {1.0f, 1.0f};
  r.sizeDelta = {0.0f, 0.0f};
}

// A band across the parent, between two heights given as fractions of it.
void band(GameObject& object, float bottom, float top) {
  RectTransform& r = object.ensureRect();
  r.anchorMin = {0.0f, bottom};
  r.anchorMax = {1.0f, top};
  r.sizeDelta = {0.0f, 0.0f};
}

Text& label(GameObject& object, std::string text, int fontSize) {
  Text& t = object.addComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = {1.0f, 1.0f, 1.0f, 1.0f};
  return t;
}

}  // namespace

StandInAds::StandInAds(Config config)
    : SimulatedAds("StandInAds", Timing{ticksFromSeconds(config.loadSeconds), ticksFromSeconds(config.lifetimeSeconds)},
                   config.reward),
      config_(std::move(config)) {}

// An ad may still be on screen here. The overlay has to go now, since the base destructor can no
// longer reach this class's dismiss or its members.
StandInAds::~StandInAds() { dismiss(); }

std::optional<AdError> StandInAds::decideLoad(std::string_view, const AdRequest&) {
  // loadFails is tested first, so with fill also false the load still reports a network error, not
  // a missing ad.
  if (config_.loadFails) return AdError{AdErrorKind::LoadFailed, "Network error: the ad request did not go through."};
  if (!config_.fill) return AdError{AdErrorKind::NoFill, "No fill: no ad to show for this request."};
  return std::nullopt;
}

std::optional<AdError> StandInAds::decideShow() {
  if (config_.showFails) return AdError{AdErrorKind::ShowFailed, "The ad could not be shown."};
  return std::nullopt;
}

void StandInAds::present(World& world) {
  GameObject& root = world.createObject("StandInAd");
  world.keepAcrossLoads(root);
  stretchOverParent(root);
  root.addComponent<Canvas>().sortingOrder = kSortingOrder;

  GameObject& dim = world.createObject("Dim", &root);
  stretchOverParent(dim);
  dim.addComponent<Image>().color = {0.06f, 0.05f, 0.1f, 0.94f};

  GameObject& commercial = world.createObject("Commercial", &root);
  // On a screen 720 high this band runs from 324 to 576 and the countdown's from 180 to 288, so
  // the two texts keep apart.
  band(commercial, 0.45f, 0.8f);
  label(commercial, "Ad \u2014 Purrfect Bites\nthe cozy cat food for cats who nap all day", 40);

  GameObject& countdown = world.createObject("Countdown", &root);
  band(countdown, 0.25f, 0.4f);
  countdown_ = &label(countdown, "", 30);

  GameObject& close = world.createObject("Close", &root);
  RectTransform& r = close.ensureRect();
  // Anchors and pivot share the top right corner, so the offset is the gap to the screen's edges:
  // at 1280 by 720 the X spans 1176 to 1256 across and 616 to 696 up.
  r.anchorMin = r.anchorMax = r.pivot = {1.0f, 1.0f};
  r.anchoredPosition = {-24.0f, -24.0f};
  r.sizeDelta = {80.0f, 80.0f};
  Image& closeImage = close.addComponent<Image>();
  closeImage.color = {0.25f, 0.25f, 0.3f, 0.9f};
  Button& button = close.addComponent<Button>();
  button.image = &closeImage;
  // Closing early is the player's right; it just forfeits the reward.
  button.onClick.push_back({"StandInAds.Close", [this] { finishShowing(false); }, nullptr});
  GameObject& x = world.createObject("Label", &close);
  stretchOverParent(x);
  label(x, "X", 36);

  overlay_ = &root;
  endsAt_ = world.timeTicks() + ticksFromSeconds(config_.adSeconds);
  // The label was created empty; filling it here gives it a text before the first update.
  showCountdown(endsAt_ - world.timeTicks());
}

void StandInAds::updatePresentation(World& world) {
  const Ticks remaining = endsAt_ - world.timeTicks();
  if (remaining <= 0) {
    finishShowing(true);
    return;
  }
  showCountdown(remaining);
}

void StandInAds::showCountdown(Ticks remaining) {
  if (!countdown_) return;
  // Rounds up, so 2.1 seconds left reads 3 and the text never shows 0 while time remains.
  const Ticks wholeSeconds = (remaining + kTicksPerSecond - 1) / kTicksPerSecond;
  countdown_->text = "Reward in " + std::to_string(wholeSeconds) + " s";
}

// With no overlay up this only resets the references, so it can be called at any time.
void StandInAds::dismiss() {
  if (GameObject* root = overlay_.get()) root->world().destroy(*root);
  overlay_.reset();
  countdown_.reset();
}

}  // namespace engine
