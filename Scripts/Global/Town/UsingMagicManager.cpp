/*
 * Shows the banner for a magic being used. Both pieces start hidden; the glowing frame and the
 * titled panel are opened by separate calls, while one close hides both. Titles come from a
 * message table, in the language read at awake().
 */
#include "Scripts/Global/Town/UsingMagicManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void UsingMagicManager::awake() {
  // The first banner to wake keeps the shared instance; a later one does not replace it.
  if (!instance) instance = this;
  strLanguage = SavedLanguage();
}

void UsingMagicManager::start() {
  setActive(imageEffectFrame, false);
  setActive(panelUsingMagic, false);
}

void UsingMagicManager::ShowEffectFrame() { setActive(imageEffectFrame, true); }

void UsingMagicManager::OpenUsingMagic(const std::string& code) {
  strUsingMagicCode = code;
  const std::string column = "title_" + strLanguage;
  // An unknown code leaves the previous title, yet the panel still opens and the sounds play. If
  // an id appears twice, the later row wins.
  for (const CSVRow& row : CSVReader::Read("CSV/UsingMagicMessage")) {
    if (row["id"].asString() == code) setText(textTitle, row[column].asString());
  }
  setActive(panelUsingMagic, true);
  if (auto* sound = AudioManager::instance.get()) {
    sound->PlayCatSound();
    sound->PlaySuccessSound();
  }
}

void UsingMagicManager::CloseUsingMagic() {
  setActive(imageEffectFrame, false);
  setActive(panelUsingMagic, false);
}

ENGINE_CLASS(UsingMagicManager) {
  c.field("imageEffectFrame", &UsingMagicManager::imageEffectFrame);
  c.field("panelUsingMagic", &UsingMagicManager::panelUsingMagic);
  c.field("textTitle", &UsingMagicManager::textTitle);
  c.liveInstance(&UsingMagicManager::instance);
}
