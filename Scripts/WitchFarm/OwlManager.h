#pragma once

// The owl on the witch farm runs errands on the device clock. It sleeps on its perch until the
// player reaches its level and the witch wakes it with her magic; from then on it is either home
// with a batch of finds, or away on the "Owl" countdown with a little clock the player can tap to
// see how long it still needs. A tap on the owl at home opens the return window: the batch is in
// the bag before the window shows, the next errand is stamped at that moment, and the finds are
// revealed one by one before the confirm button lets the owl fly off.
//
// The owl brings one item per slot of the window, drawn from the `Inventory` rows marked `owl`
// whose place is already open: the normal slots from the "normal" rows, the rare slots from the
// "rare" ones. Once the pub is open a handful of toys come with every batch.

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Town/FriendsBookManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class OwlManager : public engine::Behaviour {
 public:
  static constexpr const char* kCountdown = "Owl";
  static constexpr const char* kMagicCode = "Owl";
  // The toy the neighbours love: the one the friends book counts and the friends are given.
  static constexpr int kToyItemId = FriendsBookManager::toyId;
  static constexpr int kConfirmText = 201;
  static constexpr int kReturnTitleText = 405;
  static constexpr int kFewestToys = 5;
  static constexpr double kEffectSeconds = 4.0;
  static constexpr double kWakeSeconds = 2.0;
  static constexpr double kRevealWaitSeconds = 0.5;
  static constexpr double kRevealStepSeconds = 0.2;
  static constexpr double kConfirmWaitSeconds = 1.0;

  static inline engine::Ref<OwlManager> instance;

  engine::Ref<engine::GameObject> panelOwlReturn;
  engine::Ref<engine::GameObject> btn_Owl_UsingMagic;
  engine::Ref<engine::GameObject> imageEffect;
  // The owl at home. It stops taking taps the moment it is tapped: the batch is paid then, and
  // a second tap during the reveal must not pay another.
  engine::Ref<engine::Button> btnOwl_return;
  engine::Ref<engine::GameObject> btn_confirm;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::GameObject> imageOwl_Locked;
  engine::Ref<engine::GameObject> imageOwl;
  engine::Ref<engine::GameObject> imageTimerOwl;
  engine::Ref<engine::Text> textTimer;
  engine::Ref<engine::Text> textTitle_Return;
  engine::Ref<engine::GameObject> btnShowOwlTimer;
  engine::Ref<engine::GameObject> witch_Magic_Owl;
  engine::Ref<engine::GameObject> hamsterScene01;
  engine::Ref<engine::GameObject> hamsterScene02;
  // The window's slots: how many there are is how many finds of each rarity a batch holds.
  std::vector<engine::Ref<engine::Image>> imageList_Normal;
  std::vector<engine::Ref<engine::Image>> imageList_Rare;
  // Everything the reveal shows one by one, in order.
  std::vector<engine::Ref<engine::GameObject>> itemList_All;
  engine::Ref<engine::GameObject> bg_Toy;
  engine::Ref<engine::Text> textToyCount;

  int maxTime = 0;
  int totalSeconds = 0;
  bool timerActive = false;
  int openLevel = 0;
  // One above the most toys a batch brings.
  int itemMax_Toy = 13;

  // What the owl can bring this time, ids and icon names side by side, rebuilt at every return.
  std::vector<int> intList_ItemIdList_Normal;
  std::vector<std::string> strList_ItemIconList_Normal;
  std::vector<int> intList_ItemIdList_Rare;
  std::vector<std::string> strList_ItemIconList_Rare;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void BtnOpenOwlReturn();
  void BtnCloseOwlReturn();
  void Btn_ShowTimer_Owl();
  void Btn_HideTimer_Owl();
  void OpenUsingMagic();

 private:
  void SetStart();
  void GetOpenLevel(std::string_view openCode);
  void LockedOwl();
  void SetOwlOut();
  void SetOwlReturn();
  void SetToy();
  void DataItem();
  void RandItem(const std::vector<int>& intIdist, const std::vector<std::string>& strImageList,
                const std::vector<engine::Ref<engine::Image>>& imageListName);
  void ShowRareIcon();
  void ResetTime();
  bool TimeSetting();
  void Timer();
  engine::Sequence ShowList();
  engine::Sequence WaitUnlockMap();

  Countdown countdown{kCountdown};
};
