#pragma once

// The townspeople's dialogue window: a portrait and a name above a text that types itself out,
// page by page, with a button to go on. A place asks for the dialogue of a neighbour on an
// occasion ("Elder" at "TownHallLocked"), usually counts the talk with SaveNpcDialogue, and then
// watches `boolDialogueOngoing` every fixed step until the window has closed; nothing is called
// back. Other places read a neighbour's talk counter as "met" (any value above 0) or step
// through their own stages by it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class DialogueManager : public engine::Behaviour {
 public:
  static inline engine::Ref<DialogueManager> instance;
  // True from the start of a dialogue until its window closes; false whenever a scene opens.
  static inline bool boolDialogueOngoing = false;

  engine::Ref<engine::GameObject> panelDialogue;
  engine::Ref<engine::Image> imageNpc;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDialogue;
  engine::Ref<engine::GameObject> btnNextDialogue;

  // One entry per `Dialogue` row, in row order.
  std::vector<std::string> strList_Npc;
  std::vector<std::string> strList_Where;
  std::vector<std::string> strList_Dialogue;
  std::string strDialogue;
  std::vector<std::string> strDialogueList;
  // The page being typed or the next one to show.
  int dialogueNum = 0;
  // Seconds per typed character.
  float dialogueSpeed = 0.03f;
  std::string strLanguage;

  void awake() override;
  void start() override;

  // Opens the window on the dialogue of this neighbour for this occasion. A pair the table lacks
  // repeats the previous dialogue of the scene.
  void ShowDialogue(const std::string& strNpcName, const std::string& strWhere);
  // One more talk with this neighbour, saved at once.
  void SaveNpcDialogue(const std::string& strNpcName);
  // The go-on button: types the next page, or closes after the last one.
  void Btn_NextDialogue();
  void CloseDialogue();

 private:
  void DataDialogue();
  void SetResetDialogue();
  void DataNpcImage(const std::string& npc);
  void OpenDialogue();
  engine::Sequence TypingAnimation(std::string page);

  bool dialogueLoaded_ = false;
  engine::SequenceHandle typing_;
};
