#include "Scripts/Global/Town/DialogueManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Town/TypedText.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

// Pages are separated by "/"; an empty piece is an empty page, so a text of n separators always
// has n + 1 pages.
std::vector<std::string> splitPages(const std::string& text) {
  std::vector<std::string> pages;
  std::string::size_type from = 0;
  for (;;) {
    const auto slash = text.find('/', from);
    if (slash == std::string::npos) {
      pages.push_back(text.substr(from));
      return pages;
    }
    pages.push_back(text.substr(from, slash - from));
    from = slash + 1;
  }
}

}  // namespace

void DialogueManager::awake() {
  if (!instance) instance = this;
  strLanguage = SavedLanguage();
  boolDialogueOngoing = false;
}

void DialogueManager::start() {
  if (!dialogueLoaded_) DataDialogue();
  // A place that asked for a dialogue while the scene was still starting keeps its window.
  if (!boolDialogueOngoing) setActive(panelDialogue, false);
}

void DialogueManager::DataDialogue() {
  strList_Npc.clear();
  strList_Where.clear();
  strList_Dialogue.clear();
  const std::string column = "dialogue_" + strLanguage;
  for (const CSVRow& row : CSVReader::Read("CSV/Dialogue")) {
    strList_Npc.push_back(row["npc"].asString());
    strList_Where.push_back(row["where"].asString());
    strList_Dialogue.push_back(row[column].asString());
  }
  dialogueLoaded_ = true;
}

void DialogueManager::ShowDialogue(const std::string& strNpcName, const std::string& strWhere) {
  if (!dialogueLoaded_) DataDialogue();
  boolDialogueOngoing = true;
  SetResetDialogue();
  DataNpcImage(strNpcName);
  for (std::size_t i = 0; i < strList_Dialogue.size(); ++i) {
    if (strList_Npc[i] == strNpcName && strList_Where[i] == strWhere) strDialogue = strList_Dialogue[i];
  }
  strDialogueList = splitPages(strDialogue);
  OpenDialogue();
  Btn_NextDialogue();
}

void DialogueManager::SetResetDialogue() {
  // A dialogue asked for over another one replaces it rather than typing two pages at once.
  stopSequence(typing_);
  dialogueNum = 0;
  strDialogueList.clear();
  setText(textDialogue, "");
}

void DialogueManager::DataNpcImage(const std::string& npc) {
  const std::string column = "npcName_" + strLanguage;
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    if (row["npc"].asString() != npc) continue;
    if (imageNpc) imageNpc->sprite = "Npc_Dialogue/" + npc;
    setText(textName, row[column].asString());
  }
}

void DialogueManager::OpenDialogue() {
  UITouch::boolUIOn = true;
  setActive(btnNextDialogue, false);
  setActive(panelDialogue, true);
}

void DialogueManager::SaveNpcDialogue(const std::string& strNpcName) {
  const std::string key = savekey::NpcDialogue(strNpcName);
  store().setInt(key, store().getInt(key) + 1);
}

void DialogueManager::Btn_NextDialogue() {
  setActive(btnNextDialogue, false);
  if (dialogueNum < static_cast<int>(strDialogueList.size())) {
    typing_ = startSequence(TypingAnimation(strDialogueList[static_cast<std::size_t>(dialogueNum)]));
  } else {
    CloseDialogue();
  }
}

engine::Sequence DialogueManager::TypingAnimation(std::string page) {
  const int length = Utf16Length(page);
  const engine::Ticks step = engine::ticksFromSeconds(dialogueSpeed);
  const engine::Ticks begun = world().timeTicks();
  for (int n = 0;; ++n) {
    if (n > length) {
      ++dialogueNum;
      setActive(btnNextDialogue, true);
      co_return;
    }
    setText(textDialogue, Utf16Prefix(page, n));
    // Each character is due a fixed time after the page began, so a page types at the same pace
    // whatever the frame rate: ten characters take 0.3 s, not ten frames' worth of rounding.
    const engine::Ticks due = begun + step * (n + 1);
    co_await engine::WaitSeconds{due - world().sequences().now()};
  }
}

void DialogueManager::CloseDialogue() {
  UITouch::boolUIOn = false;
  setActive(panelDialogue, false);
  boolDialogueOngoing = false;
}

ENGINE_CLASS(DialogueManager) {
  c.field("panelDialogue", &DialogueManager::panelDialogue);
  c.field("imageNpc", &DialogueManager::imageNpc);
  c.field("textName", &DialogueManager::textName);
  c.field("textDialogue", &DialogueManager::textDialogue);
  c.field("btnNextDialogue", &DialogueManager::btnNextDialogue);
  c.handler("Btn_NextDialogue", &DialogueManager::Btn_NextDialogue);
  c.staticValue("boolDialogueOngoing", &DialogueManager::boolDialogueOngoing);
  c.liveInstance(&DialogueManager::instance);
}
