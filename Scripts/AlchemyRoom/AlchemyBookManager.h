#pragma once

// The alchemy room: the witch pot and its alchemy book. The book lists the furniture marked for
// alchemy; the player picks a piece she does not own yet and the pot brews it for free on the
// "WitchPot" countdown, bubbling all the while. When the brew is done (or an ad finishes it
// early) the piece waits in the pot until she takes it into her collection, through the reward
// window. The pot's step is saved, so a brew goes on while the game is closed and is ready at
// the first fixed step of the next visit. Before the book opens for the first time, Granny
// Spider, who lives in the room, has her say.

#include <string>
#include <vector>

#include "Scripts/Global/Frame/Countdown.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class AlchemyBookManager : public engine::Behaviour {
 public:
  static constexpr const char* kCountdown = "WitchPot";
  static constexpr int kTitleText = 1624;
  static constexpr int kConfirmText = 204;
  // The ad that finishes the brew at once, on its own cool-down and without the potion option.
  static constexpr int kAdsPurpose = 3;
  static constexpr const char* kAdsCountdown = "AdsWitchPot";
  static constexpr double kEffectSeconds = 3.0;

  enum PotStep { kIdle = 0, kBrewing = 1, kFinished = 2 };

  static inline engine::Ref<AlchemyBookManager> instance;
  // Where the back button goes.
  static inline std::string strBeforeScene = "WitchFarm";

  // The pot.
  engine::Ref<engine::GameObject> btn_AlchemyRoom_Locked;
  engine::Ref<engine::GameObject> imageTimer;
  engine::Ref<engine::Text> textTimer;
  engine::Ref<engine::GameObject> bgMakingFurniture;
  engine::Ref<engine::Image> imageMakingFurniture;
  engine::Ref<engine::GameObject> btnGetFurniture;
  engine::Ref<engine::Image> imageGetFurniture;
  engine::Ref<engine::GameObject> btnOpenAlchemyBook;
  engine::Ref<engine::GameObject> imageWitchPotActiveCat;
  engine::Ref<engine::GameObject> imageWitchIdle;
  // The bubbles that come up one after another while the pot brews.
  std::vector<engine::Ref<engine::GameObject>> effectList_ActivePot;

  // The book.
  engine::Ref<engine::GameObject> panelAlchemyBook;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::GameObject> panelFurnitureDetail;
  engine::Ref<engine::Image> imageFurniture;
  engine::Ref<engine::Text> textFurnitureName;
  engine::Ref<engine::Text> textMakingTime;
  engine::Ref<engine::GameObject> btnConfirm;
  engine::Ref<engine::GameObject> imageComplete;
  // One of each per book entry: the entry, its picture, its selection mark and its owned mark.
  std::vector<engine::Ref<engine::Button>> btnList_Furniture;
  std::vector<engine::Ref<engine::Image>> imageList_Furniture;
  std::vector<engine::Ref<engine::GameObject>> imageList_Pointed;
  std::vector<engine::Ref<engine::GameObject>> imageList_Complete;

  int witchPotStep = 0;
  // The entry shown in the detail.
  int index = 0;
  // The detail always promises a day's brew, whatever the countdown's length.
  std::string makingTime = "24H";
  int maxTime = 0;
  int totalSeconds = 0;
  bool timerActive = false;
  bool checkDialogueOngoing = false;
  std::string strLanguage;

  // The book's entries, from the `Furniture` rows marked `alchemy`, in table order.
  std::vector<int> intList_FurnitureId;
  std::vector<std::string> strList_FurnitureIcon;
  std::vector<std::string> strList_FurnitureName;
  std::vector<std::string> strList_CatAnimation;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void Btn_AlchemyRoomUnlock();
  void Btn_OpenAlchemyBook();
  void Btn_CloseAlchemyBook();
  void Btn_ShowFurniture();
  void Btn_Confirm();
  void Btn_GetFurniture();
  void Btn_OpenAds();
  void GoToBackScene();
  // The brew is done: the ad that finishes it early calls this too.
  void CompleteMaking();

 private:
  void DataFurniture();
  void SetAlchemyBook();
  void SetWitchPot();
  void SetCompleteFurniture();
  void HideList(const std::vector<engine::Ref<engine::GameObject>>& listName);
  // Hides every element of the list but element `num`.
  void ShowItem(const std::vector<engine::Ref<engine::GameObject>>& listName, int num);
  bool Owned(std::size_t entry) const;
  void ResetTime();
  bool TimeSetting();
  void Timer();
  engine::Sequence ShowEffect();

  Countdown countdown{kCountdown};
};
