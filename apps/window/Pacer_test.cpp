/*
 * Checks how long the window sleeps between frames, when it may rest, and the two signals about
 * the scene that bear on it: clips still playing and the signature of what is drawn. The sleep
 * rules are a table of single calls; the countdown test feeds each sleep back to a world as its
 * next frame, so game time passes without real waiting. The last two tests use a window fixture to
 * look at the renderer's signature and its texture cache.
 */
#include "apps/window/Pacer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "tests/support/WindowFixture.h"

namespace app {
namespace {

using engine::Ticks;
using engine::ticksFromSeconds;

constexpr Ticks ms(double m) { return ticksFromSeconds(m / 1000.0); }

struct PaceCase {
  const char* what;
  int refresh;
  Ticks spent;
  bool busy;
  // -1 means nothing waits, while 0 means a wait is due now.
  Ticks untilWake;
  Ticks sleep;
};

class PacerTable : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PacerTable, SleepsTheRestOfTheFrame) {
  const PaceCase& c = GetParam();
  EXPECT_EQ(Pacer(c.refresh).sleepAfter(c.spent, c.busy, c.untilWake), c.sleep) << c.what;
}

// A still frame lasts as long as the next wait, held between the display's frame and the 125 ms
// idle frame, less the time already spent. A wait in 50 ms gives 50 - 1 = 49 ms; one in 2 s is cut
// to 125 - 1 = 124 ms. A busy frame that took 40 ms has nothing left to sleep, and a negative time
// spent counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Frames, PacerTable,
    ::testing::Values(
        // A driver that claims vsync and returns at once: the window still keeps to 60 a second.
        PaceCase{"busy, unknown refresh, frame took 2 ms", 0, ms(2), true, -1, engine::kFrameAt60 - ms(2)},
        PaceCase{"busy, 120 Hz display", 120, ms(2), true, -1, engine::kTicksPerSecond / 120 - ms(2)},
        PaceCase{"busy, vsync honoured: the present already waited", 60, engine::kFrameAt60, true, -1, 0},
        PaceCase{"busy, a slow frame is not made slower", 60, ms(40), true, -1, 0},
        PaceCase{"busy, a clock that went backwards", 60, -ms(5), true, -1, engine::kFrameAt60},
        PaceCase{"busy, a wait due now changes nothing", 60, ms(2), true, 0, engine::kFrameAt60 - ms(2)},
        PaceCase{"still, nothing waits", 60, ms(1), false, -1, ticksFromSeconds(1.0 / Pacer::kIdleRate) - ms(1)},
        PaceCase{"still, a countdown due in 50 ms wakes for it", 60, ms(1), false, ms(50), ms(49)},
        PaceCase{"still, a wait due in 2 s: one idle frame at a time", 60, ms(1), false, ticksFromSeconds(2),
                 ticksFromSeconds(1.0 / Pacer::kIdleRate) - ms(1)},
        PaceCase{"still, a wait due now: not sooner than the display", 60, ms(1), false, 0,
                 engine::kFrameAt60 - ms(1)}));

TEST(PacerTest, AnIdleFrameStaysUnderTheWorldsCapOnAFrame) {
  const Pacer pacer(60);
  EXPECT_LT(pacer.idleFrame(), engine::kMaxFrameDelta) << "a longer one would lose game time";
  EXPECT_GE(pacer.idleFrame(), pacer.busyFrame());
  // At 1 Hz the display's frame is a full second, longer than the 125 ms idle frame, so the idle
  // frame is raised to match it.
  EXPECT_GE(Pacer(1).idleFrame(), Pacer(1).busyFrame()) << "a 1 Hz display is never outpaced";
}

TEST(PacerTest, RestsOnlyOnceTheScreenHasStoodStill) {
  Pacer pacer(60);
  EXPECT_FALSE(pacer.settled()) << "a window that has drawn nothing yet";
  Ticks still = 0;
  // A cat slowing down: the screen changes every third frame, never long enough to rest.
  for (int i = 0; i < 120; ++i) {
    // At most two unchanged frames add up before the next change sets the count back to zero.
    pacer.noteFrame(i % 3 == 0, engine::kFrameAt60);
    EXPECT_FALSE(pacer.settled()) << "frame " << i;
  }
  while (!pacer.settled()) {
    pacer.noteFrame(false, engine::kFrameAt60);
    still += engine::kFrameAt60;
  }
  // The loop above ended on frames 118 and 119, both unchanged, so two frames were already
  // counted. Half a second is 30 frames at 60 a second, which leaves 28 to add here.
  EXPECT_EQ(still, Pacer::kSettleTime - 2 * engine::kFrameAt60) << "half a second after the last change";
  pacer.noteFrame(true, engine::kFrameAt60);
  EXPECT_FALSE(pacer.settled()) << "a tap wakes it at once";
}

class Countdown : public engine::Behaviour {
 public:
  std::vector<Ticks> woke;
  engine::Sequence tick(int times, double every) {
    for (int i = 0; i < times; ++i) {
      co_await engine::seconds(every);
      // Records the game time at which each wait really ended, for comparison with the exact
      // second.
      woke.push_back(world().timeTicks());
    }
  }
};

// The window's loop over a still scene with a countdown, frames as long as the pacer lets them
// be: each second of the countdown ends on time, and the window draws far fewer frames.
TEST(PacerTest, CountdownsKeepTheirTimeAtTheIdleRate) {
  engine::World world;
  Countdown& countdown = world.createObject("Clock").addComponent<Countdown>();
  world.frame(engine::kFrameAt60);
  countdown.startSequence(countdown.tick(5, 1.0));
  // Read before any further frame runs, so it is the moment the first one-second wait counts from.
  const Ticks begun = world.timeTicks();
  const Pacer pacer(60);
  int frames = 0;
  // The frame limit makes a countdown that never finishes fail the size check below instead of
  // hanging the test.
  while (countdown.woke.size() < 5 && frames < 1000) {
    // With nothing spent, the sleep is the whole frame and can be passed straight on as the
    // world's next step.
    const Ticks sleep = pacer.sleepAfter(0, world.wantsFrames(), world.untilFrameWanted());
    world.frame(sleep);
    ++frames;
  }
  ASSERT_EQ(countdown.woke.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(countdown.woke[i], begun + ticksFromSeconds(static_cast<double>(i + 1))) << "second " << i + 1;
  }
  // Eight idle frames a second make about 40 over five seconds; the bound of 60 leaves some room,
  // and the full rate would need 300.
  EXPECT_LT(frames, 5 * 12) << "a still countdown needs no 60 frames a second";
}

TEST(PacerTest, OnlyAClipPlayingOnceKeepsTheWindowBusy) {
  engine::World world;
  auto& curtain = world.createObject("Curtain").addComponent<engine::Animator>();
  curtain.clipLength = 0.5f;
  auto& purr = world.createObject("Cat").addComponent<engine::Animator>();
  purr.loop = true;
  // Longer than the time this test lets pass, so only the loop flag keeps this clip from counting
  // as playing.
  purr.clipLength = 1.0f;
  world.frame(engine::kFrameAt60);
  EXPECT_TRUE(clipsPlaying(world)) << "the curtain is opening";
  // Two steps instead of one of 0.5 s, which would go over the world's cap on a frame and lose
  // game time.
  world.frame(ticksFromSeconds(0.25));
  world.frame(ticksFromSeconds(0.25));
  EXPECT_FALSE(clipsPlaying(world)) << "the curtain is open; the cat's purr loops forever";
  curtain.gameObject().setActive(false);
  curtain.gameObject().setActive(true);
  EXPECT_TRUE(clipsPlaying(world)) << "shown again, the clip starts over";
}

// What the window compares before drawing: a still scene looks the same frame after frame; a
// changed label, tint or position does not.
TEST(PacerTest, TheDrawnFingerprintChangesOnlyWithWhatIsSeen) {
  WindowFixture window({1280.0f, 720.0f}, "Busy");
  Renderer& draw = window.renderer();
  const std::uint64_t still = draw.signature(window.world());
  window.world().frame(engine::kFrameAt60);
  EXPECT_EQ(draw.signature(window.world()), still);
  window.render();
  EXPECT_EQ(draw.signature(window.world()), still) << "drawing changes nothing of what is drawn";

  auto* label = window.object("Popup/Toast/Label").getComponent<engine::Text>();
  label->text += "!";
  // A fresh baseline: against the first signature, the fade below would pass on the changed text
  // alone.
  const std::uint64_t newText = draw.signature(window.world());
  EXPECT_NE(newText, still) << "a countdown's new digit";
  label->color.a = 0.5f;
  EXPECT_NE(draw.signature(window.world()), newText) << "a fading label";
  window.object("Popup/Toast").setActive(false);
  EXPECT_NE(draw.signature(window.world()), newText) << "a window closing";
}

// Behind the curtain every picture of the scene is painted: its first frame paints none.
TEST(PacerTest, APrepaintedSceneDrawsItsFirstFrameWithoutPainting) {
  WindowFixture window({1280.0f, 720.0f}, "Busy");
  // Hidden before the prepaint, so the last check holds only if prepaint also covers objects that
  // are not shown yet.
  window.object("Popup/Toast").setActive(false);
  Renderer& draw = window.renderer();
  draw.prepaint(window.world());
  // The number of cached textures stands in for painting: if it does not grow while rendering, no
  // new picture was added.
  const std::size_t painted = draw.art().cachedTextures();
  window.render();
  EXPECT_EQ(draw.art().cachedTextures(), painted);
  window.object("Popup/Toast").setActive(true);
  window.render();
  EXPECT_EQ(draw.art().cachedTextures(), painted) << "a window opened later was painted as well";
}

}  // namespace
}  // namespace app
