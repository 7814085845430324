#include "apps/runtime/SaveKeeper.h"

#include "Scripts/Global/Frame/SaveNotice.h"
#include "Scripts/Global/Frame/SystemMessage.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "apps/runtime/GameRuntime.h"

namespace app {

SaveKeeper::SaveKeeper(engine::Store& store) : store_(store) {
  if (store_.takeRecoveryNotice()) toTell_.push_back(savenotice::kRestoredFromBackup);
}

void SaveKeeper::beginRun() {
  startedWell_ = false;
  playedFrames_ = 0;
  // A notice not yet shown is shown in the new run; a trouble already told stays told.
}

bool SaveKeeper::rollBackAfterFailedStart() {
  if (startedWell_ || !store_.rollBackToBackup()) return false;
  toTell_.push_back(savenotice::kRestoredFromBackup);
  return true;
}

void SaveKeeper::onFrameEnd(engine::World& world) {
  // The language chooser is a first start's question, not yet the game.
  if (world.activeSceneName() == kFirstScene) return;
  if (!startedWell_ && ++playedFrames_ >= kSettleFrames) {
    startedWell_ = true;
    store_.markStartedWell();
  }
  // Told when it begins; a disk that fills again after it had room is told again.
  const engine::StoreTrouble trouble = store_.trouble();
  if (trouble != toldTrouble_) {
    if (trouble != engine::StoreTrouble::None) toTell_.push_back(savenotice::TextFor(trouble));
    toldTrouble_ = trouble;
  }
  // Past the title, so the notice is not hidden behind it.
  if (!toTell_.empty() && !TitleManager::boolTitleMode) tellNext();
}

void SaveKeeper::tellNext() {
  SystemMessage* message = SystemMessage::instance.get();
  if (!message || (message->panelSystemMessage && message->panelSystemMessage->activeSelf())) return;
  message->OpenSystemMessage(toTell_.front(), false);
  toTell_.pop_front();
}

}  // namespace app
