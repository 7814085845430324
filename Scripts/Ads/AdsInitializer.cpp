/*
 * Hands the ad service an empty callback, so nothing here reacts to its result.
 */
#include "Scripts/Ads/AdsInitializer.h"

#include "engine/core/Registry.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/Services.h"

void AdsInitializer::start() {
  engine::ads().initialize([] {});
}

ENGINE_CLASS(AdsInitializer) {}
