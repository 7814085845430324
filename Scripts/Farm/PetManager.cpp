/*
 * Runs one pet's timed production from a saved countdown. start() picks the pet from the object's
 * tag, then either offers the product or sets timerActive. While that flag is on, each fixed step
 * reads the elapsed seconds and either widens the gauge or calls SetGetItem(), which clears the
 * flag. BtnGetItem() hands the product over, restarts the countdown and sets the flag again.
 * start() has to come first, since the timer methods use the countdown and the gauge scale it
 * prepares.
 */
#include "Scripts/Farm/PetManager.h"

#include <string>
#include <vector>

#include "Scripts/Farm/FarmManager.h"
#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/PutIntoBagManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace {

// The item button's animation: popping up with an item, then shrinking away once collected.
constexpr int kButtonOffer = 1;
constexpr int kButtonCollected = 2;

void setButtonState(const engine::Ref<engine::Button>& button, int state) {
  if (!button) return;
  if (auto* animator = button->gameObject().getComponent<engine::Animator>()) animator->setInteger("State", state);
}

// An index outside the list yields `otherwise` instead of reading past the end, so a pet with no
// entry in a list gets id 0 or an empty icon name.
template <class T>
T at(const std::vector<T>& list, int index, T otherwise) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : otherwise;
}

}  // namespace

void PetManager::start() {
  // An untagged object counts as pet 0. Any other tag has to begin with a number, because
  // std::stoi throws when it finds none.
  index = std::stoi(gameObject().tag().empty() ? std::string("0") : gameObject().tag());
  petId = at(FarmManager::intList_PetId, index, 0);
  countdown.emplace(savekey::FarmPetCountdown(petId));
  maxTime = countdown->MaxTime();
  setActive(btnGetItem, false);
  setActive(imageItemCount, false);
  setActive(bgGage, true);
  setActive(imageEffect, false);
  FollowPet();
  // The gauge scale is worked out for an owned pet only: with gageW 80 and maxTime 600 it is about
  // 0.133 units a second, so 300 elapsed seconds draw a bar 40 wide. An unowned pet keeps its
  // timer off.
  if (SavedFlag(savekey::FarmPet(petId)) == 1) {
    perGage = gageW / static_cast<float>(maxTime);
    // With no elapsed time to read, the product is offered at once instead of starting the timer.
    if (!countdown->Elapsed()) {
      SetGetItem();
    } else {
      timerActive = true;
      // Called here as well so that the gauge has its true width, or the product is out, without
      // waiting for the next fixed step.
      Timer();
    }
  } else {
    timerActive = false;
  }
}

void PetManager::update() { FollowPet(); }

void PetManager::fixedUpdate() {
  if (timerActive) Timer();
}

void PetManager::ResetTime() { countdown->Begin(); }

void PetManager::TimeSetting() {
  // A stamp that cannot be read counts as a cycle long over: the product is offered.
  totalSeconds = countdown->Elapsed().value_or(maxTime);
}

void PetManager::Timer() {
  TimeSetting();
  // Ready the moment the gauge is full: a full gauge that still waits a second reads as stuck.
  if (Countdown::Passed(maxTime, totalSeconds)) {
    SetGetItem();
  } else {
    ShowGage();
  }
}

void PetManager::ShowGage() {
  if (!imageGage) return;
  if (engine::RectTransform* bar = imageGage->rect()) {
    bar->sizeDelta = {perGage * static_cast<float>(totalSeconds), static_cast<float>(gageH)};
  }
}

void PetManager::SetGetItem() {
  setActive(bgGage, false);
  setActive(btnGetItem, true);
  setButtonState(btnGetItem, kButtonOffer);
  // The last collection switched the button off, so each new offer has to switch it on again.
  if (btnGetItem) btnGetItem->interactable = true;
  setActive(imageItemCount, false);
  std::string icon;
  // The upper bound is exclusive: the draw is 0 to 84, and only 0 gives the rare product.
  const bool rare = engine::random().range(0, kRareOdds) == 0;
  if (rare) {
    itemId = at(FarmManager::intList_GetItemId_Rare, index, 0);
    icon = at(FarmManager::strList_GetItemIcon_Rare, index, std::string());
  } else {
    itemId = at(FarmManager::intList_GetItemId_Normal, index, 0);
    icon = at(FarmManager::strList_GetItemIcon_Normal, index, std::string());
  }
  setActive(imageEffect, rare);
  if (btnGetItem && btnGetItem->image) btnGetItem->image->sprite = "Icon/Inventory/I_" + icon;
  // Stops the fixed-step timer. Left running, it would come back here at every step, draw the
  // product anew and repeat the pet's call.
  timerActive = false;
  PlayPetSound();
}

void PetManager::PlayPetSound() {
  auto* audio = AudioManager::instance.get();
  if (!audio) return;
  // Hens first, then cows, then sheep: two of each in the `Pet` table's order.
  switch (index / 2) {
    case 0:
      audio->PlayChickenSound();
      break;
    case 1:
      audio->PlayCowSound();
      break;
    case 2:
      audio->PlaySheepSound();
      break;
    default:
      break;
  }
}

void PetManager::BtnGetItem() {
  setButtonState(btnGetItem, kButtonCollected);
  if (btnGetItem) btnGetItem->interactable = false;
  setActive(imageEffect, false);
  setActive(imageItemCount, true);
  // The count before this one is added: the player sees it tick up as the icon flies to the bag.
  setText(textItemCount, std::to_string(SavedClamped(savekey::MyInventoryCount(itemId), 0)));
  if (auto* inventory = InventoryManager::instance.get()) inventory->AddItem(itemId, 1);
  if (auto* bag = PutIntoBagManager::instance.get()) bag->ShowPutIntoIcon(itemId);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Farm");
  if (itemId == eggId) {
    if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayEgg");
  }
  // Zeroed before ShowGage() so that the bar is already empty when its background reappears,
  // rather than keeping the old width until the next fixed step.
  totalSeconds = 0;
  ShowGage();
  ResetTime();
  setActive(bgGage, true);
  timerActive = true;
  if (auto* audio = AudioManager::instance.get()) audio->PlayGetSound();
  startSequence(FalseCollected());
}

engine::Sequence PetManager::FalseCollected() {
  co_await engine::seconds(kCollectedSeconds);
  // A product that became ready meanwhile (a cycle shorter than the animation) keeps its button.
  if (timerActive) setActive(btnGetItem, false);
  setActive(imageItemCount, false);
}

// Minimum and maximum anchor get the same viewport point, which pins each element to the pet
// without stretching it. Elements that are unset or have no rect are skipped, and without a main
// camera nothing moves.
void PetManager::FollowPet() {
  const engine::Camera* camera = engine::mainCamera(gameObject().world());
  if (!camera) return;
  const engine::Vec3 where = engine::worldToViewport(*camera, gameObject().position());
  const engine::Vec2 anchor{where.x, where.y};
  for (engine::GameObject* ui :
       {bgGage.get(), btnGetItem ? &btnGetItem->gameObject() : nullptr, imageItemCount.get()}) {
    if (!ui || !ui->rect()) continue;
    ui->rect()->anchorMin = anchor;
    ui->rect()->anchorMax = anchor;
  }
}

// The index and the countdown are not registered: start() derives both from the object's tag.
ENGINE_CLASS(PetManager) {
  c.field("bgGage", &PetManager::bgGage);
  c.field("imageGage", &PetManager::imageGage);
  c.field("imageEffect", &PetManager::imageEffect);
  c.field("btnGetItem", &PetManager::btnGetItem);
  c.field("imageItemCount", &PetManager::imageItemCount);
  c.field("textItemCount", &PetManager::textItemCount);
  c.field("petId", &PetManager::petId);
  c.field("itemId", &PetManager::itemId);
  c.field("maxTime", &PetManager::maxTime);
  c.field("totalSeconds", &PetManager::totalSeconds);
  c.field("timerActive", &PetManager::timerActive);
  c.field("gageW", &PetManager::gageW);
  c.field("gageH", &PetManager::gageH);
  c.field("perGage", &PetManager::perGage);
  c.field("eggId", &PetManager::eggId);
  c.handler("BtnGetItem", &PetManager::BtnGetItem);
}
