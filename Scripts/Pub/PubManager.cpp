/*
 * Drives the pub's outside from two saved values, the pub flag and the frog's talk counter.
 * start() sets up the ruin or the open pub, and SetDialogueBtn() shows the button that fits the
 * counter. A talk button opens a dialogue and sets checkDialogueOngoing, and fixedUpdate() brings
 * up the next button once the dialogue is over. OpenUsingMagic() saves the repair first and then
 * starts the timed show, which ends by switching the scene to the open pub.
 */
#include "Scripts/Pub/PubManager.h"

#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "Scripts/Global/Town/UnlockMagicFrame.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "Scripts/WitchFarm/WitchFarmManager.h"
#include "engine/core/Registry.h"
#include "engine/world2d/WorldComponents.h"

namespace {

// Seconds of the magic before its sparkle, and before the pub stands whole again.
constexpr double kEffectSeconds = 4.0;
constexpr double kRepairSeconds = 2.0;

}  // namespace

void PubManager::awake() {
  if (!instance) instance = this;
}

void PubManager::start() {
  setActive(imageEffect, false);
  setActive(witchMagic, false);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, false);
  if (store().getInt(savekey::Pub) != 0) {
    ShowSetSavePub();
    SetAttentionMark();
  } else {
    // The ruin stands still until UsingMagic() switches its animator on.
    SetBrokenAnimation(false);
    setActive(btn_GoToPub, false);
    setActive(bgPubNight, false);
  }
  SetDialogueBtn();
}

void PubManager::fixedUpdate() {
  // The flag limits the refresh to once per talk, on the first fixed step that finds the dialogue
  // ended.
  if (!checkDialogueOngoing || DialogueManager::boolDialogueOngoing) return;
  checkDialogueOngoing = false;
  SetDialogueBtn();
}

void PubManager::ShowSetSavePub() {
  setActive(btn_GoToPub, true);
  setActive(bgPubBroken, false);
  setActive(bgPubNight, store().getInt(savekey::WeatherNight) != 0);
}

// Reads the countdown without starting it; PubRoomManager does that. With a length of 3600
// seconds, 3600 elapsed keeps the mark hidden and 3601 shows it.
void PubManager::SetAttentionMark() {
  setActive(icon_Attention, false);
  const auto elapsed = Countdown::Elapsed(savekey::PubGiftCountdown);
  // A pub room never entered has its gifts waiting too.
  const bool giftsBack = !elapsed || Countdown::Passed(Countdown::MaxTime(savekey::PubGiftCountdown), *elapsed);
  setActive(icon_Attention, giftsBack);
}

void PubManager::SetDialogueBtn() {
  const int talks = store().getInt(savekey::NpcDialogue(strNpcName));
  // Past the booth's talk the frog has nothing more to say: the scene stays as it was placed.
  if (talks < 0 || talks > 3) return;
  // Each counter value matches one line, so one of the four is on and the other three are off:
  // with talks at 2 the booth talk shows and the repair button is hidden.
  setActive(btn_NpcDialogue_PubLocked, talks == 0);
  setActive(btn_OpenUsingMagic, talks == 1);
  setActive(btn_NpcDialogue_ExchangeLocked, talks == 2);
  setActive(btn_GoToExchange, talks == 3);
}

void PubManager::SetBrokenAnimation(bool on) {
  if (!bgPubBroken) return;
  if (auto* animator = bgPubBroken->getComponent<engine::Animator>()) animator->enabled = on;
}

void PubManager::Btn_NpcDialogue_PubLocked() {
  if (auto* dialogue = DialogueManager::instance.get()) {
    dialogue->ShowDialogue(strNpcName, "PubLocked");
    dialogue->SaveNpcDialogue(strNpcName);
  }
  // Hidden at once so the talk cannot be tapped again; the button for the next step waits until
  // fixedUpdate() sees the dialogue end.
  setActive(btn_NpcDialogue_PubLocked, false);
  checkDialogueOngoing = true;
}

void PubManager::Btn_NpcDialogue_ExchangeLocked() {
  if (auto* dialogue = DialogueManager::instance.get()) {
    dialogue->ShowDialogue(strNpcName, "ExchangeLocked");
    dialogue->SaveNpcDialogue(strNpcName);
  }
  setActive(btn_NpcDialogue_ExchangeLocked, false);
  checkDialogueOngoing = true;
}

void PubManager::OpenUsingMagic() {
  setActive(btn_OpenUsingMagic, false);
  HideFrameForUnlockMagic(mainCam);
  setActive(witchMagic, true);
  setActive(hamsterScene01, true);
  // Saved before the show: a player who leaves in the middle still finds the pub open.
  store().setInt(savekey::Pub, 1);
  // The counter is saved along with the pub flag, so a restart in the middle of the show finds the
  // open pub and the booth talk, not the repair button.
  if (auto* dialogue = DialogueManager::instance.get()) dialogue->SaveNpcDialogue(strNpcName);
  startSequence(UsingMagic());
}

engine::Sequence PubManager::UsingMagic() {
  co_await engine::seconds(kEffectSeconds);
  setActive(imageEffect, true);
  co_await engine::seconds(kRepairSeconds);
  // Reached 6 seconds after the start (4 + 2): the ruin's animator runs and the second hamster
  // scene replaces the first.
  SetBrokenAnimation(true);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, true);
  if (auto* banner = UsingMagicManager::instance.get()) banner->OpenUsingMagic("Pub");
  co_await engine::seconds(WitchFarmManager::magicClosingTime);
  setActive(imageEffect, false);
  setActive(witchMagic, false);
  ShowFrameAfterUnlockMagic(mainCam);
  // Swaps the ruin for the open pub. SetDialogueBtn() then reads the counter that OpenUsingMagic()
  // saved before the show.
  ShowSetSavePub();
  SetDialogueBtn();
}

ENGINE_CLASS(PubManager) {
  c.field("bgPubBroken", &PubManager::bgPubBroken);
  c.field("bgPubNight", &PubManager::bgPubNight);
  c.field("btn_OpenUsingMagic", &PubManager::btn_OpenUsingMagic);
  c.field("btn_GoToPub", &PubManager::btn_GoToPub);
  c.field("btn_GoToExchange", &PubManager::btn_GoToExchange);
  c.field("icon_Attention", &PubManager::icon_Attention);
  c.field("btn_NpcDialogue_PubLocked", &PubManager::btn_NpcDialogue_PubLocked);
  c.field("btn_NpcDialogue_ExchangeLocked", &PubManager::btn_NpcDialogue_ExchangeLocked);
  c.field("imageEffect", &PubManager::imageEffect);
  c.field("mainCam", &PubManager::mainCam);
  c.field("witchMagic", &PubManager::witchMagic);
  c.field("hamsterScene01", &PubManager::hamsterScene01);
  c.field("hamsterScene02", &PubManager::hamsterScene02);
  c.handler("Btn_NpcDialogue_PubLocked", &PubManager::Btn_NpcDialogue_PubLocked);
  c.handler("Btn_NpcDialogue_ExchangeLocked", &PubManager::Btn_NpcDialogue_ExchangeLocked);
  c.handler("OpenUsingMagic", &PubManager::OpenUsingMagic);
  c.liveInstance(&PubManager::instance);
}
