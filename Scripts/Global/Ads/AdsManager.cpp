/*
 * Offers the player a reward in exchange for a rewarded ad or a potion, and hands it out. Opening
 * an offer stores its purpose and countdown; both ways of paying then end in the same switch on
 * that purpose. Ads load ahead of time and answer through callbacks, so a loaded flag and the ad
 * object together say whether one can be shown. Watching an ad raises the day's count and starts
 * the countdown, while a potion touches neither. One manager stays alive across scenes, and its
 * windows share the input gate with the rest of the game.
 */
#include "Scripts/Global/Ads/AdsManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/GameSettings.h"
#include "Scripts/Global/Frame/LoadingManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemMessage.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/TownHall/OrderManager.h"
#include "Scripts/TownHall/TownHallCrops.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

constexpr const char* kIconPath = "Icon/Inventory/I_";
constexpr const char* kReadyButton = "UI/btn_Confirm_Active";
constexpr const char* kWaitingButton = "UI/btn_Confirm_Inactive";

// The goods category a purpose pays from; empty for the purposes that pay something else.
std::string GoodsCategory(int confirm) {
  switch (confirm) {
    case AdsManager::kPurposeFish:
      return "Fish";
    case AdsManager::kPurposeForest:
      return "Forest";
    case AdsManager::kPurposeFarm:
      return "Farm";
    default:
      return {};
  }
}

// Look and behaviour change together, so a greyed button cannot be pressed. A missing button is
// skipped.
void SetButton(const engine::Ref<engine::Button>& button, bool ready) {
  if (!button) return;
  button->interactable = ready;
  if (button->image) button->image->sprite = ready ? kReadyButton : kWaitingButton;
}

// The lower bound of 0 keeps a negative saved count from granting extra ads.
int TodayAds() { return SavedClamped(savekey::TodayAds, 0); }

}  // namespace

void AdsManager::awake() {
  // The first manager survives scene loads, so a scene bringing its own copy ends up here. The
  // copy leaves before touching the shared instance or the static close lock.
  if (instance && instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  instance = this;
  strLanguage = SavedLanguage();
  boolDontClose = false;
  world().keepAcrossLoads(gameObject());
}

void AdsManager::start() {
  setActive(panelAds, false);
  setActive(panelItemInfo, false);
  setActive(panelGetItem, false);
  setActive(panelBlack, false);
  timerActive = false;
  LoadTexts();
  _adUnitId = gamesetting::rewardedAdUnit();
  // With the day's limit reached no ad is requested at all.
  if (TodayAds() < adsMaxCount) LoadAd();
}

// Run at the start and again when the language has changed. The ad button's text is only stored
// here, because the countdown writes over that button while it runs.
void AdsManager::LoadTexts() {
  strConfirm_Ads = systemText(kConfirmAdsText);
  strConfirm_Potion = systemText(kConfirmPotionText);
  setText(textConfirmPotion, strConfirm_Potion);
  setText(textTitle_ItemInfo, systemText(kItemInfoTitleText));
  setText(textDescription_ItemInfo, systemText(kItemInfoDescriptionText));
}

void AdsManager::fixedUpdate() {
  if (timerActive) Timer();
}

// Opens the full offer, with the potion and, where allowed, the ad. The purpose given here is kept
// until a payment arrives, which may be long after this call.
void AdsManager::OpenPanelAds(int confirm, const std::string& adsType) {
  const std::string language = SavedLanguage();
  // The manager outlives scenes, so the language may have changed since it woke; the stored texts
  // are then loaded again.
  if (language != strLanguage) {
    strLanguage = language;
    LoadTexts();
  }
  strAdsType = adsType;
  countdown = Countdown(adsType);
  maxTime = countdown.MaxTime();
  // The payout appends to this list and gives everything in it, so ids left from an earlier offer
  // would be paid again.
  intList_ItemId_Save.clear();
  confirmNum = confirm;
  setActive(btnInfo, false);
  const std::string category = GoodsCategory(confirm);
  if (!category.empty()) {
    // The info window and the payout both read the lists filled here, so they must be gathered
    // before either is used.
    CollectGoods(category);
    setActive(btnInfo, true);
  }
  SetTime();
  SetPotionOption();
  setActive(bgPotion, true);
  SetDescription(confirm);
  setActive(panelAds, true);
  UITouch::boolUIOn = true;
  // The ad option needs both a free place in the day's limit and a player level of at least 3; the
  // potion option stays in either case.
  setActive(bgAds, TodayAds() < adsMaxCount && store().getInt(savekey::MyLevel) > 2);
}

// Opens an offer that can be paid only by an ad, so the potion part is hidden. The countdown still
// applies to the ad button.
void AdsManager::OpenPanel_OnlyAds(int confirm, const std::string& adsType) {
  strAdsType = adsType;
  countdown = Countdown(adsType);
  maxTime = countdown.MaxTime();
  confirmNum = confirm;
  SetTime();
  SetDescription(confirm);
  setActive(panelAds, true);
  UITouch::boolUIOn = true;
  setActive(bgPotion, false);
  // No limit or level applies here, so the ad option shows even where the last offer hid it.
  setActive(bgAds, true);
}

// Ids and icons go into paired lists, where the same index means the same good. Each pair must be
// cleared and filled together. Rows of another rarity are left out.
void AdsManager::CollectGoods(const std::string& category) {
  intList_ItemId_Normal.clear();
  strList_ItemIcon_Normal.clear();
  intList_ItemId_Rare.clear();
  strList_ItemIcon_Rare.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    if (row["category"].asString() != category) continue;
    const std::string rarity = row["rarity"].asString();
    if (rarity == "normal") {
      intList_ItemId_Normal.push_back(row["id"].asInt());
      strList_ItemIcon_Normal.push_back(row["image"].asString());
    } else if (rarity == "rare") {
      intList_ItemId_Rare.push_back(row["id"].asInt());
      strList_ItemIcon_Rare.push_back(row["image"].asString());
    }
  }
}

void AdsManager::SetTime() {
  timerActive = false;
  // No stamp (no ad watched yet on this countdown) or one that cannot be read: an ad may be watched.
  if (!TimeSetting() || maxTime - totalSeconds <= 0) {
    // Zero seconds left already counts as ready: a countdown of 600 with 600 elapsed leaves 0,
    // while 599 elapsed leaves 1 and keeps the button waiting.
    CompleteTimer();
    return;
  }
  SetButton(btnConfirmAds, false);
  timerActive = true;
  // Run once at once, so the button shows the remaining time without waiting for the next fixed
  // tick.
  Timer();
}

// Fills totalSeconds from the countdown and returns whether the reading worked; on false the
// callers treat the countdown as over.
bool AdsManager::TimeSetting() {
  maxTime = countdown.MaxTime();
  return countdown.ReadElapsed(totalSeconds);
}

// The elapsed time is read anew on each tick instead of being summed up here, so missed ticks do
// not make the countdown drift.
void AdsManager::Timer() {
  if (!TimeSetting()) {
    CompleteTimer();
    return;
  }
  const Countdown::Reading reading =
      Countdown::Read(maxTime, totalSeconds, world().deltaTime(), "<color=#777777>", "</color>");
  time = reading.remaining;
  setText(textConfirmAds, reading.text);
  if (reading.complete) CompleteTimer();
}

// Stops the ticking first, then restores the button's own text over the countdown's digits.
void AdsManager::CompleteTimer() {
  timerActive = false;
  SetButton(btnConfirmAds, true);
  setText(textConfirmAds, "<color=#EEEEEE>" + strConfirm_Ads + "</color>");
}

// Greys out the potion button at zero, which is what keeps a potion from being spent when none is
// owned.
void AdsManager::SetPotionOption() {
  const int potions = SavedClamped(savekey::MyInventoryCount(potionId), 0);
  setText(textPotionCount, NumberFormat::N0(potions));
  SetButton(btnConfirmPotion, potions >= 1);
}

void AdsManager::SetDescription(int confirm) {
  const CSVTable& rows = CSVReader::Read("CSV/AdsMessage");
  // The purpose number is also the row number in the message table. A number outside the table
  // leaves the former description standing.
  if (confirm < 0 || confirm >= static_cast<int>(rows.size())) return;
  const CSVCell* message = rows[static_cast<std::size_t>(confirm)].find("message_" + strLanguage);
  // A language without its own column gives an empty description.
  setText(textDescription, message ? message->asString() : "");
}

void AdsManager::Btn_ClosePanelAds() {
  // Some offers may not be left before they pay. The lock is released by the goods payout, after
  // which the same call closes the panel.
  if (boolDontClose) return;
  timerActive = false;
  // The order board keeps the gate under the offer, and so does the goods window a potion has
  // just opened: world touches must not pass beneath either.
  const bool goodsShowing = panelGetItem && panelGetItem->activeSelf();
  if (!UITouch::boolUIOnDubble && !goodsShowing) UITouch::boolUIOn = false;
  setActive(panelAds, false);
}

// Fills the preview from the normal goods of the current offer. Slots beyond the list are hidden,
// and goods beyond the slots are not shown.
void AdsManager::Btn_Info() {
  setActive(panelItemInfo, true);
  for (std::size_t i = 0; i < imageList_ItemImage_Normal.size(); ++i) {
    const bool used = i < strList_ItemIcon_Normal.size();
    setActive(imageList_ItemImage_Normal[i], used);
    if (used && imageList_ItemImage_Normal[i]) {
      imageList_ItemImage_Normal[i]->sprite = kIconPath + strList_ItemIcon_Normal[i];
    }
  }
}

void AdsManager::Btn_CloseInfo() { setActive(panelItemInfo, false); }

void AdsManager::Btn_CloseGetItem() {
  setActive(panelGetItem, false);
  UITouch::boolUIOn = false;
}

void AdsManager::Btn_ConfirmAds() {
  // The offer closes whether or not an ad is ready. A locked offer ignores this and stays open
  // until it has paid.
  Btn_ClosePanelAds();
  // A loaded ad may have expired since it loaded: it is checked before the cover goes up, so a
  // spent or stale ad never leaves the game hidden behind it.
  if (!boolAdSuccessLoaded || !rewardedAd || !rewardedAd->canShow()) {
    boolAdSuccessLoaded = false;
    if (auto* message = SystemMessage::instance.get()) message->OpenSystemMessage(kNoAdText, false);
    // The failed tap asks for a fresh ad, so a later tap may succeed once it has arrived.
    LoadAd();
    return;
  }
  // The ad is spent as soon as it shows: the next tap must find a new one.
  boolAdSuccessLoaded = false;
  setActive(panelBlack, true);
  engine::ads().setPauseWhileAdShows(true);
  // The callbacks may come after the manager is gone, so they hold a reference that can be tested
  // instead of the bare pointer.
  const engine::Ref<AdsManager> self(this);
  // Both endings are attached before the ad is shown, because either one must take down the black
  // cover and lift the pause.
  rewardedAd->onClosed = [self] {
    if (self) self->AdEnded();
  };
  rewardedAd->onFailedToShow = [self](const engine::AdError& error) {
    engine::logInfo("Rewarded ad failed to show with error : " + error.message);
    if (self) self->AdEnded();
  };
  // The reward has its own callback, apart from closing: an ad that ends without earning it runs
  // only the closing path and pays nothing.
  rewardedAd->show([self](const engine::Reward&) {
    if (self) self->EarnReward();
  });
}

void AdsManager::EarnReward() {
  // The count goes up before anything is handed out, and AdEnded reads it to decide whether
  // another ad is worth loading.
  store().setInt(savekey::TodayAds, TodayAds() + 1);
  countdown.Begin();
  // Paying comes before closing: a goods payout releases the close lock and opens the goods
  // window, and the closing call looks at both.
  SetConfirm();
  // An offer that could not be closed before it paid (the fishing tutorial's) is paid now.
  if (panelAds && panelAds->activeSelf()) Btn_ClosePanelAds();
  startSequence(ShowReward());
}

void AdsManager::AdEnded() {
  engine::ads().setPauseWhileAdShows(false);
  setActive(panelBlack, false);
  // Below the limit the next ad is fetched now, so that it can be ready for the next offer. At the
  // limit the spent ad is only released.
  if (TodayAds() < adsMaxCount) {
    LoadAd();
  } else if (rewardedAd) {
    rewardedAd->destroy();
    rewardedAd.reset();
  }
}

engine::Sequence AdsManager::ShowReward() {
  if (auto* loading = LoadingManager::instance.get()) loading->ShowLoading();
  co_await engine::seconds(kLoadingSeconds);
  // The managers are looked up again after the wait, since the ones found before it may no longer
  // exist.
  if (auto* loading = LoadingManager::instance.get()) loading->HideLoading();
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

// A potion pays the offer directly, without counting toward the day's ads or starting the
// countdown.
void AdsManager::Btn_ConfirmPotion() {
  if (auto* bag = InventoryManager::instance.get()) bag->LoseItem(potionId, 1);
  SetConfirm();
  // Closed after the payout, so that an open goods window is seen and the input gate stays up
  // beneath it.
  Btn_ClosePanelAds();
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

// The one place where a purpose becomes its reward, reached from both the ad and the potion. A new
// purpose needs a case here, or paying for it gives nothing.
void AdsManager::SetConfirm() {
  switch (confirmNum) {
    case kPurposeOrders:
      if (auto* orders = OrderManager::instance.get()) orders->ResetAllOrder();
      break;
    case kPurposeTownHallCrops:
      if (auto* crops = TownHallCrops::instance.get()) crops->Harvest_Complete();
      store().deleteKey(savekey::ResetTime(TownHallCrops::kCountdown));
      break;
    case kPurposeWitchPot:
      // The reward is a stored function, so it is tested before the call; when none is set,
      // nothing happens.
      if (completeMaking) completeMaking();
      break;
    case kPurposeFish:
    case kPurposeForest:
    case kPurposeFarm:
      SetGetItem();
      break;
    default:
      break;
  }
}

// Chooses the goods, puts them in the bag, and then plays the reveal. The slots are filled while
// hidden and appear one by one afterwards.
void AdsManager::SetGetItem() {
  setText(textTitle_GetItem, systemText(kGetItemTitleText));
  setText(textConfirm_GetItem, systemText(kGetItemConfirmText));

  // Every normal good of the category once, one per slot. A category with fewer goods than the
  // window has slots leaves the extra slots hidden rather than reading past its list.
  std::vector<engine::GameObject*> unused;
  // With 6 slots and 4 normal goods this is 4: slots 0 to 3 are filled, and the last two go to the
  // unused list.
  const std::size_t normals = std::min(itemList_Normal.size(), intList_ItemId_Normal.size());
  for (std::size_t i = 0; i < itemList_Normal.size(); ++i) {
    if (!itemList_Normal[i]) continue;
    if (i >= normals) {
      unused.push_back(&itemList_Normal[i]->gameObject());
      continue;
    }
    itemList_Normal[i]->sprite = kIconPath + strList_ItemIcon_Normal[i];
    intList_ItemId_Save.push_back(intList_ItemId_Normal[i]);
  }
  // Each rare slot draws one rare good; the same one may come twice.
  for (const auto& slot : itemList_Rare) {
    if (!slot) continue;
    if (intList_ItemId_Rare.empty()) {
      unused.push_back(&slot->gameObject());
      continue;
    }
    // The index stays below the list's size and is used for both icon and id, so the picture shown
    // matches the good that is given.
    const auto k = static_cast<std::size_t>(engine::random().range(0, static_cast<int>(intList_ItemId_Rare.size())));
    slot->sprite = kIconPath + strList_ItemIcon_Rare[k];
    intList_ItemId_Save.push_back(intList_ItemId_Rare[k]);
  }
  // The goods are in the bag before the reveal begins, so the reveal is only for show and does not
  // decide what the player owns.
  if (auto* bag = InventoryManager::instance.get()) {
    for (int id : intList_ItemId_Save) bag->AddItem(id, 1);
  }

  std::vector<engine::Ref<engine::GameObject>> shown;
  for (const auto& element : itemList_All) {
    setActive(element, false);
    // Slots are matched by object identity, so an element is left out only if it is the very
    // object listed as unused. The reveal follows the order of itemList_All.
    if (element && std::find(unused.begin(), unused.end(), element.get()) == unused.end()) shown.push_back(element);
  }
  // The confirm button stays away until the reveal has finished and switches it on.
  setActive(btnConfirm_GetItem, false);
  setActive(panelGetItem, true);
  UITouch::boolUIOn = true;
  // A reveal still running from an earlier payout would go on switching on slots and the button in
  // this one.
  stopSequence(revealSequence);
  revealSequence = startSequence(RevealItems(std::move(shown)));
  if (auto* audio = AudioManager::instance.get()) audio->PlayCatSound();
  // The offer has paid, so the close lock ends here, and the caller's closing call can take
  // effect.
  boolDontClose = false;
}

// The list is taken by value because the sequence outlives the call that starts it; a reference to
// the caller's local list would dangle after the first wait.
engine::Sequence AdsManager::RevealItems(std::vector<engine::Ref<engine::GameObject>> shown) {
  co_await engine::seconds(kRevealStartSeconds);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The step is waited only between items, so three items take the start delay, two steps and
    // the end delay.
    if (i > 0) co_await engine::seconds(kRevealStepSeconds);
    setActive(shown[i], true);
  }
  co_await engine::seconds(kRevealEndSeconds);
  setActive(btnConfirm_GetItem, true);
}

// Releases the current ad and asks for a new one. The answer arrives later through the callback,
// and until then the flag stays down and a tap finds no ad.
void AdsManager::LoadAd() {
  if (rewardedAd) {
    rewardedAd->destroy();
    rewardedAd.reset();
  }
  boolAdSuccessLoaded = false;
  engine::logInfo("Loading the rewarded ad.");
  engine::RewardedAds& ads = engine::ads();
  const engine::Ref<AdsManager> self(this);
  ads.load(_adUnitId, ads.buildRequest(gamesetting::adRequestKeyword()),
           [self](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
             // An error and a missing ad are handled alike, and the log line must not read the
             // message when there is no error.
             if (error || !ad) {
               engine::logInfo("Rewarded ad failed to load an ad with error : " +
                               (error ? error->message : std::string("no ad")));
               if (self) self->boolAdSuccessLoaded = false;
               return;
             }
             engine::logInfo("Rewarded ad loaded with response : " + ad->responseInfo());
             // The ad may arrive after the manager is gone, and there is then nowhere to keep it.
             if (!self) return;
             // Two loads in flight (a second tap while the first was loading): the newer ad wins.
             if (self->rewardedAd && self->rewardedAd != ad) self->rewardedAd->destroy();
             self->rewardedAd = std::move(ad);
             // Raised only after the ad is stored, since the tap handler checks the flag first and
             // then uses the object.
             self->boolAdSuccessLoaded = true;
           });
}

// The text names repeat the members' names, so a renamed member or handler needs its text checked
// too, together with whatever refers to it.
ENGINE_CLASS(AdsManager) {
  c.field("panelAds", &AdsManager::panelAds);
  c.field("textDescription", &AdsManager::textDescription);
  c.field("bgAds", &AdsManager::bgAds);
  c.field("btnConfirmAds", &AdsManager::btnConfirmAds);
  c.field("textConfirmAds", &AdsManager::textConfirmAds);
  c.field("bgPotion", &AdsManager::bgPotion);
  c.field("btnConfirmPotion", &AdsManager::btnConfirmPotion);
  c.field("textConfirmPotion", &AdsManager::textConfirmPotion);
  c.field("textPotionCount", &AdsManager::textPotionCount);
  c.field("btnInfo", &AdsManager::btnInfo);
  c.field("panelItemInfo", &AdsManager::panelItemInfo);
  c.field("imageList_ItemImage_Normal", &AdsManager::imageList_ItemImage_Normal);
  c.field("textTitle_ItemInfo", &AdsManager::textTitle_ItemInfo);
  c.field("textDescription_ItemInfo", &AdsManager::textDescription_ItemInfo);
  c.field("panelGetItem", &AdsManager::panelGetItem);
  c.field("itemList_Normal", &AdsManager::itemList_Normal);
  c.field("itemList_Rare", &AdsManager::itemList_Rare);
  c.field("itemList_All", &AdsManager::itemList_All);
  c.field("btnConfirm_GetItem", &AdsManager::btnConfirm_GetItem);
  c.field("textTitle_GetItem", &AdsManager::textTitle_GetItem);
  c.field("textConfirm_GetItem", &AdsManager::textConfirm_GetItem);
  c.field("panelBlack", &AdsManager::panelBlack);
  c.handler("Btn_ConfirmAds", &AdsManager::Btn_ConfirmAds);
  c.handler("Btn_ConfirmPotion", &AdsManager::Btn_ConfirmPotion);
  c.handler("Btn_ClosePanelAds", &AdsManager::Btn_ClosePanelAds);
  c.handler("Btn_Info", &AdsManager::Btn_Info);
  c.handler("Btn_CloseInfo", &AdsManager::Btn_CloseInfo);
  c.handler("Btn_CloseGetItem", &AdsManager::Btn_CloseGetItem);
  c.staticValue("adsMaxCount", &AdsManager::adsMaxCount);
  c.staticValue("boolDontClose", &AdsManager::boolDontClose);
  c.processStatic("completeMaking", &AdsManager::completeMaking);
  c.liveInstance(&AdsManager::instance);
}
