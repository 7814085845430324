#pragma once

// The pub's outside. At first the pub is a ruin guarded by Mr. Frog: his first talk offers the
// witch's repair, the repair plays the unlock magic and opens the pub, and its door leads to the
// pub room. His second talk opens his exchange booth. The frog's talk counter is the scene's
// step: 0 the ruin, 1 the repair offered, 2 the pub open with the booth talk offered, 3 the
// booth open. While the pub is open, a mark on the door tells the player the pub room's gifts
// are back.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

class PubManager : public engine::Behaviour {
 public:
  static inline engine::Ref<PubManager> instance;

  engine::Ref<engine::GameObject> bgPubBroken;
  engine::Ref<engine::GameObject> bgPubNight;
  engine::Ref<engine::GameObject> btn_OpenUsingMagic;
  engine::Ref<engine::GameObject> btn_GoToPub;
  engine::Ref<engine::GameObject> btn_GoToExchange;
  engine::Ref<engine::GameObject> icon_Attention;
  engine::Ref<engine::GameObject> btn_NpcDialogue_PubLocked;
  engine::Ref<engine::GameObject> btn_NpcDialogue_ExchangeLocked;
  engine::Ref<engine::GameObject> imageEffect;
  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> witchMagic;
  engine::Ref<engine::GameObject> hamsterScene01;
  engine::Ref<engine::GameObject> hamsterScene02;
  std::string strNpcName = "Frog";
  bool checkDialogueOngoing = false;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void Btn_NpcDialogue_PubLocked();
  void Btn_NpcDialogue_ExchangeLocked();
  void OpenUsingMagic();

 private:
  void ShowSetSavePub();
  void SetAttentionMark();
  void SetDialogueBtn();
  void SetBrokenAnimation(bool on);
  engine::Sequence UsingMagic();
};
