/*
 * Fills one friend's row in the book and leads to that friend's room. The row switches itself off
 * on waking; when the book turns it on, it reads its index from its tag and redraws from the save.
 * Names, the visit label and the experience table come from FriendsBookManager's static members,
 * so those must be loaded before a row is enabled.
 */
#include "Scripts/Global/Town/FriendsBookList.h"

#include <algorithm>

#include "Scripts/FriendsRoom/FriendsRoomManager.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Town/FriendsBookManager.h"
#include "Scripts/Global/Town/FriendshipLevel.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

void FriendsBookList::awake() { gameObject().setActive(false); }

void FriendsBookList::onEnable() {
  index = tagIndex(gameObject());
  SetFriendsBookList();
}

void FriendsBookList::SetFriendsBookList() {
  // A row with no friend at its index is left as it was.
  if (index < 0 || static_cast<std::size_t>(index) >= FriendsBookManager::strList_Npc.size()) return;
  const auto i = static_cast<std::size_t>(index);
  const std::string& npc = FriendsBookManager::strList_Npc[i];
  // DialogueManager::SaveNpcDialogue raises this counter, so zero means not met yet; the return
  // leaves name, level and gauge untouched.
  if (store().getInt(savekey::NpcDialogue(npc)) <= 0) {
    if (imageNpc) imageNpc->sprite = "Icon/Npc/npc_locked";
    setActive(bgMenu, false);
    setActive(iconNew, false);
    return;
  }
  if (imageNpc) imageNpc->sprite = "Icon/Npc/I_" + npc;
  setText(textNpcName, FriendsBookManager::strList_NpcName[i]);
  setText(textHome, FriendsBookManager::strVisit);
  setActive(bgMenu, true);
  SetGage(npc);
  setActive(iconNew, store().getInt(savekey::NpcWelcomeGift(npc)) == 0);
}

void FriendsBookList::SetGage(const std::string& npc) {
  const auto& table = FriendsBookManager::intList_LevelExpTable;
  const int level = SavedClamped(savekey::NpcLevel(npc), 1, FriendsBookManager::maxLevel);
  // The level itself is the index, so level 1 reads the table's second row; a level past the end
  // needs 0.
  const int need = level < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(level)] : 0;
  // With 50 needed, a saved 70 shows as "50 / 50". The max keeps the upper bound from dropping
  // below 0.
  const int exp = SavedClamped(savekey::NpcExp(npc), 0, std::max(need, 0));
  setText(textNpcLevel, std::to_string(level));
  OutlineFriendshipLevel(textNpcLevel);
  setText(textNpcExp, std::to_string(exp) + " / " + std::to_string(need));
  if (imageGage) {
    if (engine::RectTransform* bar = imageGage->gameObject().rect()) {
      bar->sizeDelta = {GaugeWidth(static_cast<float>(gageW), need, exp), static_cast<float>(gageH)};
    }
  }
  // At the top level this replaces the numbers written above.
  if (level >= FriendsBookManager::maxLevel) setText(textNpcExp, "MAX");
}

void FriendsBookList::Btn_GoToFriendsRoom() {
  if (index < 0 || static_cast<std::size_t>(index) >= FriendsBookManager::strList_Npc.size()) return;
  // Kept in a static, so the choice outlives this row when the scene changes.
  FriendsRoomManager::strNpc = FriendsBookManager::strList_Npc[static_cast<std::size_t>(index)];
  // From one friend's room to another's, the way back still leads where the first visit began:
  // a room that returned to itself would leave the player no way out (its menu bar is closed).
  if (world().activeSceneName() != "FriendsRoom") FriendsRoomManager::strBeforeScene = world().activeSceneName();
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene("FriendsRoom");
}

ENGINE_CLASS(FriendsBookList) {
  c.field("index", &FriendsBookList::index);
  c.field("gageW", &FriendsBookList::gageW);
  c.field("gageH", &FriendsBookList::gageH);
  c.field("imageNpc", &FriendsBookList::imageNpc);
  c.field("bgMenu", &FriendsBookList::bgMenu);
  c.field("imageGage", &FriendsBookList::imageGage);
  c.field("textNpcName", &FriendsBookList::textNpcName);
  c.field("textNpcLevel", &FriendsBookList::textNpcLevel);
  c.field("textNpcExp", &FriendsBookList::textNpcExp);
  c.field("btnHome", &FriendsBookList::btnHome);
  c.field("textHome", &FriendsBookList::textHome);
  c.field("iconNew", &FriendsBookList::iconNew);
  c.handler("Btn_GoToFriendsRoom", &FriendsBookList::Btn_GoToFriendsRoom);
}
