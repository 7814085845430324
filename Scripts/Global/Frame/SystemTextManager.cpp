/*
 * Looks up numbered texts in a table and leaves the result in a static string that callers read
 * afterwards. The language is fixed in `awake`, and `systemText` wraps the look-up and the read in
 * one call.
 */
#include "Scripts/Global/Frame/SystemTextManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void SystemTextManager::awake() {
  if (!instance) instance = this;
  stringSystemMessage.clear();
  strLanguage = store().getString(savekey::Language);
}

void SystemTextManager::DataText(int sendId) {
  // A saved "En" gives the column "message_En". If the table has no such column, the previous text
  // stays.
  const std::string column = "message_" + strLanguage;
  for (const CSVRow& row : CSVReader::Read("CSV/SystemMessage")) {
    if (row["id"].asInt() != sendId) continue;
    if (const CSVCell* message = row.find(column)) stringSystemMessage = message->asString();
  }
}

ENGINE_CLASS(SystemTextManager) {
  c.staticValue("stringSystemMessage", &SystemTextManager::stringSystemMessage);
  c.liveInstance(&SystemTextManager::instance);
}

std::string systemText(int id) {
  if (auto* texts = SystemTextManager::instance.get()) texts->DataText(id);
  return SystemTextManager::stringSystemMessage;
}
