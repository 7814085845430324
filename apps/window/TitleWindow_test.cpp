// The game's own title in the window: drawn by the software renderer with no display, checked by
// what a player would see, and started by a mouse click through SDL's event queue, the window's
// input bridge and the engine's pointer router.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "apps/driver/Script.h"
#include "apps/driver/ScriptPlayer.h"
#include "apps/driver/Targets.h"
#include "apps/window/Fonts.h"
#include "apps/window/GameWindow.h"
#include "apps/window/Pixels.h"
#include "apps/window/Renderer.h"
#include "engine/core/Registry.h"
#include "engine/services/ArtManifest.h"
#include "engine/services/FileResources.h"
#include "engine/ui/UiLayout.h"

namespace app {
namespace {

class TitleWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

  void SetUp() override {
    if (!video_.ok()) GTEST_SKIP() << "SDL's dummy video driver is not available: " << SDL_GetError();
    std::string whyNot;
    window_ = GameWindow::open("title test", 1280, 720, whyNot);
    ASSERT_TRUE(window_) << whyNot;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A Korean player's first start, up to the title over the room.
    driver::PlayOptions options;
    options.resourcesDir = MOONPURR_RESOURCES_DIR;
    player_ = std::make_unique<driver::ScriptPlayer>(options, log_);
    const auto script = driver::parseScript("language ko\nstart\nwait 7\nexpect scene WitchRoom\n", "title");
    ASSERT_TRUE(player_->play(script.commands).ok()) << log_.str();
  }

  engine::World& world() { return player_->runtime().world(); }
  engine::GameObject& target(const char* name) {
    driver::Resolution r = driver::resolveTarget(world(), name);
    if (!r.object) throw std::runtime_error(r.problem);
    return *r.object;
  }

  // Draws the world into memory and counts the pixels of a rectangle that are not `background`.
  int inkIn(const engine::Rect& r, engine::Color background) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      engine::FileResources resources(MOONPURR_RESOURCES_DIR);
      const engine::ArtManifest manifest = engine::ArtManifest::load(resources);
      Fonts fonts(&resources);
      Renderer draw(renderer, &resources, manifest, fonts);
      draw.draw(world());
      SDL_RenderPresent(renderer);
    }
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + (719 - y) * (surface->pitch / 4);
        const engine::Color c = unpackColor(row[x] | 0xFF000000u);
        const float d = std::fabs(c.r - background.r) + std::fabs(c.g - background.g) + std::fabs(c.b - background.b);
        ink += d > 0.1f ? 1 : 0;
      }
    }
    lastCorner_ = unpackColor(*static_cast<const std::uint32_t*>(surface->pixels) | 0xFF000000u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return ink;
  }

  std::ostringstream log_;
  SdlVideo video_;
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<driver::ScriptPlayer> player_;
  engine::Color lastCorner_;
};

TEST_F(TitleWindowTest, TheTitleDrawsItsKoreanHintAndTheStartTakesAClickFromTheMouse) {
  const engine::Rect hint = engine::screenRect(target("TitleManager.textTitle"), {1280, 720});
  // Learn the background from the screen's corner, then look inside the hint's rectangle.
  inkIn({0, 0, 1, 1}, {});
  const engine::Color background = lastCorner_;
  EXPECT_GT(inkIn(hint, background), 200) << "the Korean hint drew no glyphs";

  engine::GameObject& start = target("TitleManager.Btn_StartGame");
  const engine::Rect button = engine::screenRect(start, {1280, 720});
  ASSERT_GT(button.width * button.height, 0.0f);

  const engine::ClassInfo* title = engine::Registry::global().find("TitleManager");
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->staticValue("boolTitleMode")->read(), "true");

  // SDL's window coordinates run downwards.
  const int x = static_cast<int>(button.x + button.width / 2);
  const int y = 720 - static_cast<int>(button.y + button.height / 2);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = SDL_GetWindowID(window_->window());
    SDL_PushEvent(&e);
    world().input().beginFrame();
    ASSERT_TRUE(window_->pollEvents(world().input()));
    world().frame(engine::kFrameAt60);
  }
  EXPECT_EQ(title->staticValue("boolTitleMode")->read(), "false");
  EXPECT_FALSE(target("TitleManager.panelTitle").activeInHierarchy());
}

}  // namespace
}  // namespace app
