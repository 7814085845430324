/*
 * Checks takeScreenshot by its return code, the PNG it writes and the save it leaves behind. The
 * fixture prepares a temporary folder and options for a 640 x 360 picture; a test adds a script or
 * save folder, takes the shot, then loads the file back and samples one button pixel.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "apps/window/Pixels.h"
#include "apps/window/WindowApp.h"
#include "engine/services/Store.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

class ScreenshotTest : public ::testing::Test {
 protected:
  ScreenshotTest() {
    // The process id keeps test processes running side by side apart. Tests in one process reuse
    // the path, so the destructor has to delete it: a leftover shot.png would break the check that
    // nothing was written.
    folder_ = fs::temp_directory_path() / ("moonpurr-screenshot-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    options.player.resourcesDir = MOONPURR_WINDOW_FIXTURE_DIR;
    options.screenshotFile = (folder_ / "shot.png").string();
    options.width = 640;
    options.height = 360;
  }
  ~ScreenshotTest() override { fs::remove_all(folder_); }

  static std::string script(const char* name) { return std::string(MOONPURR_WINDOW_FIXTURE_DIR) + "/../" + name; }

  // Converts to ARGB8888 because okButton reads raw 32-bit pixels, whatever format the PNG loaded
  // as. Null means the file could not be loaded or converted.
  SurfacePtr picture() {
    IMG_Init(IMG_INIT_PNG);
    SurfacePtr loaded(IMG_Load(options.screenshotFile.c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  // The test scene's OK button at 640 x 360: the canvas halves, so its centre is at
  // (320 - 110 / 2, 180 + (40 - 170) / 2) from the bottom.
  static engine::Color okButton(SDL_Surface* s) {
    const int x = 320 - 55;
    // Surface rows count down from the top, so 115 above the bottom is row 360 - 115 = 245, at
    // column 265. The pitch is in bytes, hence the division by 4.
    const int y = 360 - (180 - 65);
    return unpackColor(static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
  }

  fs::path folder_;
  WindowOptions options;
};

TEST_F(ScreenshotTest, AfterAScriptTheWindowsPictureIsWrittenAtItsSize) {
  options.playScript = script("title.play");
  ASSERT_EQ(takeScreenshot(options), 0);
  const SurfacePtr s = picture();
  ASSERT_TRUE(s) << IMG_GetError();
  EXPECT_EQ(s->w, 640);
  EXPECT_EQ(s->h, 360);
  const engine::Color ok = okButton(s.get());
  EXPECT_TRUE(ok.g > ok.r + 0.1f && ok.g > ok.b + 0.1f) << "the OK button's green, scaled with the window";
}

TEST_F(ScreenshotTest, WithoutAScriptTheGameRunsToItsTitleFirst) {
  ASSERT_EQ(takeScreenshot(options), 0);
  const SurfacePtr s = picture();
  ASSERT_TRUE(s);
  const engine::Color ok = okButton(s.get());
  EXPECT_TRUE(ok.g > ok.r + 0.1f) << "the first scene is drawn";
}

// --save-dir means the save there in every mode: a picture taken after a script leaves the
// script's game in that folder, as --play alone would.
TEST_F(ScreenshotTest, AfterAScriptTheSaveFolderHoldsTheScriptsGame) {
  const fs::path scriptFile = folder_ / "keep.play";
  // The temporary stream closes at the end of this statement, so the script is complete before
  // takeScreenshot reads it.
  std::ofstream(scriptFile) << "start\nstore int saveShotTaken 7\nframes 1\n";
  options.playScript = scriptFile.string();
  options.player.saveDir = (folder_ / "save").string();
  ASSERT_EQ(takeScreenshot(options), 0);
  const std::unique_ptr<engine::Store> saved = openSavedGame(options.player.saveDir);
  EXPECT_EQ(saved->getInt("saveShotTaken"), 7);
}

TEST_F(ScreenshotTest, AFailedCheckStillDrawsButFails) {
  options.playScript = script("wrong.play");
  EXPECT_EQ(takeScreenshot(options), 1);
  // A failed check and an unreadable script both return 1; only the picture's presence tells them
  // apart.
  EXPECT_TRUE(fs::exists(options.screenshotFile));
}

TEST_F(ScreenshotTest, AScriptThatCannotBeReadWritesNothing) {
  options.playScript = script("no-such.play");
  EXPECT_EQ(takeScreenshot(options), 1);
  EXPECT_FALSE(fs::exists(options.screenshotFile));
}

}  // namespace
}  // namespace app
