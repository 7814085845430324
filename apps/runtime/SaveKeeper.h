#pragma once

// What the game's process does for the save besides committing it each frame. Once a start has
// reached its first played scene and stood there a moment without a fault, the save is trusted
// as a backup; a start that fails before that rolls the save back to the newest older backup.
// And the player is told, in the game's own message popup once she is past the title, when her
// save was restored or why the game is not being saved.

#include <deque>

#include "engine/core/World.h"
#include "engine/services/Store.h"

namespace app {

class SaveKeeper : public engine::FrameListener {
 public:
  // Frames a start stands in its first played scene before the save counts as starting well.
  static constexpr int kSettleFrames = 30;

  explicit SaveKeeper(engine::Store& store);

  // A new run of the process begins.
  void beginRun();
  void onFrameEnd(engine::World& world) override;

  bool startedWell() const { return startedWell_; }
  // For a start that failed before it started well: the save goes back one backup, and the
  // player will be told. False when there is nothing older to go back to.
  bool rollBackAfterFailedStart();

 private:
  void tellNext();

  engine::Store& store_;
  bool startedWell_ = false;
  int playedFrames_ = 0;
  // Texts still to show, one popup at a time.
  std::deque<int> toTell_;
  engine::StoreTrouble toldTrouble_ = engine::StoreTrouble::None;
};

}  // namespace app
