#pragma once

// The fishing pond: a timing game with the witch's cat at the water and Lari on the bank. One tap
// on the start button and the cat casts, waits, gets a bite, and the player has two seconds to
// tap; a tap catches a fish drawn by rarity (FishDraw.h), which goes into the bag. Caught or
// missed, the cat casts again by itself for as long as the scene stays open, and every catch of
// the visit makes the next wait for a bite half a second longer.
//
// The first visit shows only the start button. From the next visit on the pond asks for Lari's
// talk first: she explains the bite, gives four witch potions, and then offers the fishing ad,
// which cannot be dismissed until it pays, so the player spends a potion on it at once.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"

class FishManager : public engine::Behaviour {
 public:
  // The cat's poses, by their place in `catListFishing`.
  enum CatPose { kPoseCasting = 0, kPoseWaiting = 1, kPoseBite = 2, kPosePulling = 3 };

  static constexpr int kTouchMessageText = 1301;
  // The ad purpose that pays random fish, on the shared ad cool-down.
  static constexpr int kAdsPurpose = 1;
  static constexpr const char* kAdsCountdown = "AdsAll";
  // Potions Lari gives with her first talk.
  static constexpr int kTutorialPotions = 4;

  static inline engine::Ref<FishManager> instance;
  static inline std::string strNpcName = "Lari";

  // Seconds the cast takes, the catch window, the cat's pull-up, and the extra wait for a bite
  // per fish already caught this visit.
  int throwTime = 1;
  int pullTime = 2;
  float upTime = 1.5f;
  float fishingSpeed = 0.5f;

  // The fish rows of the `Inventory` table by rarity, in table order.
  std::vector<int> intList_FishId_Normal;
  std::vector<std::string> strList_FishImage_Normal;
  std::vector<int> intList_FishId_Rare;
  std::vector<std::string> strList_FishImage_Rare;
  std::vector<int> intList_FishId_Epic;
  std::vector<std::string> strList_FishImage_Epic;

  // Catches this visit.
  int fishingCount = 0;
  // The last wait for a bite.
  float waitTime = 0.0f;
  // Set by the catch tap; the cast's own window then ends without a miss.
  bool touchGetFish = false;
  int fishId = 0;
  std::string fishImage;
  std::string strTouchMessage;
  // Waiting for Lari's first talk to close.
  bool checkDialogueOngoing = false;

  engine::Ref<engine::GameObject> bgFishingNight;
  engine::Ref<engine::GameObject> btnUnclokDialogue;
  engine::Ref<engine::GameObject> btnFishingNet;
  engine::Ref<engine::GameObject> btnStartFishing;
  engine::Ref<engine::GameObject> btnTouchGetFish;
  engine::Ref<engine::GameObject> catIdle;
  engine::Ref<engine::GameObject> lariIdle;
  engine::Ref<engine::GameObject> lariClap;
  std::vector<engine::Ref<engine::GameObject>> catListFishing;
  engine::Ref<engine::SpriteRenderer> imageFish;
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::GameObject> effect_RareFish;
  engine::Ref<engine::GameObject> catFaceSuccess;
  engine::Ref<engine::GameObject> catFaceFail;
  engine::Ref<engine::GameObject> imageItemCount;
  engine::Ref<engine::Text> textItemCount;
  engine::Ref<engine::GameObject> imageTouch;
  std::vector<engine::Ref<engine::Text>> textList_Touch;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void StartFishing();
  // The catch button, shown only during the catch window.
  void BtnTouchGetFish();
  void Btn_Unlockialogue_Lari();
  // The fishing offer: random fish for an ad or a potion.
  void Btn_OpenAds();
  // The net button comes to rest at its normal size.
  void Btn_IconAnimationOff();

  // Hides the caught fish and both catch effects.
  void HideFish();
  void HideCatFace();
  // Draws the catch, puts it in the bag and shows it with its new count.
  void ShowGetFish();

 private:
  void SettingForFishing();
  void StartFishingSetting();
  void ShowCatPose(int pose);
  void LariIdle();
  void LariClap();
  void HideTouchMessage();
  void RandomFish();
  void SharkEvent();
  void TutorialItem(int count);
  engine::Sequence FishingWait();
  engine::Sequence ShowTouchMessage();
  engine::Sequence FishingSuccess();
  engine::Sequence FishingFail();
  engine::Sequence DelayPutIntoBag();
};
