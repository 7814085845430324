/*
 * Runs one visit to the mine. The start resets the panels, reads today's mine and its reward
 * table, then branches on the saved Ghost value: nonzero leads to the notice of today's reward,
 * zero to either the level hint or the magic button. Each tap on a spot goes through Btn_GetItem
 * to ShowOre, which draws an ore and reveals it on a timer, while itemCount and strList_GetOreIcon
 * gather the results. Confirming the last ore opens the clear panel, and Btn_Confirm_ShowReward
 * then pays the sum. The tables must be read before the first dig, since the draw works on the
 * lists they fill.
 */
#include "Scripts/Mine/MineManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemMessage.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "Scripts/WitchFarm/WitchFarmManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/world2d/WorldComponents.h"

namespace {

// The toys in the bag: a toy mine pays into this item.
constexpr int kToyItemId = 100201;

constexpr int kConfirmText = 201;
constexpr int kCancelText = 216;
constexpr int kItemMessageText = 404;
constexpr int kGhostAngryText = 601;
constexpr int kMineClearText = 603;
constexpr int kLeaveText = 604;
constexpr int kTodayRewardTitleText = 605;
constexpr int kGhostTitleText = 607;
constexpr int kTodayRewardText = 608;

// The dig figure stands up and to the right of the spot, in front of the mine's walls.
constexpr float kDigOffset = 0.65f;
constexpr float kDigDepth = 30.0f;
// A canvas unit per world unit at the mine's camera (720 canvas units over 7.2 world units).
constexpr float kCanvasPerWorld = 100.0f;
// The spot's animation: 2 shows the dug-open rock.
constexpr int kSpotDug = 2;

// The angry ghost fills the screen: the camera leans in on it.
constexpr engine::Vec3 kGhostCamPosition{0.362f, 0.82f, -10.0f};
constexpr float kGhostCamSize = 2.0f;

// The result is fetched from a static string and returned by value, so a later lookup can't change
// a text already handed out. With no text manager the caller gets whatever that static holds at
// the time.
std::string text(int id) {
  if (auto* texts = SystemTextManager::instance.get()) texts->DataText(id);
  return SystemTextManager::stringSystemMessage;
}

void curtain() {
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

void moneyShown(bool shown) {
  if (auto* money = MyMoneyManager::instance.get()) {
    if (shown) {
      money->MyMoney_Show();
    } else {
      money->MyMoney_Hide();
    }
  }
}

}  // namespace

void MineManager::awake() {
  // The first manager to wake takes the static slot, and a later one leaves it alone while it is
  // set.
  if (!instance) instance = this;
  // Needed before start, where DataMineReward builds the name of its column from it, such as
  // "name_En".
  strLanguage = SavedLanguage();
}

void MineManager::start() {
  // The list is static and outlives the scene, so the last visit's ores must go before the first
  // dig, or the clear panel would show them ahead of the new ones.
  strList_GetOreIcon.clear();
  if (auto* level = MyLevelManager::instance.get()) level->UIMenu_Close();
  setActive(panelGetOre, false);
  setActive(panelSystemMessage, false);
  setActive(panelReward, false);
  setActive(panelTodayReward, false);
  setActive(panelMineClear, false);
  setActive(witch_Miner_Dig, false);
  setActive(witchEvent, false);
  setActive(ghost_Angry, false);
  setActive(witchFailFace, false);
  SetTag();
  // DataMine has to come first: it sets strType, which DataMineReward uses to choose the worth
  // column.
  DataMine();
  DataMineReward();

  const std::string confirm = text(kConfirmText);
  setText(textConfirm_GetOre, confirm);
  setText(textConfirm_SystemMessage, confirm);
  setText(textConfirm_Reward, confirm);
  setText(textConfirm_MineClear, confirm);
  setText(textConfirm_Cancel, text(kCancelText));
  setText(textMineClearMessage, text(kMineClearText));
  setText(textRewardMessage, text(kItemMessageText));
  setText(textSystemMessage, text(kLeaveText));

  // The arrows stay off on an ordinary visit. WaitUnlockMap turns them on after the unlock show,
  // and the next dig turns them off again.
  HideOrShowList(imageList_Arrow, false);
  if (store().getInt(savekey::Ghost) != 0) {
    setActive(btn_OpenUsingMagic, false);
    setActive(btn_UnlockGhost, false);
    setText(textTimes, std::to_string(kDigs));
    setActive(witchIdle, false);
    setActive(witchMiner_Idle, true);
    startSequence(WaitTodayReward());
  } else {
    setActive(witchIdle, true);
    setActive(witchMiner_Idle, false);
    GetOpenLevel("UnlockGhost");
    // Exactly one of the two buttons shows. With an open level of 10, a player at 9 gets the hint
    // and a player at 10 gets the magic.
    const bool tooLow = SavedClamped(savekey::MyLevel, 0) < openLevel;
    setActive(btn_UnlockGhost, tooLow);
    setActive(btn_OpenUsingMagic, !tooLow);
  }
}

void MineManager::SetTag() {
  for (std::size_t i = 0; i < btnList_Item.size(); ++i) {
    // The spot's place in the list becomes its tag, which Btn_GetItem parses back into index: the
    // third spot is tagged "2".
    if (btnList_Item[i]) btnList_Item[i]->gameObject().setTag(std::to_string(i));
  }
}

void MineManager::DataMine() {
  const CSVTable& mines = CSVReader::Read("CSV/Mine");
  // The first row is the fallback for a saved id the table lacks: with ids 1 and 2, a saved 99 is
  // read as 1. With an empty table the loop below matches nothing, and strType keeps the value it
  // had, "Coin" by default.
  const int commonMine = mines.empty() ? 0 : mines.front()["id"].asInt();
  todayType = SavedTableIdKept(savekey::MineType, "CSV/Mine", commonMine);
  for (const CSVRow& row : mines) {
    if (row["id"].asInt() != todayType) continue;
    strType = row["type"].asString();
    strTypeIcon = row["icon"].asString();
  }
}

// The lists are static, so without the clearing a second visit would hold every row twice. The
// first four run in parallel, one entry per row, so an index found in one is valid in the others.
// The three rarity lists hold images alone, and an image that two rows of one rarity share takes
// two places in the draw.
void MineManager::DataMineReward() {
  strList_ItemImage.clear();
  strList_ItemName.clear();
  strList_ItemRarity.clear();
  intList_ItemCount.clear();
  strList_ItemImage_Normal.clear();
  strList_ItemImage_Rare.clear();
  strList_ItemImage_Epic.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/MineReward")) {
    const std::string image = row["image"].asString();
    const std::string rarity = row["rarity"].asString();
    strList_ItemImage.push_back(image);
    strList_ItemName.push_back(row["name_" + strLanguage].asString());
    strList_ItemRarity.push_back(rarity);
    // A type the table has no column for is worth nothing here, and pays nothing later.
    intList_ItemCount.push_back(row.contains(strType) ? row[strType].asInt() : 0);
    // A rarity spelled any other way joins none of the three lists, so its row counts only if it
    // shares its image with a row that did.
    if (rarity == "normal") strList_ItemImage_Normal.push_back(image);
    if (rarity == "rare") strList_ItemImage_Rare.push_back(image);
    if (rarity == "epic") strList_ItemImage_Epic.push_back(image);
  }
}

// With no matching row openLevel keeps its earlier value, and with several the last one wins.
void MineManager::GetOpenLevel(const std::string& openCode) {
  for (const CSVRow& row : CSVReader::Read("CSV/OpenMap")) {
    if (row["saveCode"].asString() == openCode) openLevel = row["lv"].asInt();
  }
}

// Makes two draws in a fixed order: the first picks the rarity list, the second an entry in it. Of
// the 70 possible first rolls, 1 gives epic, 39 give rare and 30 give normal.
void MineManager::RandOre() {
  const int r = engine::random().range(0, kRarityRoll);
  const std::vector<std::string>* list = &strList_ItemImage_Normal;
  // The lower bound must be tested first: a roll of 0 is also below kNormalFrom and would
  // otherwise count as rare.
  if (r < kRareFrom) {
    list = &strList_ItemImage_Epic;
  } else if (r < kNormalFrom) {
    list = &strList_ItemImage_Rare;
  }
  // The content check keeps every rarity stocked; an empty one finds nothing rather than stop.
  if (list->empty()) return;
  itemIcon = (*list)[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(list->size())))];
  strList_GetOreIcon.push_back(itemIcon);
  for (std::size_t i = 0; i < strList_ItemImage.size(); ++i) {
    // The loop goes on after a match because rows can share an image. Two such rows worth 200 and
    // 50 add 250 for one dig, and the name shown is that of the last one.
    if (strList_ItemImage[i] != itemIcon) continue;
    itemCount += intList_ItemCount[i];
    if (imageOre) imageOre->sprite = "Icon/Ore/I_" + itemIcon;
    setText(textOreName, strList_ItemName[i]);
  }
}

// True makes the spots tappable and false locks them, whatever the method's name suggests.
void MineManager::FalseItem(bool boolean) {
  for (const auto& spot : btnList_Item) {
    if (spot) spot->interactable = boolean;
  }
}

void MineManager::HideOrShowList(const std::vector<engine::Ref<engine::GameObject>>& list, bool boolean) {
  for (const auto& object : list) setActive(object, boolean);
}

// Works in whichever space the figure and the spot have in common. If both have a RectTransform
// the offset becomes canvas units, 0.65 * 100 = 65 to the right and up; otherwise it is 0.65 in
// local position, with a fixed depth. A missing figure or spot leaves everything where it was.
void MineManager::PlaceDigFigure(int spot) {
  // A negative spot turns into a huge unsigned value here, so the one bounds check below rejects
  // it too.
  const auto s = static_cast<std::size_t>(spot);
  if (!witch_Miner_Dig || s >= btnList_Item.size() || !btnList_Item[s]) return;
  engine::GameObject& from = btnList_Item[s]->gameObject();
  engine::RectTransform* figureRect = witch_Miner_Dig->rect();
  const engine::RectTransform* spotRect = from.rect();
  if (figureRect && spotRect) {
    figureRect->anchoredPosition = {spotRect->anchoredPosition.x + kDigOffset * kCanvasPerWorld,
                                    spotRect->anchoredPosition.y + kDigOffset * kCanvasPerWorld};
    return;
  }
  const engine::Vec3 at = from.transform().localPosition;
  witch_Miner_Dig->transform().localPosition = {at.x + kDigOffset, at.y + kDigOffset, kDigDepth};
}

// Handles a tap on any spot. While the ghost isn't won over, the tap plays the anger scene and
// costs no dig; afterwards it takes one dig off the count and hands the reveal to ShowOre.
void MineManager::Btn_GetItem() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (store().getInt(savekey::Ghost) <= 0) {
    setActive(ghost_Idle, false);
    setActive(ghost_Angry, true);
    curtain();
    moneyShown(false);
    UITouch::boolUIOn = true;
    if (mainCam) {
      mainCam->transform().localPosition = kGhostCamPosition;
      if (auto* camera = mainCam->getComponent<engine::Camera>()) camera->orthographicSize = kGhostCamSize;
    }
    // Locked before the sequence starts, so that another tap can't start a second ShowMessage
    // during the four seconds it waits.
    FalseItem(false);
    startSequence(ShowMessage());
    return;
  }
  // The visit's digs are used up: a late tap on a spot (the panels normally cover them) digs
  // nothing, so the count never runs past zero and the clear panel still comes.
  if (times <= 0) return;
  HideOrShowList(imageList_Arrow, false);
  index = 0;
  if (tapped) {
    // std::stoi throws on a tag that doesn't start with a number and on one too large for an int.
    // Both cases fall back to spot 0, as does a tap with no element, and the dig still counts.
    try {
      index = std::stoi(tapped->tag());
    } catch (const std::exception&) {
      index = 0;
    }
  }
  // Switched off and on again so that the figure is enabled anew: DigEvent plays the pick's sound
  // in onEnable, which a figure still showing from the last dig wouldn't trigger.
  setActive(witch_Miner_Dig, false);
  setActive(witch_Miner_Dig, true);
  setActive(witchMiner_Idle, false);
  PlaceDigFigure(index);
  // The spots stay locked until ShowOre reopens them. It reads index again after its first wait,
  // so a tap in between would make it open the wrong rock.
  FalseItem(false);
  // Counted at the tap and not at the reveal, so ShowOre and Btn_Confirm_GetOre both see what is
  // left after this dig: 4 after the first of five, 0 after the last.
  times -= 1;
  setText(textTimes, std::to_string(times));
  startSequence(ShowOre());
}

// The draw is settled at once, and the rest is timing. Counted from the tap, the rock opens at 3
// s, the panel at 4, the ore at 4.5, its name with the sound at 4.8, and the confirm button at
// 5.1.
engine::Sequence MineManager::ShowOre() {
  // These three are still on from the previous dig, so they go off before the panel opens again.
  setActive(imageOre, false);
  setActive(imageName_GetOre, false);
  setActive(btnConfirm_GetOre, false);
  // Comes before the first wait, so the ore is already in itemCount when Btn_GetItem returns; the
  // tests read it there without running a frame.
  RandOre();
  co_await engine::seconds(3);
  const auto s = static_cast<std::size_t>(index);
  if (s < btnList_Item.size() && btnList_Item[s]) {
    if (auto* animator = btnList_Item[s]->gameObject().getComponent<engine::Animator>()) {
      animator->setInteger("State", kSpotDug);
    }
  }
  co_await engine::seconds(1);
  setActive(panelGetOre, true);
  UITouch::boolUIOn = true;
  // Only while digs remain: after the fifth a stray tap would start a sixth dig.
  FalseItem(times > 0);
  co_await engine::seconds(0.5);
  setActive(imageOre, true);
  co_await engine::seconds(0.3);
  setActive(imageName_GetOre, true);
  if (auto* audio = AudioManager::instance.get()) audio->PlayGetSound();
  co_await engine::seconds(0.3);
  setActive(btnConfirm_GetOre, true);
}

// While digs remain this closes the ore panel and lowers boolUIOn. After the last dig the flag
// stays up, because the clear panel takes over straight away.
void MineManager::Btn_Confirm_GetOre() {
  if (times > 0) {
    UITouch::boolUIOn = false;
  } else {
    // Stops at the shorter list. A dig that found its rarity list empty recorded no icon, and the
    // images left over at the end then keep the sprite they had.
    for (std::size_t i = 0; i < imageList_MineClear.size() && i < strList_GetOreIcon.size(); ++i) {
      if (imageList_MineClear[i]) imageList_MineClear[i]->sprite = "Icon/Ore/I_" + strList_GetOreIcon[i];
    }
    setActive(panelMineClear, true);
  }
  setActive(panelGetOre, false);
}

// Credits the sum in the same step that opens the reward window, so the payment doesn't wait for
// the window to close. A type other than "Toy", "Coin" or "Cash" opens no window and pays nothing.
void MineManager::Btn_Confirm_ShowReward() {
  setActive(panelMineClear, false);
  // Raised before either window opens, so the flag is already set when RewardManager is called.
  RewardManager::boolMine = true;
  if (strType == "Toy") {
    if (auto* reward = RewardManager::instance.get()) reward->OpenToyReward(itemCount);
    if (auto* bag = InventoryManager::instance.get()) bag->AddItem(kToyItemId, itemCount);
  } else if (strType == "Coin" || strType == "Cash") {
    if (auto* reward = RewardManager::instance.get()) reward->OpenMoneyReward(strType, itemCount);
    if (auto* money = MyMoneyManager::instance.get()) money->AddMoney(strType, itemCount);
  }
}

// Both ways into digging end here: start on an ordinary visit, and WaitUnlockMap once the show is
// over.
engine::Sequence MineManager::WaitTodayReward() {
  setActive(panelTodayReward, false);
  co_await engine::seconds(1);
  SetTodayReward();
}

// Needs the strTypeIcon that DataMine read. Icon and texts are filled in before the panel is
// switched on, so it doesn't appear with old contents.
void MineManager::SetTodayReward() {
  if (iconReward_TodayReward) iconReward_TodayReward->sprite = "Icon/" + strTypeIcon;
  setText(textTitle, text(kTodayRewardTitleText));
  setText(textConfirm_TodayReward, text(kConfirmText));
  setText(textDescription, text(kTodayRewardText));
  setActive(panelTodayReward, true);
  UITouch::boolUIOn = true;
}

void MineManager::Btn_CloseTodayReward() {
  setActive(panelTodayReward, false);
  // Undoes the flag SetTodayReward raised; hiding the panel without this would leave it up.
  UITouch::boolUIOn = false;
}

engine::Sequence MineManager::ShowMessage() {
  co_await engine::seconds(2);
  setActive(witchFailFace, true);
  co_await engine::seconds(2);
  // This is the mine's own scene name, stored in SystemMessage before the message opens. It is
  // separate from this class's strBeforeScene, which Btn_Confirm_Back uses.
  SystemMessage::strBeforeScene = world().activeSceneName();
  if (auto* message = SystemMessage::instance.get()) message->OpenSystemMessage(kGhostAngryText, true);
}

// Shows the openLevel that start looked up in the same branch that can show this button.
void MineManager::Btn_UnlockGhost() {
  if (auto* message = SystemMessage::instance.get()) {
    message->OpenSystemMessage_OpenLevel(text(kGhostTitleText), std::to_string(openLevel));
  }
}

// Sets the stage in one step and leaves the rest to WaitUnlockMap, which reverses part of it:
// uiObj, uiMine and mainCam go off here and come back there, while witchEvent goes on here and off
// there. An object added to one side usually needs its counterpart on the other.
void MineManager::Btn_OpenUsingMagic() {
  setActive(uiObj, false);
  setActive(uiMine, false);
  setActive(ghost_Angry, false);
  setActive(ghost_Idle, false);
  setActive(witchEvent, true);
  setActive(mainCam, false);
  setActive(witchIdle, true);
  setActive(witchMiner_Idle, false);
  setActive(hamsterScene01, true);
  setActive(hamsterScene02, false);
  setActive(imageEffect, false);
  curtain();
  if (auto* banner = UsingMagicManager::instance.get()) banner->ShowEffectFrame();
  moneyShown(false);
  // WaitUnlockMap doesn't switch this back on, so the magic isn't offered again after the show.
  setActive(btn_OpenUsingMagic, false);
  // Saved before the show: a game closed in the middle finds the ghost won over, and this
  // visit counts as the day's.
  store().setInt(savekey::Ghost, 1);
  store().setInt(savekey::MineClear, 1);
  startSequence(WaitUnlockMap());
}

// Counted from the tap, the effect comes at 1.5 s, the idle witch leaves at 2.5, and the miner
// witch, the second hamster scene and the banner arrive at 3.5. The banner then stays for
// magicClosingTime before the mine is put back.
engine::Sequence MineManager::WaitUnlockMap() {
  co_await engine::seconds(1.5);
  setActive(imageEffect, true);
  co_await engine::seconds(1);
  setActive(witchIdle, false);
  co_await engine::seconds(1);
  setActive(witchMiner_Idle, true);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, true);
  if (auto* banner = UsingMagicManager::instance.get()) banner->OpenUsingMagic("Ghost");
  co_await engine::seconds(WitchFarmManager::magicClosingTime);
  if (auto* banner = UsingMagicManager::instance.get()) banner->CloseUsingMagic();
  curtain();
  moneyShown(true);
  setActive(mainCam, true);
  setActive(witchEvent, false);
  setActive(uiMine, true);
  setActive(uiObj, true);
  // The calm ghost alone returns. Ghost is already saved as 1, so the next tap on a spot digs
  // without the scene being loaded again.
  setActive(ghost_Idle, true);
  HideOrShowList(imageList_Arrow, true);
  // No dig has been taken off yet, since Btn_GetItem returns ahead of the count while Ghost is 0.
  setText(textTimes, std::to_string(times));
  startSequence(WaitTodayReward());
}

// Before the ghost is won over the player leaves at once. Afterwards the leave panel asks first,
// and Btn_CloseBack or Btn_Confirm_Back gives the answer.
void MineManager::Btn_Back() {
  if (store().getInt(savekey::Ghost) == 0) {
    Btn_Confirm_Back();
    return;
  }
  UITouch::boolUIOn = true;
  setActive(panelSystemMessage, true);
}

void MineManager::Btn_CloseBack() {
  setActive(panelSystemMessage, false);
  UITouch::boolUIOn = false;
}

void MineManager::Btn_Confirm_Back() {
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(strBeforeScene);
}

// Each string is a registered name apart from the C++ identifier: a member can be renamed with its
// string left alone, while changing a string takes the old name away from anything that looks it
// up.
ENGINE_CLASS(MineManager) {
  c.field("ghost_Idle", &MineManager::ghost_Idle);
  c.field("ghost_Angry", &MineManager::ghost_Angry);
  c.field("btn_UnlockGhost", &MineManager::btn_UnlockGhost);
  c.field("btn_OpenUsingMagic", &MineManager::btn_OpenUsingMagic);
  c.field("witch_Miner_Dig", &MineManager::witch_Miner_Dig);
  c.field("btnList_Item", &MineManager::btnList_Item);
  c.field("imageList_Arrow", &MineManager::imageList_Arrow);
  c.field("textTimes", &MineManager::textTimes);
  c.field("panelGetOre", &MineManager::panelGetOre);
  c.field("imageOre", &MineManager::imageOre);
  c.field("imageName_GetOre", &MineManager::imageName_GetOre);
  c.field("textOreName", &MineManager::textOreName);
  c.field("btnConfirm_GetOre", &MineManager::btnConfirm_GetOre);
  c.field("textConfirm_GetOre", &MineManager::textConfirm_GetOre);
  c.field("panelSystemMessage", &MineManager::panelSystemMessage);
  c.field("textSystemMessage", &MineManager::textSystemMessage);
  c.field("textConfirm_SystemMessage", &MineManager::textConfirm_SystemMessage);
  c.field("textConfirm_Cancel", &MineManager::textConfirm_Cancel);
  c.field("panelTodayReward", &MineManager::panelTodayReward);
  c.field("iconReward_TodayReward", &MineManager::iconReward_TodayReward);
  c.field("textTitle", &MineManager::textTitle);
  c.field("textDescription", &MineManager::textDescription);
  c.field("textConfirm_TodayReward", &MineManager::textConfirm_TodayReward);
  c.field("panelMineClear", &MineManager::panelMineClear);
  c.field("imageList_MineClear", &MineManager::imageList_MineClear);
  c.field("textMineClearMessage", &MineManager::textMineClearMessage);
  c.field("textConfirm_MineClear", &MineManager::textConfirm_MineClear);
  c.field("panelReward", &MineManager::panelReward);
  c.field("textRewardMessage", &MineManager::textRewardMessage);
  c.field("textItemName", &MineManager::textItemName);
  c.field("textConfirm_Reward", &MineManager::textConfirm_Reward);
  c.field("iconReward", &MineManager::iconReward);
  c.field("mainCam", &MineManager::mainCam);
  c.field("witchEvent", &MineManager::witchEvent);
  c.field("uiObj", &MineManager::uiObj);
  c.field("uiMine", &MineManager::uiMine);
  c.field("hamsterScene01", &MineManager::hamsterScene01);
  c.field("hamsterScene02", &MineManager::hamsterScene02);
  c.field("witchIdle", &MineManager::witchIdle);
  c.field("witchFailFace", &MineManager::witchFailFace);
  c.field("witchMiner_Idle", &MineManager::witchMiner_Idle);
  c.field("imageEffect", &MineManager::imageEffect);
  c.field("times", &MineManager::times);
  c.field("itemCount", &MineManager::itemCount);
  c.field("strType", &MineManager::strType);
  c.field("strTypeIcon", &MineManager::strTypeIcon);
  c.field("todayType", &MineManager::todayType);
  c.field("index", &MineManager::index);
  c.field("itemIcon", &MineManager::itemIcon);
  c.field("openLevel", &MineManager::openLevel);
  c.handler("Btn_GetItem", &MineManager::Btn_GetItem);
  c.handler("Btn_Confirm_GetOre", &MineManager::Btn_Confirm_GetOre);
  c.handler("Btn_Confirm_ShowReward", &MineManager::Btn_Confirm_ShowReward);
  c.handler("Btn_CloseTodayReward", &MineManager::Btn_CloseTodayReward);
  c.handler("Btn_UnlockGhost", &MineManager::Btn_UnlockGhost);
  c.handler("Btn_OpenUsingMagic", &MineManager::Btn_OpenUsingMagic);
  c.handler("Btn_Back", &MineManager::Btn_Back);
  c.handler("Btn_CloseBack", &MineManager::Btn_CloseBack);
  c.handler("Btn_Confirm_Back", &MineManager::Btn_Confirm_Back);
  // Carries the way back from one scene into the next, so start leaves it alone, unlike the static
  // lists below, which each visit empties.
  c.staticValue("strBeforeScene", &MineManager::strBeforeScene);
  c.processStatic("strList_ItemImage", &MineManager::strList_ItemImage);
  c.processStatic("strList_ItemName", &MineManager::strList_ItemName);
  c.processStatic("strList_ItemRarity", &MineManager::strList_ItemRarity);
  c.processStatic("intList_ItemCount", &MineManager::intList_ItemCount);
  c.processStatic("strList_ItemImage_Normal", &MineManager::strList_ItemImage_Normal);
  c.processStatic("strList_ItemImage_Rare", &MineManager::strList_ItemImage_Rare);
  c.processStatic("strList_ItemImage_Epic", &MineManager::strList_ItemImage_Epic);
  c.processStatic("strList_GetOreIcon", &MineManager::strList_GetOreIcon);
  c.liveInstance(&MineManager::instance);
}
