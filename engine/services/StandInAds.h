#pragma once

// The ad service of the game window: no network, no SDK. An ad "loads" after a short wait and
// shows as a full-screen placeholder commercial with a countdown; the player watches it to the
// end for the reward or closes it early with the X and gets nothing, as with a real rewarded ad.
// The overlay is made of ordinary UI objects above every canvas, so the window draws it and the
// pointer router gives it the taps.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/services/SimulatedAds.h"

namespace engine {

class GameObject;
class Text;

class StandInAds : public SimulatedAds {
 public:
  struct Config {
    // False: every load reports no fill.
    bool fill = true;
    // Every load fails as if the network were down.
    bool loadFails = false;
    // Every show fails to start.
    bool showFails = false;
    double loadSeconds = 1.5;
    double adSeconds = 5.0;
    // How long a loaded ad stays showable.
    double lifetimeSeconds = 3600.0;
    Reward reward{"Reward", 1.0};
  };

  // Above any canvas a scene holds, so nothing of the game shows or takes taps over the ad.
  static constexpr int kSortingOrder = 30000;

  StandInAds() : StandInAds(Config{}) {}
  explicit StandInAds(Config config);
  ~StandInAds() override;

  // The overlay's root while an ad is on screen (the driver and tests look into it).
  GameObject* overlay() const { return overlay_.get(); }

 protected:
  std::optional<AdError> decideLoad(std::string_view adUnitId, const AdRequest& request) override;
  std::optional<AdError> decideShow() override;
  void present(World& world) override;
  void updatePresentation(World& world) override;
  void dismiss() override;

 private:
  void showCountdown(Ticks remaining);

  Config config_;
  Ref<GameObject> overlay_;
  Ref<Text> countdown_;
  Ticks endsAt_ = 0;
};

}  // namespace engine
