/*
 * Shows one collection set as a row and pays its cash once. The row's tag selects a position in
 * the static lists of `CollectionManager`, and each time the row is enabled `Refresh` copies that
 * set into the fields and widgets. `Btn_GetReward` relies on the index, id and cash that `Refresh`
 * left behind. The saved reward flag ties the two together: the payout writes it, and later
 * refreshes read it to keep the button hidden.
 */
#include "Scripts/Global/Books/CollectionList.h"

#include "Scripts/Global/Books/CollectionManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Store.h"

// Rows start hidden, and being activated later is what triggers `onEnable` and so the filling.
void CollectionList::awake() { gameObject().setActive(false); }

void CollectionList::start() { setText(textConfirm, systemText(CollectionManager::kCollectText)); }

void CollectionList::onEnable() { Refresh(); }

void CollectionList::Refresh() {
  using M = CollectionManager;
  index = tagIndex(gameObject());
  count = 0;
  // A tag with no set behind it ends here, before any list is read, and leaves the widgets as they
  // were.
  if (index < 0 || index >= static_cast<int>(M::intList_Collection_Id.size())) return;
  const auto i = static_cast<std::size_t>(index);
  id = M::intList_Collection_Id[i];
  category = M::strList_Collection_Category[i];
  rewardCash = M::intList_Collection_Reward[i];
  setText(textComment, M::strList_Collection_Comment[i]);
  setText(textReward, NumberFormat::N0(rewardCash));

  const int members[3] = {M::intList_Collection_ItemId01[i], M::intList_Collection_ItemId02[i],
                          M::intList_Collection_ItemId03[i]};
  const std::string icons[3] = {M::strList_Collection_ItemIcon01[i], M::strList_Collection_ItemIcon02[i],
                                M::strList_Collection_ItemIcon03[i]};
  // Members are matched to widgets by slot number; `bgList` sets how many slots are handled, up to
  // the three a set can have.
  for (std::size_t s = 0; s < bgList.size() && s < 3; ++s) {
    const engine::Ref<engine::Image>& backdrop = bgList[s];
    const engine::Ref<engine::GameObject> tick =
        s < iconCheck.size() ? iconCheck[s] : engine::Ref<engine::GameObject>{};
    // Id 0 marks a slot without a member. It is hidden but still counted, so a set of two reaches
    // 2 + 1 = 3 and can be completed.
    if (members[s] == 0) {
      setActive(backdrop, false);
      ++count;
      continue;
    }
    const bool have = store().getInt(savekey::MyCollection(members[s])) != 0;
    // A missing member's backdrop turns fully transparent but stays active, unlike that of an
    // empty slot.
    if (backdrop) backdrop->color = {1.0f, 1.0f, 1.0f, have ? 1.0f : 0.0f};
    setActive(tick, have);
    if (have) ++count;
    if (s < itemList.size() && itemList[s]) itemList[s]->sprite = "Icon/" + category + "/I_" + icons[s];
    setActive(backdrop, true);
  }

  // A paid set returns before completeness is looked at, so its button cannot come back.
  if (store().getInt(savekey::GetCollectionReward(id)) != 0) {
    setActive(btnConfirm, false);
    if (imageComplete_Check) imageComplete_Check->sprite = "UI/icon_Check_Active";
    return;
  }
  setActive(btnConfirm, true);
  // The target is the number of backdrops, and `count` stops at 3, so a fourth backdrop would keep
  // every set incomplete.
  const bool complete = count == static_cast<int>(bgList.size());
  if (btnConfirm) {
    btnConfirm->interactable = complete;
    if (btnConfirm->image)
      btnConfirm->image->sprite = complete ? "UI/btn_Confirm_Active_Short" : "UI/btn_Confirm_Inactive_Short";
  }
  if (imageComplete_Check) imageComplete_Check->sprite = complete ? "UI/icon_Check_Active" : "UI/icon_Check_Inactive";
}

void CollectionList::Btn_GetReward() {
  // The button hides with the first tap; a set already paid, or not yet whole, pays nothing even
  // when its handler is reached some other way.
  if (index < 0 || !CollectionManager::IsComplete(static_cast<std::size_t>(index))) return;
  // This saved flag, not the hidden button, is what limits a set to one payout, also after a
  // restart.
  if (store().getInt(savekey::GetCollectionReward(id)) != 0) return;
  if (auto* window = RewardManager::instance.get()) window->OpenMoneyReward("Cash", rewardCash);
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Cash", rewardCash);
  setActive(btnConfirm, false);
  // Any later `Refresh` of this set now takes the paid branch.
  store().setInt(savekey::GetCollectionReward(id), 1);
}

ENGINE_CLASS(CollectionList) {
  c.field("bgList", &CollectionList::bgList);
  c.field("itemList", &CollectionList::itemList);
  c.field("iconCheck", &CollectionList::iconCheck);
  c.field("btnConfirm", &CollectionList::btnConfirm);
  c.field("textConfirm", &CollectionList::textConfirm);
  c.field("textReward", &CollectionList::textReward);
  c.field("imageComplete_Check", &CollectionList::imageComplete_Check);
  c.field("textComment", &CollectionList::textComment);
  c.handler("Btn_GetReward", &CollectionList::Btn_GetReward);
}
