#pragma once

// The town store street: Charlotte's furniture store and Ken's workshop. Each keeper shows a
// talk button until the player has talked to them once; that first talk opens their business
// for good (and its main-menu button). The store's building stays broken, with nobody to talk
// to, until a level-up unlocks the store. At night both buildings show their night look.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TownStoreManager : public engine::Behaviour {
 public:
  static inline engine::Ref<TownStoreManager> instance;

  engine::Ref<engine::GameObject> bgStoreBroken;
  engine::Ref<engine::GameObject> bgStoreNight;
  engine::Ref<engine::GameObject> bgCarpenterNight;
  engine::Ref<engine::GameObject> bgSmoke;
  engine::Ref<engine::GameObject> btnOpenStore;
  engine::Ref<engine::GameObject> btnOpenCraft;
  engine::Ref<engine::GameObject> btnNpcDialogue_Charlotte_Locked;
  engine::Ref<engine::GameObject> btnNpcDialogue_Ken_Locked;
  // A first talk is running, and whose.
  bool checkDialogueOngoing = false;
  std::string strNpc;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void SetNpcDialogueBtn_Charlotte();
  void SetNpcDialogueBtn_Ken();
  void Btn_OpenDialogue_Charlotte_Locked();
  void Btn_OpenDialogue_Ken_Locked();

 private:
  void OpenFirstTalk(const std::string& npc);
};
