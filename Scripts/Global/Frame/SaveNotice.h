#pragma once

// What the player is told about her save, in the game's languages: that it was restored from a
// backup after a start that could not go on, or why the game is being played without saving.
// The texts are `SystemMessage` rows, shown in the system message popup.

#include "engine/services/Store.h"

namespace savenotice {

inline constexpr int kRestoredFromBackup = 2401;

// The text for a trouble; 0 for none.
constexpr int TextFor(engine::StoreTrouble trouble) {
  switch (trouble) {
    case engine::StoreTrouble::None:
      return 0;
    case engine::StoreTrouble::AnotherCopyRunning:
      return 2402;
    case engine::StoreTrouble::DiskFull:
      return 2404;
    case engine::StoreTrouble::SavedByNewerGame:
      return 2405;
    case engine::StoreTrouble::SaveIsLink:
      return 2406;
    case engine::StoreTrouble::NoSaveFolder:
    case engine::StoreTrouble::FolderNotWritable:
    case engine::StoreTrouble::CannotWrite:
      return 2403;
  }
  return 2403;
}

}  // namespace savenotice
