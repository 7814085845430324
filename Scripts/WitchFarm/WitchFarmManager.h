#pragma once

// The witch farm: the witch's own yard with her first field, the owl's perch and the door to the
// alchemy room, pinwheels turning out of step in the background, and night pictures after dark.
// The alchemy room opens in three steps: locked until the player reaches its level, then a
// broken room with a magic button, then, once the magic has repaired it, a door for good. The
// field and the owl run their own magic here through Menu_Hide and Menu_Show.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/world2d/WorldComponents.h"

class WitchFarmManager : public engine::Behaviour {
 public:
  // How long every place's unlock banner stays up, in seconds.
  static inline int magicClosingTime = 5;

  static inline engine::Ref<WitchFarmManager> instance;

  engine::Ref<engine::GameObject> uiWitchFarm;
  engine::Ref<engine::GameObject> mainCam;
  std::vector<engine::Ref<engine::Animator>> pinWheelesAniList;
  engine::Ref<engine::GameObject> btn_AlchemyRoomLocked;
  engine::Ref<engine::GameObject> effect_AlchemyRoom;
  engine::Ref<engine::GameObject> btn_GoToAlchemyRoom;
  engine::Ref<engine::GameObject> bgAlchemyRoomBroken;
  engine::Ref<engine::GameObject> bgAlchemyRoomNight;
  engine::Ref<engine::GameObject> bgWitchHouseNight;
  engine::Ref<engine::GameObject> witch_Magic_AlchemyRoom;
  engine::Ref<engine::GameObject> hamsterScene01;
  engine::Ref<engine::GameObject> hamsterScene02;
  // The level at which the alchemy room can be repaired.
  int openLevel = 0;

  void awake() override;
  void start() override;

  // The menus make way for a magic, and come back after it.
  void Menu_Hide();
  void Menu_Show();
  // The broken alchemy room's magic button.
  void Open_UsingMagic();

 private:
  void LockedAlchemyRoom();
  void ShowSaveAlchemyRoom();
  void GetOpenLevel(std::string_view openCode);
  void BgAnimation();
  void FalseAni();
  engine::Sequence WaitUnlockMap();
  engine::Sequence WaitAniPlay(std::size_t num);
};
