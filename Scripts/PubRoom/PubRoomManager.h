#pragma once

// The pub room, where the player meets the friends and where they leave small gifts. A friend
// keeps a talk button until the player has spoken to them once; that first talk introduces
// them (the friends book lists them, the store marks new goods). From then on each friend
// offers one gift per gift period ("PubGift"): one random item from the pool of open pub
// gifts. A period that has run out when the room is entered brings every gift back and seats
// the visitors anew; the room's cats, food and hamster scene are drawn afresh on every entry.
//
// Everything happens once, when the room opens: a period that runs out while the player is
// inside is renewed at the next entry.

#include <string>
#include <vector>

#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PubRoomManager : public engine::Behaviour {
 public:
  // The visitor spots, each a figure shown or hidden by the period's seating.
  std::vector<engine::Ref<engine::GameObject>> npcList;
  // One per friend, in `NpcList` order; each labelled with its friend's key.
  std::vector<engine::Ref<engine::GameObject>> btnList_Talk;
  std::vector<engine::Ref<engine::GameObject>> btnList_Gift;
  // The traveller Lynx is met once and brings no gift.
  engine::Ref<engine::GameObject> btnTalk_Lynx;
  std::vector<engine::Ref<engine::GameObject>> witchCatList;
  std::vector<engine::Ref<engine::GameObject>> npcCatList_Lynx;
  std::vector<engine::Ref<engine::GameObject>> npcCatList_Claire;
  std::vector<engine::Ref<engine::GameObject>> npcCatList_Ella;
  std::vector<engine::Ref<engine::GameObject>> npcCatList_Ettie;
  std::vector<engine::Ref<engine::GameObject>> npcCatList_Kiwi;
  std::vector<engine::Ref<engine::GameObject>> npcCatList_Miu;
  std::vector<engine::Ref<engine::GameObject>> npcCatList_Tuxe;
  std::vector<engine::Ref<engine::GameObject>> foodList01;
  std::vector<engine::Ref<engine::GameObject>> foodList02;
  std::vector<engine::Ref<engine::GameObject>> foodList03;
  std::vector<engine::Ref<engine::GameObject>> hamsterScene;

  // The friends' keys, and the gift pool: every `Inventory` row marked `pubGift` whose open
  // code is set.
  std::vector<std::string> strNpcList;
  std::vector<int> intList_ItemId;
  std::vector<std::string> strList_ItemIcon;
  std::vector<std::string> strList_ItemName;
  int occupySpot = 0;
  int maxTime = 0;
  int totalSeconds = 0;
  std::string strLanguage;

  void awake() override;
  void start() override;

  // A talk button: the friend (or Lynx) named by the button's label.
  void Open_NpcDialogueUnlock();
  // A gift button: the friend named by the button's label.
  void Open_Gift();

 private:
  void DataItem();
  void DataNpcList();
  void SetTag();
  void SetNpcMenu();
  void Timer();
  void ResetGift();
  void SaveRandNpcSpot();
  void ShowNpcSpot();
  void RandNpc(const std::vector<engine::Ref<engine::GameObject>>& list);
  void ShowHamsterScene();

  Countdown countdown{savekey::PubGiftCountdown};
};
