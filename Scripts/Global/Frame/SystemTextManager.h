#pragma once

// Numbered system texts in the player's language, from the `SystemMessage` table. Callers look a
// text up and then read `stringSystemMessage`:
//
//   SystemTextManager::instance->DataText(1628);
//   textTitle->text = SystemTextManager::stringSystemMessage;

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SystemTextManager : public engine::Behaviour {
 public:
  static inline engine::Ref<SystemTextManager> instance;
  // The text of the last look-up that found its id.
  static inline std::string stringSystemMessage;

  // Read once at creation: a language change shows when the scene is loaded again.
  std::string strLanguage;

  void awake() override;

  // Every row with this id is taken in table order, so a later row with the same id wins. An id
  // the table lacks leaves the previous text, which the caller then shows.
  void DataText(int sendId);
};

// Numbered text `id` in the player's language, through the live text manager (the last text
// shown when none is live or the id is unknown).
std::string systemText(int id);
