#pragma once

// The layout check: every screen of the game, at the phone shapes we ship for and in every
// language, looked at as a new player meets it. A screen is at fault when a button a player can
// reach lies partly off the screen or under another reachable button, when a label's words do
// not fit the box they are drawn in (measured by the window's own text layout, wrapping
// included), or when a window that raised the input gate leaves buttons beneath it tappable.
//
// Windows are reached as a player reaches them: each reachable button of a scene is tapped in
// a fresh launch through the engine's pointer routing, and each button that then appears in
// the window it opened is tapped once more, again from a fresh launch.

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/runtime/GameServices.h"
#include "apps/window/Fonts.h"
#include "engine/core/World.h"
#include "engine/services/Store.h"
#include "engine/ui/Widgets.h"

namespace app {

struct ScreenShape {
  int width = 0;
  int height = 0;
};

// One fault on one screen as it is now.
struct ScreenFault {
  std::string path;
  std::string problem;
};

// One fault of the sweep: where, at which shape and language, and what is wrong.
struct LayoutFinding {
  std::string scene;
  std::string path;
  ScreenShape shape;
  std::string language;
  std::string problem;
};
// "Scenes/TownHall.json OrderBoard/Window/BtnClose at 1024x768 Ko: 38 px off the right edge"
std::string describe(const LayoutFinding& finding);

// Buttons a finger can use now: shown, interactable, in a canvas, and the topmost touch-taking
// element at their centre belongs to them. A button pushed past the screen's edge still counts
// when nothing would cover its centre on a bigger screen: it is meant to be tapped.
std::vector<engine::Button*> reachableButtons(const engine::World& world);

class ScreenInspector {
 public:
  explicit ScreenInspector(Fonts& fonts) : fonts_(fonts) {}

  // Off-screen and overlapping reachable buttons, and labels that do not fit their box, run
  // off the screen or lie under another button, in the world's screen size.
  std::vector<ScreenFault> inspect(const engine::World& world) const;
  // Reachable buttons that lie outside every one of `window` (the objects a tap just showed),
  // apart from those under `exempt` (the money display where a window lifted it).
  static std::vector<ScreenFault> outsideWindow(const engine::World& world,
                                                const std::vector<const engine::GameObject*>& window,
                                                const std::vector<const engine::GameObject*>& exempt);

 private:
  // Reports a label that does not fit its box or runs off the screen; where its lines are
  // drawn, when it draws any.
  std::optional<engine::Rect> checkLabel(const engine::Text& text, engine::Vec2 screen,
                                         std::vector<ScreenFault>& out) const;

  Fonts& fonts_;
};

// Who is playing: a name for the findings and what their saved game holds beyond a new
// player's (run with the game's services installed, so the tables can be read).
struct PlayerStage {
  std::string name;
  std::function<void(engine::Store&)> progress;
};

struct LayoutSweep {
  // Scene names, as the game loads them ("TownHall").
  std::vector<std::string> scenes;
  std::vector<ScreenShape> shapes{{1280, 720}, {1024, 768}, {2400, 1080}};
  std::vector<std::string> languages{"Ko", "En"};
  // Empty: a new player only.
  std::vector<PlayerStage> players;
  // Also each other shape on a device that started at the first shape (a window resized, a
  // phone turned), with the windows one tap deep.
  bool resized = true;
  // Fresh scripted services for one run of the sweep.
  std::function<std::unique_ptr<GameServices>()> services;
  // Game seconds a scene is given to open (its curtain fades in), a tap to open its window
  // (rows pop in, a scene change fades out), and how much longer a window that shows no button
  // yet may take (dialogue types its line out first).
  double startSeconds = 1.0;
  double settleSeconds = 0.5;
  double patienceSeconds = 5.0;
};

// The scenes of the shipped resources (Scenes/*.json), on scripted services over them.
LayoutSweep shippedSweep(const std::string& resourcesDir);

// `screens`, when given, learns how many screens were looked at.
std::vector<LayoutFinding> sweepLayout(const LayoutSweep& sweep, Fonts& fonts, int* screens = nullptr);

// `moonpurr --check-layout`: prints every finding; 0 when there is none. `scene`, when given, is
// the one scene to look at (the tests run one a scene, side by side).
int runLayoutCheck(const std::string& resourcesDir, std::ostream& out, const std::string& scene = {});

}  // namespace app
