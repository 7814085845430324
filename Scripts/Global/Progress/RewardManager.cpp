/*
 * Fills one shared popup for several kinds of reward and decides what follows when it closes. The
 * openers for money, items, gifts and toys set `boolBtnPlace` and `placeFurniture_`, write the
 * picture and texts through Fill, and then call OpenReward, which relies on that state. Cat
 * animations go through ShowCatAnimation instead. Closing may open the same window again for a
 * pending `strCatAnimation`, so the remembered piece, cat and input gate must be handled in a
 * strict order around it.
 */
#include "Scripts/Global/Progress/RewardManager.h"

#include <utility>

#include "Scripts/Global/Craft/CraftManager.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Mine/MineManager.h"
#include "Scripts/WitchRoom/CatManager.h"
#include "Scripts/WitchRoom/EditRoomManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

constexpr const char* kNoAnimation = "none";
constexpr const char* kCoinIcon = "Icon/icon_Coin01";
constexpr const char* kCashIcon = "Icon/icon_Cash03";
constexpr const char* kToyIcon = "Icon/icon_Toy";
constexpr const char* kFurnitureCategory = "Furniture";
constexpr const char* kHomeScene = "WitchRoom";

}  // namespace

void RewardManager::awake() {
  if (!instance) instance = this;
  strLanguage = SavedLanguage();
  // Statics outlive a scene, so flags and a pending animation left by the last one are cleared
  // before this scene opens a reward.
  boolStoreMode = false;
  boolBtnPlace = false;
  boolMine = false;
  strCatAnimation = kNoAnimation;
}

void RewardManager::start() {
  setActive(panelReward, false);
  setText(textConfirm, systemText(kConfirmText));
  setText(textConfirm_Place, systemText(kConfirmPlaceText));
  // Read once here, so the openers that use these three texts need start to have run; the gift
  // message is looked up at each call instead.
  strRewardItem_Message = systemText(kItemMessageText);
  strRewardMoney_Message = systemText(kMoneyMessageText);
  strRewardAnimation_Message = systemText(kAnimationMessageText);
}

void RewardManager::OpenMoneyReward(const std::string& money, int cost) {
  boolBtnPlace = false;
  placeFurniture_.clear();
  const bool coin = money == "Coin";
  Fill(coin ? kCoinIcon : kCashIcon, NumberFormat::N0(cost) + " " + systemText(coin ? kCoinNameText : kCashNameText),
       strRewardMoney_Message);
  OpenReward(!boolStoreMode, Sound::Success);
}

void RewardManager::OpenItemReward(const std::string& category, const std::string& icon, const std::string& name,
                                   bool btnPlace) {
  boolBtnPlace = btnPlace;
  // The icon name is also what the room editor receives as the piece. For a category such as "Pet"
  // this stays empty, and the place button then only closes the window.
  placeFurniture_ = btnPlace && category == kFurnitureCategory ? icon : std::string();
  Fill("Icon/" + category + "/I_" + icon, name, strRewardItem_Message);
  OpenReward(false, Sound::Cat);
}

void RewardManager::OpenGiftReward(const std::string& icon, const std::string& name) {
  boolBtnPlace = false;
  placeFurniture_.clear();
  Fill("Icon/Inventory/I_" + icon, name, systemText(kGiftMessageText));
  OpenReward(false, Sound::Cat);
}

void RewardManager::OpenHomeGiftReward(int cost) {
  boolBtnPlace = false;
  placeFurniture_.clear();
  Fill(kCashIcon, NumberFormat::N0(cost) + " " + systemText(kCashNameText), systemText(kGiftMessageText));
  OpenReward(true, Sound::Success);
}

void RewardManager::OpenToyReward(int cost) {
  boolBtnPlace = false;
  placeFurniture_.clear();
  Fill(kToyIcon, systemText(kToyNameText) + " x" + NumberFormat::N0(cost), strRewardMoney_Message);
  OpenReward(false, Sound::Cat);
}

void RewardManager::Fill(const std::string& icon, const std::string& name, const std::string& message) {
  if (imageIcon) imageIcon->sprite = icon;
  setText(textRewardName, name);
  setText(textRewardMessage, message);
}

void RewardManager::OpenReward(bool raiseMoney, Sound sound) {
  // Btn_PlaceInRoom looks at the cat before the piece, so a cat left from an earlier window would
  // be placed instead of this reward.
  placeCat_.clear();
  setActive(btnConfirm_Place, boolBtnPlace);
  // Taken only while the panel is hidden. A reward that replaces one already showing would
  // otherwise record the true set by this window itself, and closing would leave the gate on.
  if (panelReward && !panelReward->activeSelf()) gateBefore_ = UITouch::boolUIOn;
  setActive(panelReward, true);
  UITouch::boolUIOn = true;
  // Saved now, with the icon and name thrown away. `strCatAnimation` stays set so that CloseReward
  // opens the animation's own window, where the grant runs again and writes the same values.
  if (strCatAnimation != kNoAnimation) {
    std::string icon;
    std::string name;
    GrantCatAnimation(strCatAnimation, icon, name);
  }
  if (raiseMoney) {
    if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  }
  if (auto* audio = AudioManager::instance.get()) {
    if (sound == Sound::Success) {
      audio->PlaySuccessSound();
    } else {
      audio->PlayCatSound();
    }
  }
}

// Joins two tables: the animation's row gives the character in "who", and that character's row
// gives the name in the player's language. `icon` and `name` are left as passed in when no row
// matches.
void RewardManager::GrantCatAnimation(const std::string& animation, std::string& icon, std::string& name) {
  for (const CSVRow& row : CSVReader::Read("CSV/CatAnimation")) {
    if (row["image"].asString() != animation) continue;
    icon = "Icon/CatAnimation/I_" + animation;
    const std::string who = row["who"].asString();
    for (const CSVRow& npc : CSVReader::Read("CSV/NpcList")) {
      if (npc["npc"].asString() != who) continue;
      // The column name is built from the saved language; a table without that column leaves
      // `name` unchanged.
      if (const CSVCell* npcName = npc.find("npcName_" + strLanguage)) name = npcName->asString();
    }
    store().setInt(savekey::MyCollection(row["id"].asInt()), 1);
    store().setInt(savekey::CatAnimationCategory_New(who), 0);
  }
  // Outside the loop, so the animation counts as owned even when the table has no row for it.
  store().setInt(savekey::CatAnimation(animation), 1);
  store().setInt(savekey::EditCat_New, 0);
}

void RewardManager::OpenCatAnimationReward(const std::string& animation) {
  std::string icon;
  std::string name;
  GrantCatAnimation(animation, icon, name);
  // Kept before the window shows: `animation` may be the static that showing it resets.
  std::string shown = animation;
  ShowCatAnimation(icon, name);
  placeCat_ = std::move(shown);
}

void RewardManager::ShowCatAnimation(const std::string& icon, const std::string& name) {
  // An animation without a table row keeps the last icon and name, as its grant writes no row.
  if (!icon.empty() && imageIcon) imageIcon->sprite = icon;
  if (!name.empty()) setText(textRewardName, name);
  setText(textRewardMessage, strRewardAnimation_Message);
  // This window's place button is for the cat, so a piece from the window before must not linger.
  placeFurniture_.clear();
  setActive(btnConfirm_Place, true);
  if (panelReward && !panelReward->activeSelf()) gateBefore_ = UITouch::boolUIOn;
  setActive(panelReward, true);
  UITouch::boolUIOn = true;
  // Cleared once shown; otherwise each close would find it pending and open this window again
  // without end.
  strCatAnimation = kNoAnimation;
  if (auto* audio = AudioManager::instance.get()) audio->PlayCatSound();
}

void RewardManager::CloseReward() {
  setActive(panelReward, false);
  // Restored before the follow-ups, because the cat animation's window records the gate afresh. If
  // it read true from the window just closed, input would stay gated after the last close.
  UITouch::boolUIOn = gateBefore_;
  if (boolMine) {
    if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(MineManager::strBeforeScene);
  }
  if (strCatAnimation != kNoAnimation) OpenCatAnimationReward(strCatAnimation);
  // In store mode the display stays where it is, as another window still needs its order.
  if (!boolStoreMode) {
    if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
  }
  if (MyLevelManager::boolLevelUp) {
    if (auto* level = MyLevelManager::instance.get()) level->OpenLevelUpReward();
  }
}

void RewardManager::Btn_PlaceInRoom() {
  // Both are taken out before closing. When a piece brings a cat animation, CloseReward opens the
  // cat's window, which empties `placeFurniture_` and fills `placeCat_`; read afterwards, the
  // press would place the cat and lose the piece. The cat set during closing stays for that
  // window's own button.
  const std::string piece = std::exchange(placeFurniture_, {});
  const std::string cat = std::exchange(placeCat_, {});
  CloseReward();
  // Won at home: the crafting window would stay over the editor, hiding what was just put down,
  // so it closes as the piece or the cat goes into the room.
  const auto closeCrafting = [this] {
    if (auto* craft = world().findComponent<CraftManager>(true);
        craft && craft->panelCraft && craft->panelCraft->activeSelf())
      craft->Btn_Craft_Close();
  };
  // A window holds a cat or a piece, not both, so the cat's branch always returns.
  if (!cat.empty()) {
    if (auto* cats = CatManager::instance.get()) {
      closeCrafting();
      cats->PlaceCatAnimation(cat);
      return;
    }
    // With no cat manager here, the name waits in a static, which survives the change of scene.
    CatManager::strPlaceFromReward = cat;
    if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(kHomeScene);
    return;
  }
  // Nothing was remembered for the room, so the press ends as a plain confirm.
  if (piece.empty()) return;
  if (auto* editor = EditRoomManager::instance.get()) {
    closeCrafting();
    editor->PlaceFurniture(piece);
    return;
  }
  // Same hand-over as for the cat: set before the load, so that it is there when the home scene
  // starts.
  EditRoomManager::strPlaceFromReward = piece;
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(kHomeScene);
}

ENGINE_CLASS(RewardManager) {
  c.field("panelReward", &RewardManager::panelReward);
  c.field("imageIcon", &RewardManager::imageIcon);
  c.field("btnConfirm", &RewardManager::btnConfirm);
  c.field("btnConfirm_Place", &RewardManager::btnConfirm_Place);
  c.field("textRewardName", &RewardManager::textRewardName);
  c.field("textRewardMessage", &RewardManager::textRewardMessage);
  c.field("textConfirm", &RewardManager::textConfirm);
  c.field("textConfirm_Place", &RewardManager::textConfirm_Place);
  c.handler("CloseReward", &RewardManager::CloseReward);
  c.handler("Btn_PlaceInRoom", &RewardManager::Btn_PlaceInRoom);
  c.staticValue("boolStoreMode", &RewardManager::boolStoreMode);
  c.staticValue("boolBtnPlace", &RewardManager::boolBtnPlace);
  c.staticValue("boolMine", &RewardManager::boolMine);
  c.staticValue("strCatAnimation", &RewardManager::strCatAnimation);
  c.liveInstance(&RewardManager::instance);
}
