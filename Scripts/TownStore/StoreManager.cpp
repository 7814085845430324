/*
 * Runs a shop of capsule machines, one for each townsperson of category friend, selling furniture
 * for cash by random draw or for store points by choice. awake loads parallel lists from the CSV
 * tables, and SetSelectedFurniture copies the chosen machine's pieces into the Selected lists that
 * the draw and the point store index. A capsule is paid for, drawn and saved within the tap, and
 * the OpenCapsule sequence then presents the result. Duplicates earn the points that the point
 * store spends, and a machine whose pieces are all owned is marked complete and closed.
 */
#include "Scripts/TownStore/StoreManager.h"

#include "Scripts/Global/Craft/CatAnimationPopUp.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemMessage.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Progress/Saturating.h"
#include "engine/core/Registry.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/ButtonEvents.h"

namespace {

// The store previews a piece's cat animation in the same small window crafting uses.
void ShowCatAnimationPreview(const std::string& animation) {
  // Without a live pop-up the request is dropped and nothing opens.
  if (auto* popUp = CatAnimationPopUp::instance.get()) popUp->ShowCatAnimationPopUp(animation);
}

// Ids of the on-screen texts. Each goes to systemText except kNotMetText, which goes to
// OpenSystemMessage.
constexpr int kTitleText = 1615;
constexpr int kDescriptionCapsuleText = 1501;
constexpr int kDuplicationText = 1502;
constexpr int kDescriptionPointStoreText = 1503;
constexpr int kRateInfoText = 1505;
constexpr int kNotMetText = 1507;
constexpr int kPointStoreText = 1622;
constexpr int kConfirmBuyText = 226;
constexpr int kConfirmDuplicationText = 201;
constexpr int kSpinText = 212;

// These words are compared exactly, case included, with the animation and rarity columns of
// CSV/Furniture. A rarity cell written Rare would match neither pool, and its piece could not come
// out of a capsule.
constexpr const char* kNoAnimation = "none";
constexpr const char* kRare = "rare";
constexpr const char* kNormal = "normal";
constexpr const char* kFurnitureIcons = "Icon/Furniture/I_";
constexpr const char* kUnmetName = "???";

// The npc value becomes part of the sprite path, so a friend called fox needs a picture named
// Store/capsuleToyMachine_fox.
std::string machinePicture(const std::string& npc) { return "Store/capsuleToyMachine_" + npc; }

// The price as the design writes it: light while the balance covers it, grey while not.
std::string price(int amount, bool affordable) {
  return std::string(affordable ? "<color=#E7E1D2>" : "<color=#aeaeae>") + NumberFormat::N0(amount) + "</color>";
}

// Picture and tappable state come from one flag here. SetSelectedCapsuleList may afterwards switch
// off interactable alone, so the button can keep its active picture while a capsule is opening.
void setConfirm(const engine::Ref<engine::Button>& button, bool affordable) {
  if (!button) return;
  if (button->image) button->image->sprite = affordable ? "UI/btn_Confirm_Active" : "UI/btn_Confirm_Inactive";
  button->interactable = affordable;
}

void curtain() {
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

void achievement(const std::string& name) {
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount(name);
}

// The tapped list element's index, or -1 outside `size`.
int tappedIndex(std::size_t size) {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return -1;
  // The tag is the list position that SetTag wrote. The negative test comes before the cast,
  // because -1 as an unsigned size would turn into a huge number. With a size of 5, tag 4 gives 4
  // and tag 5 gives -1.
  const int index = tagIndex(*tapped);
  return index >= 0 && static_cast<std::size_t>(index) < size ? index : -1;
}

// An index outside the list yields a shared default element instead of undefined behaviour, so
// callers can walk the machines even when a scene list is shorter than strList_Npc. The result is
// a reference, and one into the list must not be used after that list is cleared or refilled.
template <class T>
const T& at(const std::vector<T>& list, int i) {
  static const T none{};
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : none;
}

// The result starts with one empty part and so is never empty. a/b/c gives three parts, a//b gives
// a, an empty part and b, and an empty text gives a single empty part.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

// Ownership is read from the save on each call, one key per furniture id, so a piece granted a
// moment ago counts at once and there is no cached copy to refresh.
bool StoreManager::Owned(int id) { return SavedFlag(savekey::MyCollection(id)) != 0; }

void StoreManager::awake() {
  if (!instance) instance = this;
  // The language must be known before the two loads below, since both build column names from it.
  strLanguage = SavedLanguage();
  DataNpcList();
  DataFurniture();
  // The rows never show the pieces an earlier visit selected.
  SetSelectedFurniture();
  SetTag();
}

// A machine's index is its position among the friend rows, not in the whole table: rows of
// category shop, friend, friend give the two friends 0 and 1. Completion is saved under this
// index, so reordering the friend rows would hand a saved completion to another machine.
void StoreManager::DataNpcList() {
  strList_Npc.clear();
  strList_CapsuleName.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    if (row["category"].asString() != "friend") continue;
    strList_Npc.push_back(row["npc"].asString());
    const CSVCell* name = row.find("capsuleName_" + strLanguage);
    // A language without its own column gives an empty name. It is still pushed, because both
    // lists must keep the same length for one index to fit them.
    strList_CapsuleName.push_back(name ? name->asString() : std::string());
  }
}

// Fills seven parallel lists with one entry for each row whose store column is 1. Every accepted
// row has to push to all seven, or later pieces would pair their id with another piece's name or
// price. Clearing first keeps a second call from appending the catalogue again.
void StoreManager::DataFurniture() {
  intList_FurnitureId.clear();
  intList_FurniturePoint.clear();
  strList_FurnitureIcon.clear();
  strList_FurnitureName.clear();
  strList_FurnitureStyle.clear();
  strList_FurnitureRarity.clear();
  strList_CatAnimation.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Furniture")) {
    if (row["store"].asInt() != 1) continue;
    intList_FurnitureId.push_back(row["id"].asInt());
    intList_FurniturePoint.push_back(row["cost"].asInt());
    strList_FurnitureIcon.push_back(row["image"].asString());
    const CSVCell* name = row.find("name_" + strLanguage);
    strList_FurnitureName.push_back(name ? name->asString() : std::string());
    strList_FurnitureStyle.push_back(row["style"].asString());
    strList_FurnitureRarity.push_back(row["rarity"].asString());
    strList_CatAnimation.push_back(row["animation"].asString());
  }
}

// Writes each element's list position into its tag, which tappedIndex reads back to learn what was
// tapped. An empty slot is skipped but keeps its number, so with slot 1 empty the others are still
// tagged 0 and 2. Buttons are components and need their game object for this, hence the two
// helpers.
void StoreManager::SetTag() {
  auto tag = [](const auto& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]) list[i]->gameObject().setTag(std::to_string(i));
    }
  };
  auto tagObjects = [](const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]) list[i]->setTag(std::to_string(i));
    }
  };
  tag(btnList_Capsule);
  tag(btnList_PointStore);
  tagObjects(bgList_Furniture);
  tagObjects(btnList_PointStoreFurniture);
}

void StoreManager::start() {
  // These are hidden whatever state the scene was saved in, and the handlers open them later.
  for (const auto& panel :
       {panelStore_Capsule, panelCapsuleDetail, panelCapsuleAnimation, panelRewardDuplication, panelPointStore,
        panelPointStoreDetail, panelPointStore_BuyItem, panelRateInfo, imageMyStorePoint}) {
    setActive(panel, false);
  }
  setText(textTitle, systemText(kTitleText));
  setText(textDescription_CapsuleToy, systemText(kDescriptionCapsuleText));
  setText(textConfirm_BuyItem, systemText(kConfirmBuyText));
  setText(textConfirm_Duplication, systemText(kConfirmDuplicationText));
  setText(textTitle_PointStore, systemText(kPointStoreText));
  setText(textMyStorePointName, systemText(kPointStoreText));
  setText(textDescription_PointStore, systemText(kDescriptionPointStoreText));
  setText(textConfirm, systemText(kSpinText));
  strList_Description = split(systemText(kDuplicationText), '/');
  // The message needs exactly a beginning, a highlighted middle and an end. Padding keeps indexes
  // 0 to 2 valid when the text has fewer than two slashes, and parts beyond the third are dropped.
  strList_Description.resize(3);
  setText(textMessage_Duplication,
          strList_Description[0] + "<color=#707D1D>" + strList_Description[1] + "</color>" + strList_Description[2]);
  SetShowCapsuleList();
  setActive(icon_StoreNew, store().getInt(savekey::Store_New) != 0);
  bool anyMet = false;
  // One met townsperson is enough for the point store's button, and once one is found the save is
  // not asked about the others.
  for (std::size_t i = 0; i < strList_Npc.size(); ++i) anyMet = anyMet || Met(i);
  setActive(btnPointStore, anyMet);
}

// The range test comes first, so an index past the last machine counts as unmet and does not read
// outside the list.
bool StoreManager::Met(std::size_t machine) const {
  return machine < strList_Npc.size() && store().getInt(savekey::NpcDialogue(strList_Npc[machine])) != 0;
}

// Rebuilds the machine list from the save. All marks and point store buttons are hidden first,
// then each machine is shown as unmet, complete or open. It runs in start and again whenever a
// machine is completed, so it must undo what an earlier run displayed.
void StoreManager::SetShowCapsuleList() {
  for (const auto& list : {imageList_Effect, iconList_Locker, iconList_Complete}) {
    for (const auto& object : list) setActive(object, false);
  }
  for (const auto& button : btnList_PointStore) setActive(button, false);
  for (std::size_t i = 0; i < strList_Npc.size(); ++i) {
    const int m = static_cast<int>(i);
    const std::string picture = machinePicture(strList_Npc[i]);
    if (const auto& image = at(imageList_Capsule, m)) image->sprite = picture;
    if (const auto& button = at(btnList_PointStore, m); button && button->image) button->image->sprite = picture;
    setText(at(textList_CapsuleName, m), strList_CapsuleName[i]);
    setText(at(textList_PointStoreCapsuleName, m), strList_CapsuleName[i]);
    const auto& capsule = at(btnList_Capsule, m);
    // This test comes before the one for completion, so a machine whose townsperson is unmet shows
    // the locker and the placeholder name whatever its completion flag says.
    if (!Met(i)) {
      setActive(at(iconList_Locker, m), true);
      setText(at(textList_CapsuleName, m), kUnmetName);
      // Still tappable: the tap tells the player to meet the townsperson first.
      if (capsule) capsule->interactable = true;
      continue;
    }
    if (SavedFlag(savekey::NpcStoreComplete(m)) != 0) {
      setActive(at(iconList_Complete, m), true);
      // With all its pieces owned a draw could bring only duplicates, so the machine can no longer
      // be tapped. Skipping the lines below also leaves its point store button hidden.
      if (capsule) capsule->interactable = false;
      continue;
    }
    setActive(at(iconList_Complete, m), false);
    if (capsule) capsule->interactable = true;
    setActive(at(btnList_PointStore, m), true);
    // The key stays 0 until Btn_OpenCapsule writes 1, so the effect marks machines that are
    // available but have not been looked into yet.
    setActive(at(imageList_Effect, m), store().getInt(savekey::Store_NewNpc(strList_Npc[i])) == 0);
  }
}

// The static flags set here on UITouch and RewardManager, and the raised money display, last until
// CloseStore undoes them, so the two handlers belong in pairs.
void StoreManager::OpenStore() {
  UITouch::boolUIOn = true;
  store().setInt(savekey::Store_New, 0);
  setActive(icon_StoreNew, false);
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  RewardManager::boolStoreMode = true;
  curtain();
  setActive(panelStore_Capsule, true);
}

// Besides reverting what OpenStore set, this clears boolBtnPlace, which OpenStore does not touch.
void StoreManager::CloseStore() {
  setActive(panelStore_Capsule, false);
  UITouch::boolUIOn = false;
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
  RewardManager::boolStoreMode = false;
  RewardManager::boolBtnPlace = false;
  curtain();
}

// Narrows the catalogue to the pieces whose style equals the current machine's npc. The six lists
// are filled in step, and a position in them is a row number, not a furniture id. With ids 11, 12,
// 13 and styles fox, owl, fox, the fox machine gets 11 at position 0 and 13 at position 1.
void StoreManager::SetSelectedFurniture() {
  intList_SelectedFurnitureId.clear();
  intList_SelectedFurniturePoint.clear();
  strList_SelectedFurnitureIcon.clear();
  strList_SelectedFurnitureName.clear();
  strList_SelectedFurnitureRarity.clear();
  strList_SelectedCatAnimation.clear();
  const std::string& npc = at(strList_Npc, index_Capsule);
  // An index outside the machines gives an empty npc. Returning here keeps pieces with an empty
  // style from matching it, and since the lists are already cleared, no earlier selection remains.
  if (npc.empty()) return;
  for (std::size_t i = 0; i < intList_FurnitureId.size(); ++i) {
    if (strList_FurnitureStyle[i] != npc) continue;
    intList_SelectedFurnitureId.push_back(intList_FurnitureId[i]);
    intList_SelectedFurniturePoint.push_back(intList_FurniturePoint[i]);
    strList_SelectedFurnitureIcon.push_back(strList_FurnitureIcon[i]);
    strList_SelectedFurnitureName.push_back(strList_FurnitureName[i]);
    strList_SelectedFurnitureRarity.push_back(strList_FurnitureRarity[i]);
    strList_SelectedCatAnimation.push_back(strList_CatAnimation[i]);
  }
}

void StoreManager::Btn_OpenCapsule() {
  const int machine = tappedIndex(strList_Npc.size());
  if (machine < 0) return;
  index_Capsule = machine;
  const auto i = static_cast<std::size_t>(machine);
  if (!Met(i)) {
    if (auto* message = SystemMessage::instance.get()) message->OpenSystemMessage(kNotMetText, false);
    return;
  }
  // Saved at the first look, so later rebuilds of the machine list leave the effect off.
  store().setInt(savekey::Store_NewNpc(strList_Npc[i]), 1);
  setActive(at(imageList_Effect, machine), false);
  if (scrollContents_Capsule) scrollContents_Capsule->ensureRect().anchoredPosition.y = 0.0f;
  // The rows read the selected pieces as they are shown, so the lists must be refilled before the
  // next call activates the rows. In the other order the rows would show the previous machine's
  // pieces.
  SetSelectedFurniture();
  SetSelectedCapsuleList();
  if (imageCapsuleDetail_CapsuleMachine) imageCapsuleDetail_CapsuleMachine->sprite = machinePicture(strList_Npc[i]);
  setActive(panelCapsuleDetail, true);
}

void StoreManager::SetSelectedCapsuleList() {
  // Hidden and shown again, so that each row reads its piece afresh.
  for (const auto& row : bgList_Furniture) setActive(row, false);
  // Stops at the shorter of the two lists: 12 pieces with 10 rows show the first 10, and 8 pieces
  // leave the last two rows hidden.
  for (std::size_t j = 0; j < intList_SelectedFurnitureId.size() && j < bgList_Furniture.size(); ++j) {
    setActive(bgList_Furniture[j], true);
  }
  // Cash equal to the cost is enough: with a cost of 100, a balance of 100 can buy and 99 cannot.
  const bool affordable = store().getInt(savekey::MyCash) >= cost;
  setText(textCost, price(cost, affordable));
  // This has to run before the lock below, because it would switch the button back on for a player
  // with enough cash.
  setConfirm(btnConfirm, affordable);
  // Until the show has revealed the capsule being opened, no second one can be bought.
  if (boolOpening_ && btnConfirm) btnConfirm->interactable = false;
}

void StoreManager::Btn_CloseCapsuleDetail() { setActive(panelCapsuleDetail, false); }

// An empty list counts as fully owned. The callers run only once a selected piece has been found
// or the empty selection has been refused, so a machine without pieces is not completed by this.
bool StoreManager::AllSelectedOwned() const {
  for (int id : intList_SelectedFurnitureId) {
    if (!Owned(id)) return false;
  }
  return true;
}

void StoreManager::Btn_Confirm_Gacha() {
  // The flag turns away further taps until OpenCapsule has finished, and an empty selection is
  // refused before any money is taken.
  if (boolOpening_ || intList_SelectedFurnitureId.empty()) return;
  boolOpening_ = true;
  if (btnConfirm) btnConfirm->interactable = false;

  setActive(panelCapsuleAnimation, true);
  if (imageCapsuleAnimation_CapsuleMachine) {
    imageCapsuleAnimation_CapsuleMachine->sprite = machinePicture(at(strList_Npc, index_Capsule));
  }
  setActive(imageCapsuleAnimation_BgOpenCapsule, false);

  // The upper bound is excluded, as the index draw in SetRandCapsule also needs, so r runs from 0
  // to 99 and rarityRand_Rare acts as a percentage. At 10, the values 0 to 9 would be rare and 10
  // to 99 normal. Rarity is drawn before the piece, so the number of rare pieces in a machine does
  // not change the rate.
  const int r = engine::random().range(0, 100);
  const bool rare = r < rarityRand_Rare;
  const char* capsuleImage = rare ? "Store/capsuleToy_Rare" : "Store/capsuleToy_Normal";
  if (imageCapsuleAnimation_OpenCapsule) imageCapsuleAnimation_OpenCapsule->sprite = capsuleImage;
  if (imageCapsuleAnimation_Capsule) imageCapsuleAnimation_Capsule->sprite = capsuleImage;
  // SetRandCapsule filters by this word, so it must be set before the call below.
  strRandCapsuleRaity = rare ? kRare : kNormal;

  // Paid, drawn and granted together: the store commits this frame's writes as one, so the
  // capsule is never paid without its piece, whatever happens to the show below.
  if (auto* money = MyMoneyManager::instance.get()) money->LoseMoney("Cash", cost);
  achievement("Capsule");
  // The argument is evaluated first, so the draw and its writes are done before the sequence
  // starts. The sequence receives the finished result and draws nothing itself.
  startSequence(OpenCapsule(SetRandCapsule()));
}

// Collects the machine's pieces of the drawn rarity, picks one and records it in the save. Pieces
// already owned stay in the pool, which is how duplicates come about. With four matching pieces,
// the drawn index is 0 to 3.
StoreManager::Capsule StoreManager::SetRandCapsule() {
  intList_SelectedFurnitureId_Rand.clear();
  strList_SelectedFurnitureIcon_Rand.clear();
  strList_SelectedFurnitureName_Rand.clear();
  strList_SelectedCatAnimation_Rand.clear();
  for (std::size_t j = 0; j < intList_SelectedFurnitureId.size(); ++j) {
    if (strList_SelectedFurnitureRarity[j] != strRandCapsuleRaity) continue;
    intList_SelectedFurnitureId_Rand.push_back(intList_SelectedFurnitureId[j]);
    strList_SelectedFurnitureIcon_Rand.push_back(strList_SelectedFurnitureIcon[j]);
    strList_SelectedFurnitureName_Rand.push_back(strList_SelectedFurnitureName[j]);
    strList_SelectedCatAnimation_Rand.push_back(strList_SelectedCatAnimation[j]);
  }
  Capsule capsule;
  // The content check holds every machine to pieces of both rarities.
  if (intList_SelectedFurnitureId_Rand.empty()) return capsule;
  const auto k =
      static_cast<std::size_t>(engine::random().range(0, static_cast<int>(intList_SelectedFurnitureId_Rand.size())));
  capsule.id = intList_SelectedFurnitureId_Rand[k];
  capsule.icon = strList_SelectedFurnitureIcon_Rand[k];
  capsule.name = strList_SelectedFurnitureName_Rand[k];
  capsule.animation = strList_SelectedCatAnimation_Rand[k];
  // Must be read before the piece is saved below. Afterwards Owned would be true for any draw, and
  // each new piece would be taken for a duplicate.
  capsule.duplicate = Owned(capsule.id);

  if (capsule.duplicate) {
    // A duplicate is worth one point whatever its rarity. The early return skips the furniture
    // achievement and the animation grant, which belong to new pieces.
    store().setInt(savekey::MyStorePoint, SaturatingAdd(SavedClamped(savekey::MyStorePoint, 0), 1));
    return capsule;
  }
  store().setInt(savekey::MyCollection(capsule.id), 1);
  achievement("Furniture");
  store().setInt(savekey::EditRoom_New, 0);
  if (capsule.animation != kNoAnimation) {
    if (auto* reward = RewardManager::instance.get()) {
      std::string icon;
      std::string name;
      // Only the grant is wanted here. The two strings are not read afterwards, since
      // RevealCapsule shows the piece's own icon and name.
      reward->GrantCatAnimation(capsule.animation, icon, name);
    }
  }
  // The machine's last piece completes it now: a game closed during the show must not find it
  // open again, selling duplicates only.
  if (AllSelectedOwned()) store().setInt(savekey::NpcStoreComplete(index_Capsule), 1);
  return capsule;
}

// Plays the shake, the opening and the reveal with timed pauses between them. The capsule is taken
// by value because a coroutine outlives the call that started it, and a reference to the caller's
// temporary would dangle after the first wait.
engine::Sequence StoreManager::OpenCapsule(Capsule capsule) {
  co_await engine::seconds(kCapsuleShakeSeconds);
  setActive(imageCapsuleAnimation_BgOpenCapsule, true);
  co_await engine::seconds(kCapsuleOpenSeconds);
  RevealCapsule(capsule);
  co_await engine::seconds(kRevealSeconds);
  setActive(panelCapsuleAnimation, false);
  // The flag must fall before the refresh. SetSelectedCapsuleList would otherwise disable the
  // button once more, and nothing after it in this sequence would enable it.
  boolOpening_ = false;
  SetSelectedCapsuleList();
}

// Chooses the window by the duplicate flag settled at the tap. Asking Owned at this point would be
// too late, as a new piece has been in the save since then. An id of 0 opens neither window.
void StoreManager::RevealCapsule(const Capsule& capsule) {
  if (capsule.id != 0 && capsule.duplicate) {
    if (imageItem_Duplication) imageItem_Duplication->sprite = kFurnitureIcons + capsule.icon;
    setText(textName_Duplication, capsule.name);
    setActive(panelRewardDuplication, true);
    SetMyStorePoint(true, true);
  } else if (capsule.id != 0) {
    // Owned since the tap; the window only shows it, and its cat animation after it.
    RewardManager::strCatAnimation = capsule.animation;
    if (auto* reward = RewardManager::instance.get()) {
      // The last argument is true when the piece brings no cat animation.
      reward->OpenItemReward("Furniture", capsule.icon, capsule.name, capsule.animation == kNoAnimation);
    }
  }
  // boolOpening_ is still set during this refresh, so the rows show the new state while the button
  // stays off until the sequence ends.
  SetSelectedCapsuleList();
  SetCompleteStore();
}

// SetRandCapsule has already saved the mark when a new piece was the last one. What this adds is
// the visible part, after the reveal: the machine list is rebuilt with the machine closed, and its
// detail panel goes away.
void StoreManager::SetCompleteStore() {
  if (!AllSelectedOwned()) return;
  store().setInt(savekey::NpcStoreComplete(index_Capsule), 1);
  SetShowCapsuleList();
  setActive(panelCapsuleDetail, false);
}

void StoreManager::Btn_Confirm_Duplication() {
  setActive(panelRewardDuplication, false);
  // The point display was brought up by RevealCapsule together with this window, so it is taken
  // down with it.
  SetMyStorePoint(false, false);
}

void StoreManager::ShowCatAnimation() {
  // The list position comes from the tapped element itself, unlike in ShowCatAnimation_PointStore,
  // which uses the piece chosen earlier.
  const int k = tappedIndex(strList_SelectedCatAnimation.size());
  if (k >= 0) ShowCatAnimationPreview(at(strList_SelectedCatAnimation, k));
}

void StoreManager::Btn_OpenPointStore() {
  setActive(panelPointStore, true);
  SetMyStorePoint(true, false);
}

void StoreManager::Btn_ClosePointStore() {
  setActive(panelPointStore, false);
  SetMyStorePoint(false, false);
}

void StoreManager::Btn_OpenPointStoreDetail() {
  const int machine = tappedIndex(strList_Npc.size());
  if (machine < 0) return;
  index_Capsule = machine;
  // The machine is remembered twice on purpose of use: SetSelectedFurniture reads index_Capsule,
  // but Btn_PointStoreFurniture later overwrites that with a piece's position. This second field
  // still names the machine when SetCompletePointStore needs it.
  pointStoreIndex_Capsule = machine;
  SetSelectedFurniture();
  for (const auto& row : btnList_PointStoreFurniture) setActive(row, false);
  for (std::size_t j = 0; j < intList_SelectedFurnitureId.size() && j < btnList_PointStoreFurniture.size(); ++j) {
    // Owned pieces are hidden and not removed, so a row's number still equals the piece's position
    // in the Selected lists. If the second of three pieces is owned, rows 0 and 2 are shown and
    // keep those numbers.
    setActive(btnList_PointStoreFurniture[j], !Owned(intList_SelectedFurnitureId[j]));
  }
  setActive(panelPointStoreDetail, true);
  if (scrollContents_PointStore) scrollContents_PointStore->ensureRect().anchoredPosition.y = 0.0f;
}

void StoreManager::Btn_ClosePointStoreDetail() { setActive(panelPointStoreDetail, false); }

void StoreManager::Btn_PointStoreFurniture() {
  const int j = tappedIndex(intList_SelectedFurnitureId.size());
  if (j < 0) return;
  // From here on index_Capsule is a position in the Selected lists and no longer a machine. The
  // preview and confirm handlers of the buy window read it in that sense.
  index_Capsule = j;
  if (imageItem) imageItem->sprite = kFurnitureIcons + at(strList_SelectedFurnitureIcon, j);
  setText(textItemName_BuyItem, at(strList_SelectedFurnitureName, j));
  // Kept in a member so that the confirm handler charges the same price that this window displays.
  pointCost = at(intList_SelectedFurniturePoint, j);
  const bool affordable = store().getInt(savekey::MyStorePoint) >= pointCost;
  setText(textCost_BuyItem, price(pointCost, affordable));
  setConfirm(btnConfirm_BuyItem, affordable);
  setActive(btnShowCatAnimation, at(strList_SelectedCatAnimation, j) != kNoAnimation);
  setActive(panelPointStore_BuyItem, true);
}

void StoreManager::ShowCatAnimation_PointStore() {
  // The buy window shows one piece, so the position stored when it was opened is used and not the
  // tapped button's tag.
  ShowCatAnimationPreview(at(strList_SelectedCatAnimation, index_Capsule));
}

void StoreManager::Btn_ConfirmPointStoreBuyItem() {
  const int j = index_Capsule;
  const int id = at(intList_SelectedFurnitureId, j);
  // A position outside the list gives 0, and the handler leaves before granting or charging
  // anything.
  if (id == 0) return;
  const std::string& animation = at(strList_SelectedCatAnimation, j);
  store().setInt(savekey::MyCollection(id), 1);
  achievement("Furniture");
  RewardManager::strCatAnimation = animation;
  if (auto* reward = RewardManager::instance.get()) {
    reward->OpenItemReward("Furniture", at(strList_SelectedFurnitureIcon, j), at(strList_SelectedFurnitureName, j),
                           animation == kNoAnimation);
  }
  setActive(at(btnList_PointStoreFurniture, j), false);
  // The price is taken off by adding its negative: 30 points and a price of 20 leave 10. The
  // display below reads the saved balance, so it has to be refreshed after this write.
  store().setInt(savekey::MyStorePoint, SaturatingAdd(SavedClamped(savekey::MyStorePoint, 0), -pointCost));
  SetMyStorePoint(true, false);
  // Relies on the ownership saved above. Before that write, the last piece would still count as
  // not owned and the machine would stay open.
  SetCompletePointStore();
  setActive(panelPointStore_BuyItem, false);
}

void StoreManager::SetCompletePointStore() {
  if (!AllSelectedOwned()) return;
  // Uses the machine's own field, because index_Capsule holds the bought piece's position by now.
  store().setInt(savekey::NpcStoreComplete(pointStoreIndex_Capsule), 1);
  setActive(panelPointStoreDetail, false);
  // The player returns from the finished machine to the point store's machine list. The rebuild
  // that follows removes that machine's button from it.
  Btn_OpenPointStore();
  SetShowCapsuleList();
}

void StoreManager::Btn_CloseBuyItem() { setActive(panelPointStore_BuyItem, false); }

void StoreManager::Btn_OpenRateInfo() {
  setText(textRateInfo, systemText(kRateInfoText));
  setActive(panelRateInfo, true);
}

void StoreManager::Btn_CloseRateInfo() { setActive(panelRateInfo, false); }

// The number is rewritten from the save even when the display is being hidden, so it does not
// depend on who changed the balance. In this class only RevealCapsule asks for the effect, when a
// duplicate has just earned a point.
void StoreManager::SetMyStorePoint(bool image, bool effect) {
  setText(textMyStorePoint, NumberFormat::N0(SavedClamped(savekey::MyStorePoint, 0)));
  setActive(imageMyStorePoint, image);
  setActive(effectMyStorePoint, effect);
}

// The strings are separate from the C++ identifiers, so renaming a member does not rename its
// registered entry. A handler and its string have to be kept in step by hand.
ENGINE_CLASS(StoreManager) {
  c.field("panelStore_Capsule", &StoreManager::panelStore_Capsule);
  c.field("textTitle", &StoreManager::textTitle);
  c.field("icon_StoreNew", &StoreManager::icon_StoreNew);
  c.field("btnPointStore", &StoreManager::btnPointStore);
  c.field("imageList_Capsule", &StoreManager::imageList_Capsule);
  c.field("textList_CapsuleName", &StoreManager::textList_CapsuleName);
  c.field("btnList_Capsule", &StoreManager::btnList_Capsule);
  c.field("iconList_Complete", &StoreManager::iconList_Complete);
  c.field("iconList_Locker", &StoreManager::iconList_Locker);
  c.field("imageList_Effect", &StoreManager::imageList_Effect);
  c.field("panelCapsuleDetail", &StoreManager::panelCapsuleDetail);
  c.field("imageCapsuleDetail_CapsuleMachine", &StoreManager::imageCapsuleDetail_CapsuleMachine);
  c.field("textDescription_CapsuleToy", &StoreManager::textDescription_CapsuleToy);
  c.field("scrollContents_Capsule", &StoreManager::scrollContents_Capsule);
  c.field("bgList_Furniture", &StoreManager::bgList_Furniture);
  c.field("textCost", &StoreManager::textCost);
  c.field("btnConfirm", &StoreManager::btnConfirm);
  c.field("textConfirm", &StoreManager::textConfirm);
  c.field("panelCapsuleAnimation", &StoreManager::panelCapsuleAnimation);
  c.field("imageCapsuleAnimation_CapsuleMachine", &StoreManager::imageCapsuleAnimation_CapsuleMachine);
  c.field("imageCapsuleAnimation_BgOpenCapsule", &StoreManager::imageCapsuleAnimation_BgOpenCapsule);
  c.field("imageCapsuleAnimation_OpenCapsule", &StoreManager::imageCapsuleAnimation_OpenCapsule);
  c.field("imageCapsuleAnimation_Capsule", &StoreManager::imageCapsuleAnimation_Capsule);
  c.field("panelRewardDuplication", &StoreManager::panelRewardDuplication);
  c.field("imageItem_Duplication", &StoreManager::imageItem_Duplication);
  c.field("textName_Duplication", &StoreManager::textName_Duplication);
  c.field("textMessage_Duplication", &StoreManager::textMessage_Duplication);
  c.field("textConfirm_Duplication", &StoreManager::textConfirm_Duplication);
  c.field("imageMyStorePoint", &StoreManager::imageMyStorePoint);
  c.field("effectMyStorePoint", &StoreManager::effectMyStorePoint);
  c.field("textMyStorePoint", &StoreManager::textMyStorePoint);
  c.field("textMyStorePointName", &StoreManager::textMyStorePointName);
  c.field("panelPointStore", &StoreManager::panelPointStore);
  c.field("textTitle_PointStore", &StoreManager::textTitle_PointStore);
  c.field("textDescription_PointStore", &StoreManager::textDescription_PointStore);
  c.field("btnList_PointStore", &StoreManager::btnList_PointStore);
  c.field("textList_PointStoreCapsuleName", &StoreManager::textList_PointStoreCapsuleName);
  c.field("panelPointStoreDetail", &StoreManager::panelPointStoreDetail);
  c.field("scrollContents_PointStore", &StoreManager::scrollContents_PointStore);
  c.field("btnList_PointStoreFurniture", &StoreManager::btnList_PointStoreFurniture);
  c.field("panelPointStore_BuyItem", &StoreManager::panelPointStore_BuyItem);
  c.field("imageItem", &StoreManager::imageItem);
  c.field("textItemName_BuyItem", &StoreManager::textItemName_BuyItem);
  c.field("textCost_BuyItem", &StoreManager::textCost_BuyItem);
  c.field("btnConfirm_BuyItem", &StoreManager::btnConfirm_BuyItem);
  c.field("textConfirm_BuyItem", &StoreManager::textConfirm_BuyItem);
  c.field("btnShowCatAnimation", &StoreManager::btnShowCatAnimation);
  c.field("panelRateInfo", &StoreManager::panelRateInfo);
  c.field("textRateInfo", &StoreManager::textRateInfo);
  c.handler("OpenStore", &StoreManager::OpenStore);
  c.handler("CloseStore", &StoreManager::CloseStore);
  c.handler("Btn_OpenCapsule", &StoreManager::Btn_OpenCapsule);
  c.handler("Btn_CloseCapsuleDetail", &StoreManager::Btn_CloseCapsuleDetail);
  c.handler("Btn_Confirm_Gacha", &StoreManager::Btn_Confirm_Gacha);
  c.handler("Btn_Confirm_Duplication", &StoreManager::Btn_Confirm_Duplication);
  c.handler("ShowCatAnimation", &StoreManager::ShowCatAnimation);
  c.handler("Btn_OpenPointStore", &StoreManager::Btn_OpenPointStore);
  c.handler("Btn_ClosePointStore", &StoreManager::Btn_ClosePointStore);
  c.handler("Btn_OpenPointStoreDetail", &StoreManager::Btn_OpenPointStoreDetail);
  c.handler("Btn_ClosePointStoreDetail", &StoreManager::Btn_ClosePointStoreDetail);
  c.handler("Btn_PointStoreFurniture", &StoreManager::Btn_PointStoreFurniture);
  c.handler("ShowCatAnimation_PointStore", &StoreManager::ShowCatAnimation_PointStore);
  c.handler("Btn_ConfirmPointStoreBuyItem", &StoreManager::Btn_ConfirmPointStoreBuyItem);
  c.handler("Btn_CloseBuyItem", &StoreManager::Btn_CloseBuyItem);
  c.handler("Btn_OpenRateInfo", &StoreManager::Btn_OpenRateInfo);
  c.handler("Btn_CloseRateInfo", &StoreManager::Btn_CloseRateInfo);
  // The six Selected lists are static and can outlast one StoreManager object, which is why awake
  // rebuilds them before they are used.
  c.processStatic("intList_SelectedFurnitureId", &StoreManager::intList_SelectedFurnitureId);
  c.processStatic("intList_SelectedFurniturePoint", &StoreManager::intList_SelectedFurniturePoint);
  c.processStatic("strList_SelectedFurnitureIcon", &StoreManager::strList_SelectedFurnitureIcon);
  c.processStatic("strList_SelectedFurnitureName", &StoreManager::strList_SelectedFurnitureName);
  c.processStatic("strList_SelectedFurnitureRarity", &StoreManager::strList_SelectedFurnitureRarity);
  c.processStatic("strList_SelectedCatAnimation", &StoreManager::strList_SelectedCatAnimation);
  c.liveInstance(&StoreManager::instance);
}
