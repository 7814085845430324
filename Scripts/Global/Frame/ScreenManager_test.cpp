// The UI scaling rule: the wrong match factor crops the sides or the top of every window.

#include "Scripts/Global/Frame/ScreenManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Widgets.h"
#include "tests/support/FrameTestWorld.h"

namespace {

struct ScreenCase {
  const char* name;
  engine::ScreenSize screen;
  float match;
};

class ScreenManagerMatch : public ::testing::TestWithParam<ScreenCase> {};

// The manager sits below the canvas it fits, as it does on a window's own canvas in a prefab.
TEST_P(ScreenManagerMatch, FitsItsOwnCanvasToTheScreen) {
  FrameTestWorld game;
  game.device.setScreenSize(GetParam().screen);
  game.scenes["Room"] = [](engine::World& w) {
    engine::GameObject& canvas = w.createObject("Canvas");
    canvas.addComponent<engine::Canvas>().matchWidthOrHeight = 0.5f;
    w.createObject("Inner", &canvas).addComponent<engine::Canvas>();
    w.createObject("Fitter", w.findPath("Canvas/Inner")).addComponent<ScreenManager>();
  };
  game.open("Room");
  const auto* root = game.world->findPath("Canvas")->getComponent<engine::Canvas>();
  EXPECT_EQ(root->matchWidthOrHeight, GetParam().match);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenManagerMatch,
                         ::testing::Values(ScreenCase{"ThreeByTwoScalesByHeight", {1440, 960}, 1.0f},
                                           ScreenCase{"FourByThreeScalesByWidth", {1024, 768}, 0.0f},
                                           ScreenCase{"JustUnderThreeByTwo", {1499, 1000}, 0.0f},
                                           ScreenCase{"WidePhoneScalesByHeight", {2400, 1080}, 1.0f},
                                           ScreenCase{"UprightPhoneScalesByWidth", {1080, 1920}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
