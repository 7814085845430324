// The layout check finds each kind of fault on a small scene of its own, and stays quiet where
// the scene is right: a check that never fires would pass every broken screen.

#include "apps/window/LayoutCheck.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Global/Frame/UITouch.h"
#include "apps/runtime/GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/services/MemoryResources.h"

// Opens a window as the game's windows do: shows it and raises the input gate.
class LayoutFixtureWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panelWindow;
  void Btn_Open() {
    panelWindow->setActive(true);
    UITouch::boolUIOn = true;
  }
  void Btn_Close() {
    panelWindow->setActive(false);
    UITouch::boolUIOn = false;
  }
};

ENGINE_CLASS(LayoutFixtureWindow) {
  c.field("panelWindow", &LayoutFixtureWindow::panelWindow);
  c.handler("Btn_Open", &LayoutFixtureWindow::Btn_Open);
  c.handler("Btn_Close", &LayoutFixtureWindow::Btn_Close);
}

namespace app {
namespace {

// A button of 100 x 100 canvas units at a position from the canvas's centre.
std::string button(const std::string& name, int x, int y,
                   const std::string& handler = "LayoutFixtureWindow.Btn_Close") {
  return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [100, 100]}, "image": {"sprite": ""}, "button": {"onClick": [")" + handler + R"("]}})";
}

std::string label(const std::string& name, const std::string& text, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "rect": {"pos": [0, -200], "size": [120, 36]}, "text": {"text": ")" + text +
         R"(", "size": 22)" + extra + "}}";
}

// One scene: a canvas of the reference size (1280 x 720, so units are pixels at 1280 x 720)
// holding `children`, the window's manager on it, and `more` root objects after it.
std::string scene(const std::string& children, const std::string& more = "") {
  return R"({"objects": [{"name": "Canvas", "canvas": {"sortingOrder": 0},
    "behaviours": [{"class": "LayoutFixtureWindow", "fields": {"panelWindow": "Canvas/Window"}}],
    "children": [{"name": "Window", "active": false, "rect": {"size": [10, 10]}},
)" + children +
         "]}" + more + "]}";
}

struct FaultCase {
  const char* name;
  std::string scene;
  // "": the scene is right and the check must say nothing.
  std::string path;
  std::string problem;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LayoutCheckTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  static void SetUpTestSuite() {
    TTF_Init();
    fonts_ = new Fonts(nullptr);
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
    TTF_Quit();
  }
  void SetUp() override {
    if (!fonts_->has(Fonts::Face::Regular)) GTEST_SKIP() << "NanumSquareRound is not installed (fonts-nanum)";
  }

  static std::vector<LayoutFinding> sweep(const std::string& sceneJson) {
    LayoutSweep s;
    s.scenes = {"Fixture"};
    s.shapes = {{1280, 720}};
    s.languages = {"En"};
    s.services = [sceneJson] {
      auto resources = std::make_unique<engine::MemoryResources>();
      resources->add("Scenes/Fixture.json", sceneJson);
      return GameServices::forTest(std::move(resources));
    };
    return sweepLayout(s, *fonts_);
  }

  static inline Fonts* fonts_ = nullptr;
};

std::string shown(const std::vector<LayoutFinding>& findings) {
  std::string out;
  for (const LayoutFinding& f : findings) out += "\n  " + describe(f);
  return out.empty() ? " none" : out;
}

TEST_P(LayoutCheckTest, FindsTheFaultAndOnlyIt) {
  const FaultCase& c = GetParam();
  const std::vector<LayoutFinding> findings = sweep(c.scene);
  if (c.path.empty()) {
    EXPECT_TRUE(findings.empty()) << "findings:" << shown(findings);
    return;
  }
  ASSERT_EQ(findings.size(), 1u) << "findings:" << shown(findings);
  EXPECT_EQ(findings[0].path, c.path);
  EXPECT_NE(findings[0].problem.find(c.problem), std::string::npos) << describe(findings[0]);
}

// A scene whose button opens a window with a backdrop over the whole screen, on a canvas of
// `windowOrder`, beside a menu on a canvas of order 1.
std::string windowScene(int windowOrder) {
  return R"({"objects": [{"name": "Canvas", "canvas": {"sortingOrder": 0},
    "behaviours": [{"class": "LayoutFixtureWindow", "fields": {"panelWindow": "Popup/Window"}}],
    "children": [)" +
         button("BtnOpen", -400, 0, "LayoutFixtureWindow.Btn_Open") + R"(]},
    {"name": "Menu", "canvas": {"sortingOrder": 1}, "children": [)" +
         button("BtnMenu", 400, 250) + R"(]},
    {"name": "Popup", "canvas": {"sortingOrder": )" +
         std::to_string(windowOrder) + R"(}, "children": [
      {"name": "Window", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       "image": {"sprite": "", "color": "#00000080"}, "children": [)" +
         button("BtnClose", 0, 0) + "]}]}]}";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutCheckTest,
    ::testing::Values(
        FaultCase{"CleanScreen",
                  scene(button("BtnA", -300, 0) + "," + button("BtnB", 300, 0) + "," + label("TextShort", "Cats")), "",
                  ""},
        // 590 + 50 = 640 is the right edge; 630 + 50 runs 40 px past it.
        FaultCase{"ButtonOffTheRightEdge", scene(button("BtnFar", 630, 0)), "Canvas/BtnFar",
                  "40 px off the right edge"},
        FaultCase{"ButtonOffTheTopEdge", scene(button("BtnHigh", 0, 330)), "Canvas/BtnHigh", "20 px off the top edge"},
        FaultCase{"ButtonsOverlapping", scene(button("BtnA", 0, 0) + "," + button("BtnB", 60, 0)), "Canvas/BtnA",
                  "overlaps Canvas/BtnB by 40x100 px"},
        // One button wholly under another is no overlap: it is not reachable at all.
        FaultCase{"ButtonHiddenUnderAnother", scene(button("BtnUnder", 0, 0) + "," + button("BtnOver", 0, 0)), "", ""},
        FaultCase{"LabelWrapsOutOfItsBox", scene(label("TextLong", "Decorate the cats")), "Canvas/TextLong",
                  "does not fit its 120x36 px box"},
        // The same label shrinks to fit on one line once it may.
        FaultCase{"BestFitLabelShrinksIntoItsBox",
                  scene(label("TextLong", "Decorate the cats", R"(, "bestFit": true, "minSize": 12)")), "", ""},
        FaultCase{"BestFitFloorTooHigh",
                  scene(label("TextLong", "Decorate the cats", R"(, "bestFit": true, "minSize": 21)")),
                  "Canvas/TextLong", "even at its smallest size 21"},
        FaultCase{"LabelUnderANeighbouringButton", scene(label("TextName", "Cats") + "," + button("BtnNext", 40, -200)),
                  "Canvas/TextName", "lies under Canvas/BtnNext"},
        // The window draws on a canvas below the menu's: the menu's button stays tappable
        // while the gate is up.
        FaultCase{"ButtonReachableOutsideAnOpenWindow", windowScene(0), "Menu/BtnMenu",
                  "stays tappable outside the open window Popup/Window"},
        // The same window above the menu: its backdrop keeps every tap from what lies beneath.
        FaultCase{"WindowAboveTheMenuWithABackdrop", windowScene(5), "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Findings say where and at which shape, in the form the lead greps for.
TEST(LayoutFindingText, NamesSceneObjectShapeAndLanguage) {
  const LayoutFinding f{"TownHall", "OrderBoard/Window/BtnClose", {1024, 768}, "Ko", "38 px off the right edge"};
  EXPECT_EQ(describe(f), "Scenes/TownHall.json OrderBoard/Window/BtnClose at 1024x768 Ko: 38 px off the right edge");
}

}  // namespace
}  // namespace app
