#pragma once

// The forest. A row of spots grows herbs and mushrooms, each spot on its own regrowth; a bear
// guards them. Until the player has reached the bear's level and the witch has cast her magic on
// it, a tap on any find angers the bear: the camera closes in on it, the witch's face falls, and
// a notice sends the player back into the forest with the find left where it was. Once the bear
// is friendly the finds go into the bag, and an ad offer of forest goods shows from the next
// visit on.
//
// The item lists are class-wide, rebuilt from the `Inventory` table at every creation, so every
// spot draws from the same rows.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class ForestManager : public engine::Behaviour {
 public:
  static inline engine::Ref<ForestManager> instance;

  // The forest's herb and mushroom rows by rarity, in table order: ids and icon names side by side.
  static inline std::vector<int> intList_ItemId_Normal;
  static inline std::vector<std::string> strList_ItemIcon_Normal;
  static inline std::vector<int> intList_ItemId_Rare;
  static inline std::vector<std::string> strList_ItemIcon_Rare;
  static inline std::vector<int> intList_ItemId_Epic;
  static inline std::vector<std::string> strList_ItemIcon_Epic;

  engine::Ref<engine::GameObject> bgForestNight;
  // The spots in order: element i is spot i, and its regrowth is 60 * i + 10 seconds.
  std::vector<engine::Ref<engine::GameObject>> bgList_Item;
  std::vector<engine::Ref<engine::Button>> btnList_GetItem;
  std::vector<engine::Ref<engine::GameObject>> imageList_Arrow;
  // The bear's poses: guarding, friendly, angry.
  std::vector<engine::Ref<engine::GameObject>> bear;
  engine::Ref<engine::GameObject> btn_UnlockBear;
  engine::Ref<engine::GameObject> btn_OpenUsingMagic;
  engine::Ref<engine::GameObject> btn_OpenAds;
  engine::Ref<engine::GameObject> imageEffect;
  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> witchMagic;
  engine::Ref<engine::GameObject> hamsterScene01;
  engine::Ref<engine::GameObject> hamsterScene02;
  engine::Ref<engine::GameObject> witchFaceFail;
  int bearStep = 0;
  int openLevel = 0;

  void awake() override;
  void start() override;

  void Btn_UnlockBear();
  void OpenUsingMagic();
  void Btn_OpenAds();
  // A spot was tapped while the bear still guards the forest.
  void ShowAngryBear();

 private:
  void DataIdListUp();
  void ShowBear();
  void SetTag(const std::vector<engine::Ref<engine::GameObject>>& listName);
  void HideOrShowList(const std::vector<engine::Ref<engine::GameObject>>& listName, bool boolean);
  // Shows element `showNum` of the list and hides the others.
  void ShowList(const std::vector<engine::Ref<engine::GameObject>>& listName, int showNum);
  void FalseItem(const std::vector<engine::Ref<engine::Button>>& listName, bool boolean);
  void GetOpenLevel(std::string_view openCode);
  engine::Sequence ShowMessage();
  engine::Sequence WaitUnlockMap();
};
