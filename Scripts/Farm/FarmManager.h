#pragma once

// Lucy's farm. It opens in steps counted by Lucy's talks: a locked talk, the witch's repair
// magic, a thank-you talk, and from then on the farm store (or, once every pet is bought, an ad
// offer for farm goods). Bought pets stand on a fresh random choice of the six slots at every
// visit and stroll back and forth, each pausing for a random while between walks.
//
// The pet lists are class-wide, filled from the `Pet` table at every creation, so each pet's
// `PetManager` and the store read the same rows by pet index.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/world2d/WorldComponents.h"

class FarmManager : public engine::Behaviour {
 public:
  static inline engine::Ref<FarmManager> instance;

  // One entry per `Pet` row, in table order (the pet index).
  static inline std::vector<int> intList_PetId;
  static inline std::vector<int> intList_GetItemId_Normal;
  static inline std::vector<int> intList_GetItemId_Rare;
  // Product icons, walked in `Inventory` order: they line up with the pets only because the
  // products stand in that table in pet order.
  static inline std::vector<std::string> strList_GetItemIcon_Normal;
  static inline std::vector<std::string> strList_GetItemIcon_Rare;
  // The store's rows; left as they were once every pet is owned and the store is gone.
  static inline std::vector<int> intList_PetCost;
  static inline std::vector<std::string> strList_PetIcon;
  static inline std::vector<std::string> strList_PetName;

  std::vector<engine::Ref<engine::GameObject>> petSpot;
  std::vector<engine::Ref<engine::GameObject>> petImage;
  std::vector<engine::Ref<engine::Animator>> petAni;
  engine::Ref<engine::GameObject> bgFarmBroken;
  engine::Ref<engine::GameObject> bgFarmNight;
  engine::Ref<engine::GameObject> btn_OpenUsingMagic;
  engine::Ref<engine::GameObject> btn_OpenAds;
  engine::Ref<engine::GameObject> btn_OpenStore;
  engine::Ref<engine::GameObject> btnOpenDialogue_Unlock;
  engine::Ref<engine::GameObject> btnOpenDialogue_Locekd;
  engine::Ref<engine::GameObject> imageEffect;
  engine::Ref<engine::GameObject> imageMark;
  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> witchMagic;
  engine::Ref<engine::GameObject> hamsterScene01;
  engine::Ref<engine::GameObject> hamsterScene02;

  // The six slots, filled at every placement.
  std::vector<engine::Vec3> petPosList;
  // Which pet stands on slot k: a random order of the pet indexes.
  std::vector<int> randSpotList;
  // A walk is ten steps of `moveX` world units, one every `moveSpeed` seconds.
  float moveX = 0.1f;
  float moveSpeed = 0.3f;
  // A pet stands still for randSecMin..randSecMax - 1 whole seconds before each walk.
  int randSecMin = 0;
  int randSecMax = 20;
  std::string strNpcName = "Lucy";
  // Waiting for one of Lucy's talks to end.
  bool checkDialogueOngoing = false;
  std::string strLanguage;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void OpenUsingMagic();
  void Btn_OpenDialogue_Locked();
  void Btn_OpenDialogue_Unlock();
  void Btn_OpenAds();
  // Shows every owned pet and sets it walking.
  void ShowSavedPet();

  // A random order of min..max - 1, each drawn until it is new: the slots the pets get.
  static std::vector<int> CreateUnDuplicateRandom(int min, int max);

 private:
  void SetStore();
  void SetDialogueBtn();
  void AddPos();
  void ShowPet();
  void HideOrShowList(const std::vector<engine::Ref<engine::GameObject>>& list, bool boolean);
  void DataPetId();
  void DataItemIcon();
  void DataFarmStoreInfomation();
  // Stand still, then face the way of the walk and start walking.
  void Face(int petNum, float facing);
  void Step(int petNum, float dx);
  void SetAniStep(int petNum, int step);
  engine::Sequence PetMoveRight(int petNum);
  engine::Sequence PetMoveLeft(int petNum);
  engine::Sequence WaitUnlockMap();
};
