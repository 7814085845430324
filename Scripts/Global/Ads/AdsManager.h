#pragma once

// Rewarded ads: the offer window that several places open for a shortcut (a new set of orders,
// the town-hall field ripe at once, the witch pot's brew finished, a basket of fish, forest or
// farm goods), paid by watching a rewarded video or by spending one witch potion. The manager
// keeps the ad count of the game day (at most seven through `OpenPanelAds`), the cool-down
// between two ads ("AdsAll", and "AdsWitchPot" for the brew), the loaded ad, and each
// purpose's payout. It lives for the whole process: the first one is kept across scene changes
// and the copies later scenes bring remove themselves, so a loaded ad and a running cool-down
// survive travel.
//
// An ad is paid the moment the player has earned it: the count, the cool-down stamp and the
// payout are written in the reward callback itself, and the loading panel and the curtain that
// follow only show it. However the ad ends (watched, closed early, failed to show), the cover
// that hides the game under it comes down and the next ad starts loading.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Global/Frame/Countdown.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

namespace engine {
class RewardedAd;
}

class AdsManager : public engine::Behaviour {
 public:
  // What an offer pays (`confirmNum`), chosen by the place that opens it.
  static constexpr int kPurposeOrders = 0;
  static constexpr int kPurposeFish = 1;
  static constexpr int kPurposeTownHallCrops = 2;
  static constexpr int kPurposeWitchPot = 3;
  static constexpr int kPurposeForest = 4;
  static constexpr int kPurposeFarm = 5;
  static constexpr int potionId = 100101;
  static constexpr int kNoAdText = 102;
  static constexpr int kConfirmPotionText = 205;
  static constexpr int kConfirmAdsText = 206;
  static constexpr int kItemInfoTitleText = 1501;
  static constexpr int kItemInfoDescriptionText = 1302;
  static constexpr int kGetItemTitleText = 404;
  static constexpr int kGetItemConfirmText = 201;
  static constexpr double kLoadingSeconds = 1.0;
  static constexpr double kRevealStartSeconds = 0.5;
  static constexpr double kRevealStepSeconds = 0.2;
  static constexpr double kRevealEndSeconds = 1.0;

  static inline engine::Ref<AdsManager> instance;
  // Ads a game day allows through `OpenPanelAds`.
  static inline int adsMaxCount = 7;
  // The open offer cannot be dismissed until it pays: the fishing tutorial gives potions and
  // makes the player spend one on the fishing offer.
  static inline bool boolDontClose = false;
  // Finishes the witch pot's brew at once (purpose 3). The alchemy book points it at its live
  // `CompleteMaking`; with no book live the ad still counts and starts its cool-down but finishes
  // no brew.
  static inline std::function<void()> completeMaking;

  // The offer.
  engine::Ref<engine::GameObject> panelAds;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::GameObject> bgAds;
  engine::Ref<engine::Button> btnConfirmAds;
  engine::Ref<engine::Text> textConfirmAds;
  engine::Ref<engine::GameObject> bgPotion;
  engine::Ref<engine::Button> btnConfirmPotion;
  engine::Ref<engine::Text> textConfirmPotion;
  engine::Ref<engine::Text> textPotionCount;
  engine::Ref<engine::GameObject> btnInfo;
  // The goods an offer may pay.
  engine::Ref<engine::GameObject> panelItemInfo;
  std::vector<engine::Ref<engine::Image>> imageList_ItemImage_Normal;
  engine::Ref<engine::Text> textTitle_ItemInfo;
  engine::Ref<engine::Text> textDescription_ItemInfo;
  // The goods paid.
  engine::Ref<engine::GameObject> panelGetItem;
  std::vector<engine::Ref<engine::Image>> itemList_Normal;
  std::vector<engine::Ref<engine::Image>> itemList_Rare;
  std::vector<engine::Ref<engine::GameObject>> itemList_All;
  engine::Ref<engine::GameObject> btnConfirm_GetItem;
  engine::Ref<engine::Text> textTitle_GetItem;
  engine::Ref<engine::Text> textConfirm_GetItem;
  // Covers the game while the video plays.
  engine::Ref<engine::GameObject> panelBlack;

  // The open offer: its cool-down countdown and what it pays.
  std::string strAdsType;
  int confirmNum = 0;
  int maxTime = 0;
  int totalSeconds = 0;
  // The remaining cool-down last shown.
  float time = 0.0f;
  bool timerActive = false;
  bool boolAdSuccessLoaded = false;
  std::string _adUnitId;

  std::vector<int> intList_ItemId_Normal;
  std::vector<std::string> strList_ItemIcon_Normal;
  std::vector<int> intList_ItemId_Rare;
  std::vector<std::string> strList_ItemIcon_Rare;
  // What the goods payout grants, in order.
  std::vector<int> intList_ItemId_Save;
  std::string strConfirm_Ads;
  std::string strConfirm_Potion;
  std::string strLanguage;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  // The offer for purpose `confirm` with the ad and the potion options, on the cool-down
  // countdown `adsType` ("AdsAll").
  void OpenPanelAds(int confirm, const std::string& adsType);
  // The ad option alone: no potion, no daily limit or level rule (the witch pot's brew).
  void OpenPanel_OnlyAds(int confirm, const std::string& adsType);

  void Btn_ConfirmAds();
  void Btn_ConfirmPotion();
  void Btn_ClosePanelAds();
  void Btn_Info();
  void Btn_CloseInfo();
  void Btn_CloseGetItem();

  // Drops the ad held and asks for a new one.
  void LoadAd();

 private:
  void LoadTexts();
  void CollectGoods(const std::string& category);
  void SetTime();
  bool TimeSetting();
  void Timer();
  void CompleteTimer();
  void SetAdsButton(bool ready);
  void SetPotionOption();
  void SetDescription(int confirm);
  // The reward callback: everything the ad pays is written here, before anything is shown.
  void EarnReward();
  // The ad left the screen, paid or not, or never came up.
  void AdEnded();
  void SetConfirm();
  void SetGetItem();
  engine::Sequence ShowReward();
  engine::Sequence RevealItems(std::vector<engine::Ref<engine::GameObject>> shown);

  std::shared_ptr<engine::RewardedAd> rewardedAd;
  engine::SequenceHandle revealSequence{};
  Countdown countdown{"AdsAll"};
};
