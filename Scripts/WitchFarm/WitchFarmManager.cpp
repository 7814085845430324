/*
 * Sets up the yard's pictures from the save when the scene starts, and plays the magic that
 * repairs the alchemy room. start picks one of three states from two saved flags, the repaired
 * flag outranking the offered one. Open_UsingMagic saves the repair at once and starts a timed
 * sequence, which ends in the same ShowSaveAlchemyRoom that a later start would call, so both
 * routes arrive at the same picture. The pinwheels run apart from this, each on its own sequence.
 */
#include "Scripts/WitchFarm/WitchFarmManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Town/UnlockMagicFrame.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

bool night() { return store().getInt(savekey::WeatherNight) != 0; }

// An animation is played from its first frame again by showing its object anew.
void replay(engine::Animator& animator) {
  animator.enabled = true;
  engine::GameObject& object = animator.gameObject();
  // A hidden object stays hidden: its animator is switched on, but toggling the object would bring
  // it into view.
  if (!object.activeSelf()) return;
  object.setActive(false);
  object.setActive(true);
}

engine::Animator* animatorOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->getComponent<engine::Animator>() : nullptr;
}

}  // namespace

void WitchFarmManager::awake() {
  // The first instance keeps the place; a later one does not displace it while it is set.
  if (!instance) instance = this;
}

void WitchFarmManager::start() {
  BgAnimation();
  setActive(witch_Magic_AlchemyRoom, false);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, false);
  setActive(bgWitchHouseNight, night());

  // Both flags are 0 in a new game: an odd value reads as the room not yet repaired or offered.
  if (SavedFlag(savekey::AlchemyRoom) != 0) {
    ShowSaveAlchemyRoom();
  } else if (SavedFlag(savekey::UnlockAlchemyRoom) != 0) {
    setActive(btn_AlchemyRoomLocked, true);
    LockedAlchemyRoom();
  } else {
    // Only a room not yet offered looks up its level; the other two states leave openLevel as it
    // was.
    GetOpenLevel(savekey::CodeOf(savekey::UnlockAlchemyRoom));
    setActive(btn_AlchemyRoomLocked, false);
    LockedAlchemyRoom();
  }
}

void WitchFarmManager::LockedAlchemyRoom() {
  // The broken room stays in the picture, still, until the magic repairs it.
  if (auto* repair = animatorOf(bgAlchemyRoomBroken)) repair->enabled = false;
  setActive(btn_GoToAlchemyRoom, false);
  setActive(bgAlchemyRoomNight, false);
  setActive(effect_AlchemyRoom, false);
}

void WitchFarmManager::ShowSaveAlchemyRoom() {
  setActive(effect_AlchemyRoom, false);
  setActive(btn_AlchemyRoomLocked, false);
  setActive(bgAlchemyRoomBroken, false);
  setActive(btn_GoToAlchemyRoom, true);
  setActive(bgAlchemyRoomNight, night());
}

// The whole table is read, so the last row with this code wins, and without a match openLevel
// keeps its value. A row "10,UnlockAlchemyRoom" gives 10.
void WitchFarmManager::GetOpenLevel(std::string_view openCode) {
  for (const CSVRow& row : CSVReader::Read("CSV/OpenMap")) {
    if (row["saveCode"].asString() == openCode) openLevel = row["lv"].asInt();
  }
}

void WitchFarmManager::Menu_Hide() {
  setActive(uiWitchFarm, false);
  HideFrameForUnlockMagic(mainCam);
}

void WitchFarmManager::Menu_Show() {
  setActive(uiWitchFarm, true);
  ShowFrameAfterUnlockMagic(mainCam);
}

void WitchFarmManager::Open_UsingMagic() {
  // The button goes first, so a second tap cannot start the sequence again.
  setActive(btn_AlchemyRoomLocked, false);
  setActive(witch_Magic_AlchemyRoom, true);
  setActive(hamsterScene01, true);
  Menu_Hide();
  // Saved before the show: a game closed in the middle finds the room repaired.
  store().setInt(savekey::AlchemyRoom, 1);
  startSequence(WaitUnlockMap());
}

// Lasts 4 + 2 + magicClosingTime seconds, which is 11 with the default of 5. The menus hidden by
// Open_UsingMagic come back only in the last step, so an early exit added here would have to call
// Menu_Show too.
engine::Sequence WitchFarmManager::WaitUnlockMap() {
  co_await engine::seconds(4);
  setActive(effect_AlchemyRoom, true);
  co_await engine::seconds(2);
  setActive(effect_AlchemyRoom, true);
  // The broken room must still be in view here: replay does not restart a hidden object, and
  // ShowSaveAlchemyRoom hides this one after the banner.
  if (auto* repair = animatorOf(bgAlchemyRoomBroken)) replay(*repair);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, true);
  if (auto* banner = UsingMagicManager::instance.get()) banner->OpenUsingMagic("AlchemyRoom");
  co_await engine::seconds(magicClosingTime);
  setActive(witch_Magic_AlchemyRoom, false);
  ShowSaveAlchemyRoom();
  Menu_Show();
}

void WitchFarmManager::BgAnimation() {
  // Stopped before any wait begins, so each pinwheel stands still until its own turn.
  FalseAni();
  for (std::size_t i = 0; i < pinWheelesAniList.size(); ++i) startSequence(WaitAniPlay(i));
}

void WitchFarmManager::FalseAni() {
  for (const auto& pinwheel : pinWheelesAniList) {
    if (pinwheel) pinwheel->enabled = false;
  }
}

engine::Sequence WitchFarmManager::WaitAniPlay(std::size_t num) {
  // Each pinwheel starts up to four seconds after the others, so they never turn in step.
  co_await engine::seconds(engine::random().range(0, 5));
  // Looked up by index after the wait, so the list must not shrink or change order while these
  // sequences run.
  if (engine::Animator* pinwheel = pinWheelesAniList[num].get()) replay(*pinwheel);
}

ENGINE_CLASS(WitchFarmManager) {
  c.field("uiWitchFarm", &WitchFarmManager::uiWitchFarm);
  c.field("mainCam", &WitchFarmManager::mainCam);
  c.field("pinWheelesAniList", &WitchFarmManager::pinWheelesAniList);
  c.field("btn_AlchemyRoomLocked", &WitchFarmManager::btn_AlchemyRoomLocked);
  c.field("effect_AlchemyRoom", &WitchFarmManager::effect_AlchemyRoom);
  c.field("btn_GoToAlchemyRoom", &WitchFarmManager::btn_GoToAlchemyRoom);
  c.field("bgAlchemyRoomBroken", &WitchFarmManager::bgAlchemyRoomBroken);
  c.field("bgAlchemyRoomNight", &WitchFarmManager::bgAlchemyRoomNight);
  c.field("bgWitchHouseNight", &WitchFarmManager::bgWitchHouseNight);
  c.field("witch_Magic_AlchemyRoom", &WitchFarmManager::witch_Magic_AlchemyRoom);
  c.field("hamsterScene01", &WitchFarmManager::hamsterScene01);
  c.field("hamsterScene02", &WitchFarmManager::hamsterScene02);
  c.handler("Open_UsingMagic", &WitchFarmManager::Open_UsingMagic);
  c.staticValue("magicClosingTime", &WitchFarmManager::magicClosingTime);
  c.liveInstance(&WitchFarmManager::instance);
}
