#pragma once

// The title screen, shown over the witch's room the first time the room opens in a process and
// again after each daily reset. While it shows, the room's UI and the money display are hidden
// and the input gate keeps the room still; a logo backdrop covers the first 2 s, then the fade-in
// reveals the title. The start button opens the room; later visits in the same process open
// straight into it. The title is also when the countdown lengths are copied from the tables, so
// a changed table takes effect at the next title.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class TitleManager : public engine::Behaviour {
 public:
  static constexpr int kTitleText = 1628;
  static constexpr double kLogoSeconds = 2.0;

  static inline engine::Ref<TitleManager> instance;
  // The next witch's room opens as the title. True at program start; not saved.
  static inline bool boolTitleMode = true;

  engine::Ref<engine::GameObject> uiRoom;
  engine::Ref<engine::GameObject> btnCloseFullScreen;
  engine::Ref<engine::GameObject> panelTitle;
  engine::Ref<engine::GameObject> bgTitleLogo;
  engine::Ref<engine::Text> textTitle;

  void awake() override;
  void start() override;

  void Btn_StartGame();
  // An unobstructed view of the room: the room's UI hides until the close button is tapped.
  // The input gate stays as it is.
  void Btn_OpenFullScreen();
  void Btn_CloseFullScreen();

  // The room's UI and the money display.
  void SetHide();
  void SetShow();

 private:
  void SeedCountdownLengths();
  engine::Sequence RevealTitle();
};
