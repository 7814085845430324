#pragma once

// Rewarded ads: the offer window, the daily limit and cool-downs, and each purpose's payout (the
// order board's new orders, the town-hall field ripened at once, ...). The places open offers
// through the live instance; the offers themselves arrive with the rewarded ads issue, and until
// then nothing opens.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager : public engine::Behaviour {
 public:
  static inline engine::Ref<AdsManager> instance;
  // The open offer cannot be dismissed until it pays: the fishing tutorial gives potions and
  // makes the player spend one on the fishing offer.
  static inline bool boolDontClose = false;

  void awake() override;

  // The offer for purpose `confirm` on the cool-down countdown `adsType`. Does nothing until the
  // rewarded ads issue fills it in.
  void OpenPanelAds(int confirm, const std::string& adsType);
};
