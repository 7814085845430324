/*
 * Runs ArtTextures against a software renderer and a temporary resource folder, reading results
 * back through texture sizes, the opaque flag and the cache count. The tests play frames by
 * calling endFrame between requests, since the choice between exact and rounded sizes depends on
 * which frame a size was last asked in. The rounding function is also tested by itself, without
 * the fixture.
 */
#include "apps/window/ArtTextures.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/services/FileResources.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Pictures for a software renderer: the test scene's manifest, and a folder where a real image
// can ship.
class ArtTexturesTest : public ::testing::Test {
 protected:
  ArtTexturesTest() {
    TTF_Init();
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("moonpurr-art-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "UI");
    // The renderer draws into this surface, so no window is needed; the surface has to outlive the
    // renderer.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~ArtTexturesTest() override {
    // Goes first because its destructor destroys textures of renderer_, and because it holds a
    // plain pointer to resources_.
    art_.reset();
    resources_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    fs::remove_all(folder_);
    TTF_Quit();
  }

  // Built on first use, so a test can put files in folder_ before the resources are opened.
  // ArtTextures keeps references to manifest_ and fonts_, which is why the manifest is parsed into
  // the member rather than a local.
  ArtTextures& art() {
    if (!art_) {
      resources_ = std::make_unique<engine::FileResources>(folder_);
      manifest_ = engine::ArtManifest::parse(R"({"images": [{"path": "UI/btn_*", "shape": "pill", "fill": "#8AAE5E"},
                                                    {"path": "World/Wall", "shape": "rect", "fill": "#FBEBD3"}]})",
                                             "manifest.json");
      art_ = std::make_unique<ArtTextures>(renderer_, resources_.get(), manifest_, fonts_);
    }
    return *art_;
  }
  static SDL_Point sizeOf(SDL_Texture* t) {
    SDL_Point p{0, 0};
    SDL_QueryTexture(t, nullptr, nullptr, &p.x, &p.y);
    return p;
  }

  fs::path folder_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Fonts fonts_{nullptr};
  std::unique_ptr<engine::FileResources> resources_;
  engine::ArtManifest manifest_;
  std::unique_ptr<ArtTextures> art_;
};

TEST_F(ArtTexturesTest, AStillPictureIsPaintedAtExactlyItsDrawnSize) {
  // A path not seen before is painted at its exact size even in its first frame; 200.4 rounds to
  // 200, so the later request for 200.0 has the same key.
  const ArtTexture first = art().texture("UI/btn_Ok", 200.4f, 70.0f);
  ASSERT_TRUE(first.texture);
  EXPECT_EQ(sizeOf(first.texture).x, 200);
  EXPECT_EQ(sizeOf(first.texture).y, 70);
  EXPECT_FALSE(first.opaque) << "a pill's corners let the panel show";
  art().endFrame();
  EXPECT_EQ(art().texture("UI/btn_Ok", 200.0f, 70.0f).texture, first.texture) << "painted once, reused";
  EXPECT_TRUE(art().texture("World/Wall", 300.0f, 100.0f).opaque);
}

TEST_F(ArtTexturesTest, AGrowingPopupReusesAFewRoundedSizes) {
  // Uses up the path's first showing, which would otherwise be painted exactly in the middle of
  // the growth.
  art().texture("UI/btn_Ok", 10.0f, 4.0f);
  art().endFrame();
  // Thirty frames of growth from 10 to 300 pixels wide.
  for (int frame = 1; frame <= 30; ++frame) {
    const float w = 10.0f * static_cast<float>(frame);
    const ArtTexture t = art().texture("UI/btn_Ok", w, w * 0.35f);
    ASSERT_TRUE(t.texture);
    EXPECT_GE(sizeOf(t.texture).x, static_cast<int>(w)) << "rounded up, so it is only ever scaled down";
    // A step is a factor of about 1.189; the extra 1 allows for rounding up to a whole pixel.
    EXPECT_LE(sizeOf(t.texture).x, static_cast<int>(w * 1.19f) + 1);
    art().endFrame();
  }
  // Neighbouring widths share paintings: 220 to 250 all use the one 256 wide, and 260 to 300 the
  // one 305 wide.
  EXPECT_LE(art().cachedTextures(), 16u);
  // Once it stops growing it gets its exact size on the next frame.
  art().texture("UI/btn_Ok", 300.0f, 105.0f);
  art().endFrame();
  // The loop's last frame asked for 300 x 105 too, so the request after it already counted as
  // steady and painted this size; here it comes from the cache.
  EXPECT_EQ(sizeOf(art().texture("UI/btn_Ok", 300.0f, 105.0f).texture).x, 300);
}

TEST_F(ArtTexturesTest, AShippedImageWinsOverItsStandIn) {
  // A 3 x 2 opaque red picture, written with SDL itself.
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(red, nullptr, 0xFFFF0000u);
  ASSERT_EQ(SDL_SaveBMP(red, (folder_ / "UI" / "btn_Ok.bmp").string().c_str()), 0);
  SDL_FreeSurface(red);
  // A file that is not a picture falls back to the stand-in, said once.
  std::ofstream(folder_ / "UI" / "btn_Broken.png") << "not a picture";
  // Asked in another letter case and without the extension, so the lookup has to bridge both to
  // reach btn_Ok.bmp.
  const ArtTexture shipped = art().texture("ui/BTN_OK", 200.0f, 70.0f);
  EXPECT_EQ(sizeOf(shipped.texture).x, 3) << "the file, whatever size it is drawn at";
  EXPECT_TRUE(shipped.opaque);
  const ArtTexture broken = art().texture("UI/btn_Broken", 50.0f, 20.0f);
  ASSERT_TRUE(broken.texture);
  // The unreadable file still matches the manifest's UI/btn_* entry, and as a new picture it gets
  // its exact size.
  EXPECT_EQ(sizeOf(broken.texture).x, 50);
}

TEST(StandInPaintSizeTest, RoundsUpInSmallSteps) {
  EXPECT_EQ(standInPaintSize(0.0f), 1);
  EXPECT_EQ(standInPaintSize(11.2f), 12);
  EXPECT_EQ(standInPaintSize(16.0f), 16);
  // Lies exactly on the fourth step above 16, where float error could tip it into the next one.
  EXPECT_EQ(standInPaintSize(32.0f), 32);
  // Stops at 3000 because the next step up, 3444, is still under the 4096 cap; near the cap the
  // lower bound would no longer hold.
  for (float v = 17.0f; v < 3000.0f; v *= 1.013f) {
    const int s = standInPaintSize(v);
    EXPECT_GE(static_cast<float>(s), v);
    EXPECT_LE(static_cast<float>(s), v * 1.19f + 1.0f);
  }
  EXPECT_EQ(standInPaintSize(100000.0f), 4096) << "a typo in a scale cannot ask for a poster";
}

}  // namespace
}  // namespace app
