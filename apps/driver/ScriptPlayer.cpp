/*
 * Runs a parsed script command by command against a game on scripted test services, and counts the
 * checks that pass and fail. play() hands each command to run(), which finds its form in the
 * command table and calls that form's member function. These functions set up a service, feed
 * input and step frames, or compare the game's state through check(). A failed check or a target
 * that a finger cannot reach is counted and the script goes on, while an exception ends it. The
 * sound and page checks keep marks into growing logs, so each looks only at what came after the
 * one before.
 */
#include "apps/driver/ScriptPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "apps/driver/Readout.h"
#include "apps/driver/Targets.h"
#include "engine/core/Registry.h"
#include "engine/services/LocalTime.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace driver {

// A command that cannot run stops the script; its message says why.
class ScriptPlayer::CannotRun : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace {

// std::from_chars takes a leading minus but no plus, so the plus is stepped over first: "+3600"
// gives 3600 and "-60" gives -60. Text that does not start with a number leaves v at 0, and no
// error is raised.
double number(const Token& t) {
  double v = 0;
  const char* b = t.text.data();
  const char* e = b + t.text.size();
  if (b != e && *b == '+') ++b;
  std::from_chars(b, e, v);
  return v;
}

// Line breaks and quote marks are escaped so that a value spanning several lines still takes one
// line in a report.
std::string quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"') {
      out += "\\\"";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Six significant digits hide the noise of a float widened to double: 0.1f shows as 0.1. Large
// values lose digits, so 1234567 shows as 1.23457e+06.
std::string formatReal(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// The type is part of the text because a key check also depends on it: an int 2 and a real 2 must
// look different in a failure report. The empty variant falls through to "missing".
std::string formatValue(const engine::StoreValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i) + " (int)";
  if (const auto* f = std::get_if<float>(&v)) return formatReal(*f) + " (real)";
  if (const auto* s = std::get_if<std::string>(&v)) return quote(*s) + " (str)";
  return "missing";
}

// Rounds to the nearest step, halves away from zero: 0.5 gives 127.5 and so 128. Nothing is
// clamped, so a component above 1 comes out above 255.
int toByte(float c) { return static_cast<int>(std::lround(c * 255.0f)); }

// Climbs the parent chain from o. An object counts as its own ancestor, and a null o gives false.
bool isAncestorOrSelf(const engine::GameObject& ancestor, const engine::GameObject* o) {
  for (; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

}  // namespace

// The services belong to runtime_, and the store pointer and the references point into it. Members
// are initialised in the order the header declares them, so runtime_ has to stay declared ahead of
// them.
ScriptPlayer::ScriptPlayer(const PlayOptions& options, std::ostream& out)
    : out_(out),
      options_(options),
      runtime_(std::make_unique<app::GameRuntime>(app::GameServices::make(options, app::ServiceKind::Scripted))),
      store_(&runtime_->services().store()),
      clock_(runtime_->services().virtualClock()),
      random_(runtime_->services().seededRandom()),
      audio_(runtime_->services().recordingAudio()),
      device_(runtime_->services().testDevice()),
      ads_(runtime_->services().scriptedAds()) {}

ScriptPlayer::~ScriptPlayer() = default;

// CannotRun derives from std::runtime_error, so its handler must come first, or a script's mistake
// would be reported as a failure of the game. The counts live in the player, so a second call adds
// to those of the first.
PlayResult ScriptPlayer::play(const std::vector<Command>& script) {
  for (const Command& c : script) {
    try {
      run(c);
    } catch (const CannotRun& e) {
      out_ << c.where() << ": cannot run: " << e.what() << "\n  " << c.source << "\n";
      result_.stopped = true;
      break;
    } catch (const std::exception& e) {
      out_ << c.where() << ": the game failed: " << e.what() << "\n  " << c.source << "\n";
      result_.stopped = true;
      break;
    }
  }
  return result_;
}

// A passing check prints nothing and is only counted. The caller builds both texts in either case.
void ScriptPlayer::check(const Command& c, bool ok, const std::string& expected, const std::string& actual) {
  if (ok) {
    ++result_.passed;
    return;
  }
  ++result_.failed;
  out_ << c.where() << ": FAILED " << c.source << "\n  expected: " << expected << "\n  actual:   " << actual << "\n";
}

// For failures with a reason but no pair of values to compare. It does not throw, so a caller that
// must not go on has to return by itself.
void ScriptPlayer::fail(const Command& c, const std::string& why) {
  ++result_.failed;
  out_ << c.where() << ": FAILED " << c.source << "\n  " << why << "\n";
}

// Also called just for its throw, by commands that need a started game but not the world itself.
engine::World& ScriptPlayer::world(const Command&) {
  if (!runtime_->running()) throw CannotRun("the game has not started (use 'start')");
  return runtime_->world();
}

// A name that resolves to nothing stops the script instead of failing a check, so a misspelt
// target cannot make a check for "hidden" pass.
engine::GameObject& ScriptPlayer::target(const Command& c, const std::string& text) {
  Resolution r = resolveTarget(world(c), text);
  if (!r.object) throw CannotRun(r.problem);
  return *r.object;
}

// The world's input holds its own copy of the screen size and the mobile flag, so each change to
// the device has to be carried over. Before the start there is no world to update; launch() calls
// this again and so delivers settings made earlier.
void ScriptPlayer::syncDevice() {
  if (!runtime_->running()) return;
  auto& input = runtime_->world().input();
  const engine::ScreenSize s = device_.screenSize();
  input.setScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
  input.setMobile(device_.isMobile());
}

// The clock moves first, so the game reads the new time during its frame, and both advance by the
// same step. beginFrame() follows the world's frame so that input given since the previous frame
// is still there when the world handles it. The caller must make sure that the game is running.
void ScriptPlayer::frame() {
  engine::World& w = runtime_->world();
  clock_.advance(engine::kFrameAt60);
  w.frame(engine::kFrameAt60);
  w.input().beginFrame();
}

// The running test is repeated before each frame, since a frame may end the game and frame() needs
// a world.
void ScriptPlayer::frames(int count) {
  for (int i = 0; i < count && runtime_->running(); ++i) frame();
}

// The table holds a pointer to a member function for each form, so a new command needs a table
// entry and a function but no branch here.
void ScriptPlayer::run(const Command& c) {
  // The parser has matched the line already; matching again keeps a command built some other way
  // from reading arguments it does not have.
  const CommandMatch match = matchCommand(c);
  if (!match.command) throw CannotRun(match.problem);
  (this->*match.command->run)(c);
}

// --- setting up --------------------------------------------------------------------------

void ScriptPlayer::runLanguage(const Command& c) { device_.setLanguage(c.args[0].text); }

void ScriptPlayer::runMobile(const Command& c) {
  device_.setMobile(c.args[0].text == "on");
  syncDevice();
}

// The text is split at the "x": "800x600" gives 800 from the part before it and 600 from the part
// after.
void ScriptPlayer::runScreen(const Command& c) {
  const std::string& size = c.args[0].text;
  const auto x = size.find('x');
  device_.setScreenSize({std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1))});
  syncDevice();
}

// The script's date and time are two words, so they are joined again with one space before
// parsing. A stamp that the parser rejects stops the script and leaves the clock as it was.
void ScriptPlayer::runClockSet(const Command& c) {
  const std::string stamp = c.args[0].text + " " + c.args[1].text;
  auto t = engine::parseStamp(stamp);
  if (!t) throw CannotRun("'" + stamp + "' is not a date and time");
  clock_.set(*t);
}

void ScriptPlayer::runClockJump(const Command& c) { clock_.jump(static_cast<std::int64_t>(number(c.args[0]))); }

// random_ refers to the runtime's own source, so the assignment reseeds it in place and the game
// draws from the new seed. The seed passes through a double, which holds whole numbers exactly up
// to 2^53.
void ScriptPlayer::runSeed(const Command& c) {
  random_ = engine::SeededRandom(static_cast<std::uint64_t>(number(c.args[0])));
}

// The values are forced in the order they are written, so "random 1 2 3" makes three calls, with
// 1, 2 and 3.
void ScriptPlayer::runRandom(const Command& c) {
  for (const Token& t : c.args) random_.force(static_cast<int>(number(t)));
}

void ScriptPlayer::runStoreInt(const Command& c) {
  store_->setInt(c.args[1].text, static_cast<std::int32_t>(number(c.args[2])));
}

// The arguments start after the verb and include the form's fixed words: in "store real saveA 2",
// argument 0 is "real", 1 is the key and 2 the value. The value is stored as a real even when
// written as a whole number.
void ScriptPlayer::runStoreReal(const Command& c) {
  store_->setFloat(c.args[1].text, static_cast<float>(number(c.args[2])));
}

void ScriptPlayer::runStoreString(const Command& c) { store_->setString(c.args[1].text, c.args[2].text); }

void ScriptPlayer::runStoreDelete(const Command& c) { store_->deleteKey(c.args[1].text); }

void ScriptPlayer::runStoreClear(const Command&) { store_->deleteAll(); }

void ScriptPlayer::runAdFill(const Command& c) {
  ads_.queueLoad(c.args[1].text == "on" ? engine::ScriptedAds::LoadOutcome::Fill
                                        : engine::ScriptedAds::LoadOutcome::NoFill);
}

void ScriptPlayer::runDev(const Command& c) { runtime_->services().setDeveloper(c.args[0].text == "on"); }

// The first three words decide how the next show goes. The last branch takes the remaining word
// and acts at once on ads that are already loaded.
void ScriptPlayer::runAdNext(const Command& c) {
  using Ending = engine::ScriptedAds::Ending;
  const std::string& how = c.args[1].text;
  if (how == "reward") {
    ads_.endNextShow(Ending::WatchToEnd);
  } else if (how == "close") {
    ads_.endNextShow(Ending::CloseEarly);
  } else if (how == "fail") {
    ads_.failNextShow();
  } else {
    ads_.expireLoadedAds();
  }
}

void ScriptPlayer::runStart(const Command&) {
  if (runtime_->running()) throw CannotRun("the game is already running (use 'restart')");
  launch();
}

// Unlike start, this does not ask whether the game is running, so it also works as a first launch.
void ScriptPlayer::runRestart(const Command&) { launch(); }

// The store is flushed before the launch so that values still pending are written before the new
// run begins. The device is synced last because that needs the new world.
void ScriptPlayer::launch() {
  store_->flush();
  runtime_->launch();
  syncDevice();
}

// --- playing -----------------------------------------------------------------------------

void ScriptPlayer::runWait(const Command& c) {
  // Called for its throw: without a running game frames() would do nothing and the wait would seem
  // to succeed.
  world(c);
  // Seconds become the nearest whole number of frames at 60 a second: 0.5 gives 30, while 0.005
  // gives 0.3 and so no frame at all.
  frames(static_cast<int>(std::llround(number(c.args[0]) * 60.0)));
}

void ScriptPlayer::runFrames(const Command& c) {
  world(c);
  frames(static_cast<int>(number(c.args[0])));
}

// Looks at the target before the first frame and again after each one, so a limit of 2 s means up
// to 120 frames and 121 looks. The target is resolved anew each time, and one that does not
// resolve counts as hidden, so a script can wait for an object that is yet to be created. Success
// returns silently and adds nothing to the passed count.
void ScriptPlayer::runUntil(const Command& c) {
  const auto& a = c.args;
  world(c);
  const bool wantVisible = a[1].text == "visible";
  const int limit = static_cast<int>(std::llround(number(a[3]) * 60.0));
  for (int i = 0; i <= limit; ++i) {
    Resolution r = resolveTarget(runtime_->world(), a[0].text);
    const bool visible = r.object && r.object->activeInHierarchy();
    if (visible == wantVisible) return;
    // No frame follows the last look, so the game never runs past the limit.
    if (i < limit) frame();
  }
  fail(c, a[0].text + " was not " + a[1].text + " within " + a[3].text + " s");
}

void ScriptPlayer::runTap(const Command& c) { tap(c, target(c, c.args[0].text)); }

// Runs the button's click without pointer input. It skips reachable(), so a covered or hidden
// button is not refused here, and it steps no frame, so whatever the click leaves for a later
// frame waits for the next command that steps one.
void ScriptPlayer::runTapHandlers(const Command& c) {
  engine::GameObject& o = target(c, c.args[0].text);
  auto* button = o.getComponent<engine::Button>();
  if (!button) throw CannotRun(o.path() + " is not a button");
  engine::runClick(*button);
}

void ScriptPlayer::runPress(const Command& c) { press(c, target(c, c.args[0].text)); }

void ScriptPlayer::runRelease(const Command& c) { release(c, target(c, c.args[0].text)); }

void ScriptPlayer::runDrag(const Command& c) {
  engine::GameObject& o = target(c, c.args[0].text);
  engine::Vec2 from;
  if (!reachable(c, o, from)) return;
  // The drop point is worked out before the finger goes down, so a camera or object that moves
  // during the drag does not shift the aim.
  const engine::Vec2 to = dropPoint(c, o, static_cast<float>(number(c.args[1])), static_cast<float>(number(c.args[2])));
  engine::World& w = world(c);
  w.input().pointerDown(from);
  frame();
  constexpr int kSteps = 10;
  // Ten even moves, one a frame: from x 100 to x 300, the third lies at 160. With the frames for
  // down and up, a drag takes 12 frames.
  for (int i = 1; i <= kSteps; ++i) {
    const float f = static_cast<float>(i) / kSteps;
    w.input().pointerMoveTo({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    frame();
  }
  w.input().pointerUp(to);
  frame();
}

// The swipe and the pinch move in even steps, one a frame, as a steady finger reports its way.
constexpr int kGestureSteps = 10;

// On a screen of 800 by 600, the offset (-100, 50) gives the point (300, 350).
engine::Vec2 ScriptPlayer::fromScreenCentre(const Command& c, float x, float y) {
  const engine::Vec2 size = world(c).input().screenSize();
  return {size.x / 2 + x, size.y / 2 + y};
}

// The first two numbers place the start and the last two are the distance travelled, not the end
// point. The swipe begins at a place on the screen and not at a target, so no reachability test is
// made. It takes 12 frames: one down, ten moves, one up.
void ScriptPlayer::runSwipe(const Command& c) {
  const engine::Vec2 from =
      fromScreenCentre(c, static_cast<float>(number(c.args[0])), static_cast<float>(number(c.args[1])));
  const engine::Vec2 by{static_cast<float>(number(c.args[2])), static_cast<float>(number(c.args[3]))};
  engine::Input& in = world(c).input();
  // A phone's finger is a touch as well as the pointer; a computer's mouse is only the pointer.
  const bool finger = in.mobile();
  in.pointerDown(from);
  if (finger) in.touchDown(0, from);
  frame();
  engine::Vec2 at = from;
  for (int i = 1; i <= kGestureSteps; ++i) {
    const float f = static_cast<float>(i) / kGestureSteps;
    at = {from.x + by.x * f, from.y + by.y * f};
    in.pointerMoveTo(at);
    if (finger) in.touchMoveTo(0, at);
    frame();
  }
  in.pointerUp(at);
  if (finger) in.touchUp(0, at);
  frame();
}

// The last two numbers are the gaps between the fingers at the start and the end. A pinch from 200
// to 100 has narrowed to 150 by the fifth step. The touches are sent whether or not the device is
// set to mobile.
void ScriptPlayer::runPinch(const Command& c) {
  const engine::Vec2 mid =
      fromScreenCentre(c, static_cast<float>(number(c.args[0])), static_cast<float>(number(c.args[1])));
  const float from = static_cast<float>(number(c.args[2]));
  const float to = static_cast<float>(number(c.args[3]));
  engine::Input& in = world(c).input();
  // Half the gap goes to each side of the middle, on a level line: a middle at x 400 with a gap of
  // 200 puts the fingers at 300 and 500.
  auto fingers = [&](float apart) {
    return std::pair<engine::Vec2, engine::Vec2>{{mid.x - apart / 2, mid.y}, {mid.x + apart / 2, mid.y}};
  };
  // The first finger down is the pointer too, as on a phone's screen.
  auto [left, right] = fingers(from);
  in.pointerDown(left);
  in.touchDown(0, left);
  in.touchDown(1, right);
  frame();
  for (int i = 1; i <= kGestureSteps; ++i) {
    const float f = static_cast<float>(i) / kGestureSteps;
    std::tie(left, right) = fingers(from + (to - from) * f);
    in.pointerMoveTo(left);
    in.touchMoveTo(0, left);
    in.touchMoveTo(1, right);
    frame();
  }
  in.pointerUp(left);
  in.touchUp(0, left);
  in.touchUp(1, right);
  frame();
}

void ScriptPlayer::runScroll(const Command& c) {
  const auto notches = static_cast<int>(number(c.args[0]));
  engine::Input& in = world(c).input();
  // One notch a frame, with the sign giving the direction: -3 scrolls by -1 in three frames. Zero
  // steps no frame.
  for (int i = 0; i < std::abs(notches); ++i) {
    in.addScroll(notches > 0 ? 1.0f : -1.0f);
    frame();
  }
}

void ScriptPlayer::runOpenUrl(const Command& c) {
  world(c);
  device_.openUrl(c.args[1].text);
}

void ScriptPlayer::runDump(const Command& c) { dumpVisible(world(c), out_); }

// Reads the store and not the world, so it also works before the game has started.
void ScriptPlayer::runDumpStore(const Command&) {
  for (const auto& [key, value] : store_->entries()) out_ << "  " << key << " = " << formatValue(value) << "\n";
}

// --- checking ----------------------------------------------------------------------------

std::string ScriptPlayer::clipName(const std::string& field) {
  // Scripts name sounds by the sound manager's clip fields (catSound); the clip behind one is the
  // field's value. Without a live sound manager the name is taken as the clip itself.
  if (!runtime_->running()) return field;
  LiveBehaviour live = liveBehaviour(runtime_->world(), "AudioManager");
  if (!live.behaviour) return field;
  // The registry describes the class's fields and the live behaviour holds their values, so both
  // are needed. A name that is not a plain value field is returned unchanged, which lets a script
  // give the clip's own name as well.
  const engine::ClassInfo* info = engine::Registry::global().find("AudioManager");
  const engine::FieldInfo* f = info ? info->field(field) : nullptr;
  if (!f || f->kind != engine::FieldKind::Value) return field;
  return f->text(*live.behaviour);
}

void ScriptPlayer::expectScene(const Command& c) {
  const std::string actual = world(c).activeSceneName();
  check(c, actual == c.args[1].text, c.args[1].text, actual);
}

// The wanted word is itself argument 0, so the target is argument 1. An object under an inactive
// parent counts as hidden, but one that is merely covered or off the screen still counts as
// visible.
void ScriptPlayer::expectShown(const Command& c) {
  const std::string& want = c.args[0].text;
  const bool visible = target(c, c.args[1].text).activeInHierarchy();
  check(c, visible == (want == "visible"), want, visible ? "visible" : "hidden");
}

// With "==" the whole text must match; otherwise the wanted text may stand anywhere in it. A
// target without text stops the script.
void ScriptPlayer::expectText(const Command& c) {
  const auto& a = c.args;
  engine::GameObject& o = target(c, a[1].text);
  auto text = textOf(o);
  if (!text) throw CannotRun(o.path() + " has no text");
  const bool whole = a[2].text == "==";
  const bool ok = whole ? *text == a[3].text : text->find(a[3].text) != std::string::npos;
  check(c, ok, (whole ? "" : "contains ") + quote(a[3].text), quote(*text));
}

void ScriptPlayer::expectImage(const Command& c) {
  engine::GameObject& o = target(c, c.args[1].text);
  auto image = imageOf(o);
  if (!image) throw CannotRun(o.path() + " has no image");
  check(c, *image == c.args[3].text, quote(c.args[3].text), quote(*image));
}

// Colours are compared as whole steps of 0 to 255, alpha included, so a component of 0.5 matches
// 128. The loop runs through all four even after a mismatch, so that the report shows the full
// colour.
void ScriptPlayer::expectColor(const Command& c) {
  const auto& a = c.args;
  engine::GameObject& o = target(c, a[1].text);
  auto color = colorOf(o);
  if (!color) throw CannotRun(o.path() + " has no colour");
  const int actual[4] = {toByte(color->r), toByte(color->g), toByte(color->b), toByte(color->a)};
  bool ok = true;
  std::string expected;
  std::string shown;
  for (int i = 0; i < 4; ++i) {
    ok = ok && actual[i] == static_cast<int>(number(a[static_cast<std::size_t>(3 + i)]));
    expected += (i ? " " : "") + a[static_cast<std::size_t>(3 + i)].text;
    shown += (i ? " " : "") + std::to_string(actual[i]);
  }
  check(c, ok, expected, shown);
}

void ScriptPlayer::expectInteractable(const Command& c) {
  engine::GameObject& o = target(c, c.args[1].text);
  auto* b = o.getComponent<engine::Button>();
  if (!b) throw CannotRun(o.path() + " is not a button");
  check(c, b->interactable == (c.args[2].text == "yes"), c.args[2].text, b->interactable ? "yes" : "no");
}

// The way the value is written decides the type it can match. A quoted one matches only a string,
// so "2" in quotes fails against an int 2. An unquoted one matches an int or a real, and a missing
// key fails either way.
void ScriptPlayer::expectKey(const Command& c) {
  const engine::StoreValue value = store_->peek(c.args[1].text);
  const Token& want = c.args[3];
  if (want.quoted) {
    const auto* s = std::get_if<std::string>(&value);
    return check(c, s && *s == want.text, quote(want.text) + " (str)", formatValue(value));
  }
  bool ok = false;
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    // A point or an exponent marks the wanted value as real, so 2.0 does not match an int 2.
    // Without this test the cast would cut 2.5 down to 2 and let it pass.
    ok = want.text.find_first_of(".eE") == std::string::npos && *i == static_cast<std::int32_t>(number(want));
  } else if (const auto* f = std::get_if<float>(&value)) {
    // The stored float is widened to double, where 0.1f is not quite 0.1, so an exact comparison
    // would fail. A plain 2 matches a real 2 here.
    ok = std::fabs(static_cast<double>(*f) - number(want)) <= 1e-4;
  }
  check(c, ok, want.text, formatValue(value));
}

// Only an absent key counts as missing; one that holds an empty string does not.
void ScriptPlayer::expectKeyMissing(const Command& c) {
  const engine::StoreValue value = store_->peek(c.args[1].text);
  check(c, std::holds_alternative<std::monostate>(value), "missing", formatValue(value));
}

// The name is split at the first dot into class and static. An unknown static stops the script
// with a list of those the class does expose.
void ScriptPlayer::expectValue(const Command& c) {
  const auto& a = c.args;
  const auto dot = a[1].text.find('.');
  if (dot == std::string::npos) throw CannotRun("name a static as Class.static");
  const std::string className = a[1].text.substr(0, dot);
  const engine::ClassInfo* info = engine::Registry::global().find(className);
  if (!info) throw CannotRun("unknown class '" + className + "'");
  const engine::StaticInfo* s = info->staticValue(a[1].text.substr(dot + 1));
  if (!s) {
    std::string known;
    for (const auto& st : info->statics) known += " " + st.name;
    throw CannotRun(className + " exposes no static '" + a[1].text.substr(dot + 1) + "'; it has:" + known);
  }
  const std::string actual = s->read();
  bool ok = actual == a[3].text;
  // When the texts differ, an unquoted value gets a second try as a number, so 2 matches "2.0".
  // The wanted text must be a number to its very end: without that, "true" and "false" would both
  // read as 0 and match each other. A quoted value has to match letter for letter.
  if (!ok && !a[3].quoted) {
    char* end = nullptr;
    const double want = std::strtod(a[3].text.c_str(), &end);
    const double have = std::strtod(actual.c_str(), nullptr);
    ok = end && *end == '\0' && !actual.empty() && std::fabs(want - have) <= 1e-4;
  }
  check(c, ok, a[3].text, actual);
}

void ScriptPlayer::expectTransform(const Command& c) {
  const auto& a = c.args;
  engine::GameObject& o = target(c, a[1].text);
  // The scale is the object's own and leaves out that of its parents.
  const engine::Vec3 v = a[0].text == "position" ? o.position() : o.transform().localScale;
  const double want[3] = {number(a[3]), number(a[4]), number(a[5])};
  const bool ok =
      std::fabs(v.x - want[0]) <= 1e-3 && std::fabs(v.y - want[1]) <= 1e-3 && std::fabs(v.z - want[2]) <= 1e-3;
  check(c, ok, a[3].text + " " + a[4].text + " " + a[5].text,
        formatReal(v.x) + " " + formatReal(v.y) + " " + formatReal(v.z));
}

void ScriptPlayer::expectZoom(const Command& c) {
  const auto& a = c.args;
  engine::GameObject& o = target(c, a[1].text);
  const auto* camera = o.getComponent<engine::Camera>();
  if (!camera) throw CannotRun(o.path() + " has no camera");
  const double want = number(a[3]);
  check(c, std::fabs(camera->orthographicSize - want) <= 1e-3, a[3].text, formatReal(camera->orthographicSize));
}

// The clips played since the last sound check, which a check consumes: `expect no sound` right
// after `expect sound coin` asks about what came after the coin.
std::vector<std::string> ScriptPlayer::soundsSinceLastCheck() {
  // Entries of other kinds are passed over but still fall behind the mark. If coin and jump have
  // both played, a check for coin consumes the two, and a following check for jump hears nothing.
  // The mark moves whether or not the check then passes.
  const auto& events = audio_.events();
  std::vector<std::string> played;
  for (std::size_t i = soundMark_; i < events.size(); ++i) {
    if (events[i].kind == engine::AudioEvent::Kind::Clip) played.push_back(events[i].name);
  }
  soundMark_ = events.size();
  return played;
}

namespace {

// Names the clips in the order they played, repeats included, for the report.
std::string heardOf(const std::vector<std::string>& played) {
  std::string heard;
  for (const auto& p : played) heard += (heard.empty() ? "" : ", ") + p;
  return heard.empty() ? "no sound" : heard;
}

}  // namespace

// Passes if the clip is among those heard, whatever else played with it.
void ScriptPlayer::expectSound(const Command& c) {
  const std::vector<std::string> played = soundsSinceLastCheck();
  const std::string clip = clipName(c.args[1].text);
  check(c, std::find(played.begin(), played.end(), clip) != played.end(), clip, heardOf(played));
}

void ScriptPlayer::expectNoSound(const Command& c) {
  const std::vector<std::string> played = soundsSinceLastCheck();
  check(c, played.empty(), "no sound", heardOf(played));
}

void ScriptPlayer::expectMusic(const Command& c) {
  const bool on = audio_.musicPlaying();
  check(c, on == (c.args[1].text == "on"), c.args[1].text, on ? "on" : "off");
}

// Works like the sound checks but with its own mark, so checking a sound does not consume pages.
// One check consumes all the pages opened since the last, not just the matching one.
void ScriptPlayer::expectUrl(const Command& c) {
  const auto& urls = device_.openedUrls();
  bool ok = false;
  std::string opened;
  for (std::size_t i = urlMark_; i < urls.size(); ++i) {
    ok = ok || urls[i] == c.args[1].text;
    opened += (opened.empty() ? "" : ", ") + quote(urls[i]);
  }
  urlMark_ = urls.size();
  check(c, ok, quote(c.args[1].text), opened.empty() ? "no page opened" : opened);
}

void ScriptPlayer::expectNoUrl(const Command& c) {
  const auto& urls = device_.openedUrls();
  std::string opened;
  for (std::size_t i = urlMark_; i < urls.size(); ++i) opened += (opened.empty() ? "" : ", ") + quote(urls[i]);
  urlMark_ = urls.size();
  // Each page adds at least its two quote marks to the text, so an empty text means that no page
  // was opened.
  check(c, opened.empty(), "no page opened", opened);
}

// Asks the device and not the world, so this check does not need a running game.
void ScriptPlayer::expectQuit(const Command& c) { check(c, device_.quitRequested(), "quit", "still running"); }

// --- fingers -----------------------------------------------------------------------------

bool ScriptPlayer::screenPointOf(const Command& c, engine::GameObject& o, engine::Vec2& point) {
  // The prefix picks the free function of the same name; without it the call would find this
  // member. The point comes back through the reference, and failure is a throw, so the result is
  // never false.
  if (!driver::screenPointOf(world(c), o, point)) throw CannotRun(o.path() + " is in the world, and no camera sees it");
  return true;
}

// Whether a finger at the target's centre would reach it; reports and returns false if not.
bool ScriptPlayer::reachable(const Command& c, engine::GameObject& o, engine::Vec2& point) {
  // The tests run from the plainest cause to the least plain, so that the report names the first
  // reason that applies. The caller may use the point only when the result is true.
  if (!o.activeInHierarchy()) {
    fail(c, o.path() + " is hidden");
    return false;
  }
  screenPointOf(c, o, point);
  engine::World& w = world(c);
  engine::GameObject* hit = engine::uiElementAt(w, point);
  if (engine::rootCanvasOf(o)) {
    // Tested before the hit, so that a disabled button is reported as such and not as covered.
    if (auto* b = o.getComponent<engine::Button>(); b && !b->interactable) {
      fail(c, o.path() + " is not interactable");
      return false;
    }
    if (!hit) {
      fail(c, "nothing that takes touches lies at the centre of " + o.path());
      return false;
    }
    // The finger may land on a child of the target, or on another part of the same button: for a
    // target that is a button's label, a hit on the button's background still counts. ownButton
    // must not be null, or two elements that both lack a button would compare equal and a covered
    // target would pass.
    const auto* hitButton = hit->getComponentInParent<engine::Button>();
    const auto* ownButton = o.getComponentInParent<engine::Button>();
    if (!isAncestorOrSelf(o, hit) && !(ownButton && hitButton == ownButton)) {
      fail(c, o.path() + " is covered by " + hit->path());
      return false;
    }
    return true;
  }
  // The target is a world object here, so any UI element at the point takes the finger first.
  if (hit) {
    fail(c, o.path() + " is covered by " + hit->path());
    return false;
  }
  engine::TouchArea* area = engine::touchAreaAt(w, point);
  // The touch area may sit on the target itself or on one of its descendants.
  if (!area || !isAncestorOrSelf(o, &area->gameObject())) {
    fail(c, area ? o.path() + " is covered by " + area->gameObject().path()
                 : o.path() + " has no touch area under its centre");
    return false;
  }
  return true;
}

// Down and up fall in separate frames, so the game sees the press before the release. Both use the
// point found at the start, even if the target moves in between.
void ScriptPlayer::tap(const Command& c, engine::GameObject& o) {
  engine::Vec2 p;
  if (!reachable(c, o, p)) return;
  engine::World& w = world(c);
  w.input().pointerDown(p);
  frame();
  w.input().pointerUp(p);
  frame();
}

// Leaves the pointer down, so later commands can step frames while it is held, until a release.
void ScriptPlayer::press(const Command& c, engine::GameObject& o) {
  engine::Vec2 p;
  if (!reachable(c, o, p)) return;
  world(c).input().pointerDown(p);
  frame();
}

// Asks only that the target is shown and has a place on the screen. It may be covered, and it need
// not be the object that was pressed.
void ScriptPlayer::release(const Command& c, engine::GameObject& o) {
  engine::Vec2 p;
  if (!o.activeInHierarchy()) return fail(c, o.path() + " is hidden");
  screenPointOf(c, o, p);
  world(c).input().pointerUp(p);
  frame();
}

// Where a drag lets go. A world object is carried to a world point, which only a camera can put
// on the screen; a UI element to a point in its canvas's units from the screen's centre, which
// needs no camera: while a place's unlock show hides the camera its lists still scroll.
engine::Vec2 ScriptPlayer::dropPoint(const Command& c, engine::GameObject& o, float x, float y) {
  engine::World& w = world(c);
  if (const engine::Canvas* canvas = engine::rootCanvasOf(o)) {
    // The offset counts from the middle of the canvas: on one of 800 by 600 units, x 100 and y -50
    // give (500, 250), which toScreen then turns into a screen point.
    const engine::UiPlacement screen = engine::placeCanvas(*canvas, w.input().screenSize());
    return screen.toScreen({screen.rect.width / 2 + x, screen.rect.height / 2 + y});
  }
  engine::Camera* camera = engine::mainCamera(w);
  if (!camera) throw CannotRun(o.path() + " is in the world, and no camera is active to carry it to a world point");
  // The world point is taken at depth 0, since a script gives only x and y.
  const engine::Vec3 to = engine::worldToScreen(*camera, {x, y, 0});
  return {to.x, to.y};
}

}  // namespace driver
