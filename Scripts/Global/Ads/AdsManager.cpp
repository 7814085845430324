#include "Scripts/Global/Ads/AdsManager.h"

#include "engine/core/Registry.h"

void AdsManager::awake() {
  if (!instance) instance = this;
}

void AdsManager::OpenPanelAds(int, const std::string&) {}

ENGINE_CLASS(AdsManager) {
  c.staticValue("boolDontClose", &AdsManager::boolDontClose);
  c.liveInstance(&AdsManager::instance);
}
