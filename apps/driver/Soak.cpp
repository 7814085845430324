/*
 * Plays long random sessions of the game from a seed and finds crashes, broken rules and lost
 * saves. The parent process draws the steps, forks a child that plays them, and reads the child's
 * framed messages from a pipe until it ends. After a planned kill or quit the parent reopens the
 * save, compares it with what the child last acknowledged, and forks again for the next step. The
 * draws depend on the seed and the steps alone, so a failing list can be run again, and it is
 * shortened by doing just that.
 */
#include "apps/driver/Soak.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "apps/driver/Readout.h"
#include "apps/runtime/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/sqlite/SqliteStoreBackend.h"
#include "engine/services/LocalTime.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/TestDevice.h"
#include "engine/services/VirtualClock.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace driver {
namespace {

namespace fs = std::filesystem;

// --- the seed's draws ----------------------------------------------------------------------

// splitmix64: small, and the same numbers on every standard library.
class Draws {
 public:
  // The same seed gives the same sequence, so a run is named by its seed.
  explicit Draws(std::uint64_t seed) : state_(seed) {}
  // The state moves on by a fixed odd number and wraps around at 64 bits, which is well defined
  // for unsigned values. The shifts and multiplications then spread each bit over the whole
  // result.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1, so below(45) ends at 44. n must be above zero, since it is the divisor.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Turns two numbers into one new seed. Multiplying only the first keeps mix(1, 2) apart from
// mix(2, 1). The step list, the language and the game's own random numbers each use another second
// number, so they do not share a stream.
std::uint64_t mix(std::uint64_t a, std::uint64_t b) { return Draws(a * 0x100000001B3ull ^ b).next(); }

// How often a player's fingers do each thing: mostly taps, with the rarer upheavals (a new day,
// a kill) often enough that a few hundred steps meet each of them.
struct Weighted {
  SoakAction action;
  int weight;
};
// The weights add up to 100, so each can be read as a percentage. drawStep adds them up itself, so
// another total works too, but changing a weight or the order changes the steps that every seed
// stands for.
constexpr Weighted kMix[] = {
    {SoakAction::Tap, 48},      {SoakAction::Drag, 6},      {SoakAction::Wait, 8},        {SoakAction::TownMap, 10},
    {SoakAction::LoadScene, 3}, {SoakAction::ClockJump, 6}, {SoakAction::CrossFourAm, 2}, {SoakAction::Relaunch, 3},
    {SoakAction::Kill, 2},      {SoakAction::CloseAll, 12},
};

// At 60 frames a second these run from a tenth of a second to 15 seconds. drawStep picks among
// them with a literal 5, and among the jumps below with a literal 4, so both numbers must follow
// the length of their lists.
constexpr std::int32_t kWaitFrames[] = {6, 30, 120, 300, 900};
// Seconds: one hour and one day, forwards and backwards.
constexpr std::int32_t kClockJumps[] = {3600, 86400, -3600, -86400};

// The draws are taken in a fixed order: action, pick, then an amount if the action uses one. An
// extra draw anywhere would shift all later steps of the same seed.
SoakStep drawStep(Draws& d) {
  int total = 0;
  for (const Weighted& w : kMix) total += w.weight;
  int roll = d.below(total);
  SoakAction action = SoakAction::Tap;
  // Walks the table and takes each weight off the roll until the roll falls inside one. A roll of
  // 50 is past the 48 of Tap, leaves 2, and lands in Drag.
  for (const Weighted& w : kMix) {
    if (roll < w.weight) {
      action = w.action;
      break;
    }
    roll -= w.weight;
  }
  SoakStep s;
  s.action = action;
  // What can be tapped is not known until the step is played, so this is a plain number from 24
  // bits that is later reduced modulo the length of the list found then.
  s.pick = static_cast<std::uint32_t>(d.next() & 0xFFFFFFu);
  switch (action) {
    case SoakAction::Tap:
      s.amount = 1 + d.below(45);
      break;
    case SoakAction::Drag:
      // Any 16-bit value is a valid pull; dragOffset takes it apart.
      s.amount = d.below(1 << 16);
      break;
    case SoakAction::Wait:
      s.amount = kWaitFrames[d.below(5)];
      break;
    case SoakAction::ClockJump:
      s.amount = kClockJumps[d.below(4)];
      break;
    case SoakAction::CrossFourAm:
      // 600 to 1199 frames, about 10 to 20 seconds. The step sets the clock ten seconds before
      // four, so shorter runs would end before the hour.
      s.amount = 600 + d.below(600);
      break;
    case SoakAction::Relaunch:
      s.amount = 30 + d.below(120);
      break;
    case SoakAction::Kill:
      // 0 to 19; kill() plays one frame more than this, so 1 to 20.
      s.amount = d.below(20);
      break;
    default:
      // The town map, a direct scene load and closing windows need only the pick. The zero keeps
      // their encoded form regular.
      s.amount = 0;
      break;
  }
  return s;
}

// A drag's pull packed in 16 bits: up to 512 pixels either way on each axis.
engine::Vec2 dragOffset(std::int32_t amount) {
  // The high byte is x and the low byte y, each moved down by 128 and multiplied by 4, which gives
  // -512 to 508. For 0x8040 the bytes are 128 and 64, so the pull is (0, -256).
  return {static_cast<float>(((amount >> 8) & 0xFF) - 128) * 4.0f, static_cast<float>((amount & 0xFF) - 128) * 4.0f};
}

// --- what a finger can reach ---------------------------------------------------------------

struct Target {
  // Points into the world and is not owned here. Both it and the point describe the moment of the
  // search, so the steps search again after frames have run.
  engine::GameObject* object;
  engine::Vec2 point;
  std::string handlers;  // the button's click handlers ("Class.Handler ..."); empty for the world
};

bool onScreen(const engine::World& w, engine::Vec2 p) {
  const engine::Vec2 size = w.input().screenSize();
  // The right and bottom edges are outside: on a screen 1280 wide, 1279.5 is on it and 1280 is
  // not.
  return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

// Buttons that are shown, interactable and the topmost hit at their centre, then world touch
// areas with no UI over them that are the front-most area at theirs: the same finger test the
// script player and the text mode use.
std::vector<Target> reachableTargets(engine::World& w) {
  // Buttons come first and world areas after them, in the order the world lists them. A step's
  // pick is an index into this list, so changing the order would make old replays tap other
  // things.
  std::vector<Target> out;
  std::vector<engine::Button*> buttons;
  w.findComponents(buttons);
  for (engine::Button* b : buttons) {
    engine::Vec2 p;
    if (!b->interactable || !screenPointOf(w, b->gameObject(), p) || !onScreen(w, p)) continue;
    engine::GameObject* hit = engine::uiElementAt(w, p);
    // The topmost element may be a label or picture inside the button, so the nearest button at or
    // above it is compared. Another button in front, or a plain cover, fails the test.
    if (!hit || hit->getComponentInParent<engine::Button>() != b) continue;
    std::string handlers;
    // Each name is followed by a space, the last one too, so a search word that ends in a space
    // can match a whole handler name.
    for (const engine::ButtonAction& a : b->onClick) handlers += a.name + " ";
    out.push_back({&b->gameObject(), p, handlers});
  }
  std::vector<engine::TouchArea*> areas;
  w.findComponents(areas);
  for (engine::TouchArea* a : areas) {
    engine::Vec2 p;
    // Any UI element at the point takes the touch first, so a world area behind it is out of
    // reach.
    if (!screenPointOf(w, a->gameObject(), p) || !onScreen(w, p) || engine::uiElementAt(w, p)) continue;
    if (engine::touchAreaAt(w, p) != a) continue;
    out.push_back({&a->gameObject(), p, {}});
  }
  return out;
}

// Buttons that put a window away: what a player taps to get back to the place itself.
// The home editor's check ends dressing a spot (its handler list ends with a space).
constexpr std::string_view kCloserWords[] = {"Close",          "StartGame", "NextDialogue",
                                             "LevelUpConfirm", "GetReward", "HomeManager.Btn_Confirm "};

// A part of a name is enough, so "Close" also matches a longer handler name that contains it.
// World areas have no handlers and therefore never count as closers.
bool closes(const Target& t) {
  return std::any_of(std::begin(kCloserWords), std::end(kCloserWords),
                     [&](std::string_view w) { return t.handlers.find(w) != std::string::npos; });
}

// Keeps the order of the full list, so a pick means the same entry on a replay.
std::vector<Target> withHandler(const std::vector<Target>& all, std::string_view handler) {
  std::vector<Target> out;
  for (const Target& t : all) {
    if (t.handlers.find(handler) != std::string::npos) out.push_back(t);
  }
  return out;
}

// --- what the child tells the parent -------------------------------------------------------

enum class Record : std::uint8_t {
  Scene = 'S',     // the step index and the scene now open
  Fault = 'F',     // the step index, the check's kind and what it saw
  Ack = 'A',       // the step index and the whole save as committed
  Ends = 'E',      // the process ends after this step: "kill" or "quit", and the clock to go on with
  Done = 'D',      // every step ran
  GateOpen = 'G',  // windows were closed, and the world took touches again
};

class Message {
 public:
  // Written in the machine's own byte order, which works because both ends of the pipe are the
  // same program on the same machine.
  void putU32(std::uint32_t v) { bytes_.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void putString(std::string_view s) {
    // The length goes first, so a string may hold any bytes, a zero included.
    putU32(static_cast<std::uint32_t>(s.size()));
    bytes_.append(s);
  }
  void putValue(const engine::StoreValue& v) {
    // The variant's index tells the reader which type follows: 1 for an int, 2 for a real, 3 for a
    // string, anything else for no value. Reader::value() switches on the same numbers, so a
    // change in the variant's order has to be made there too.
    bytes_.push_back(static_cast<char>(v.index()));
    if (const auto* i = std::get_if<std::int32_t>(&v)) putU32(static_cast<std::uint32_t>(*i));
    if (const auto* f = std::get_if<float>(&v)) {
      std::uint32_t bits = 0;
      // The bits are copied as they are, so the parent compares the very same real and not one
      // rounded through text.
      std::memcpy(&bits, f, sizeof bits);
      putU32(bits);
    }
    if (const auto* s = std::get_if<std::string>(&v)) putString(*s);
  }
  // Type, length, payload; false when the parent is gone.
  bool send(int fd, Record type) const {
    // One byte of type and four of length make up the five-byte header that runSoak reads before
    // each payload.
    std::string framed(1, static_cast<char>(type));
    const auto size = static_cast<std::uint32_t>(bytes_.size());
    framed.append(reinterpret_cast<const char*>(&size), sizeof size);
    framed += bytes_;
    const char* p = framed.data();
    std::size_t left = framed.size();
    while (left > 0) {
      // A pipe may take only a part of a long message, such as a whole save, so the loop goes on
      // from where the last write ended. A signal that interrupts the call is no failure.
      const ssize_t n = ::write(fd, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  std::string bytes_;
};

class Reader {
 public:
  explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}
  // Past the end it gives 0 but still moves on, so a short payload leads to atEnd() and not to a
  // read outside the buffer.
  std::uint32_t u32() {
    std::uint32_t v = 0;
    if (at_ + sizeof v <= bytes_.size()) std::memcpy(&v, bytes_.data() + at_, sizeof v);
    at_ += sizeof v;
    return v;
  }
  std::string string() {
    const std::uint32_t n = u32();
    // substr throws when it starts past the end, hence the test before it. A length that reaches
    // too far is cut to what is there.
    std::string s = at_ <= bytes_.size() ? bytes_.substr(at_, n) : std::string();
    at_ += n;
    return s;
  }
  engine::StoreValue value() {
    // The counterpart of Message::putValue: one byte for the type, then the value. An empty
    // remainder reads as no value.
    const int kind = at_ < bytes_.size() ? bytes_[at_] : 0;
    ++at_;
    switch (kind) {
      case 1:
        return static_cast<std::int32_t>(u32());
      case 2: {
        const std::uint32_t bits = u32();
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        return f;
      }
      case 3:
        return string();
      default:
        return std::monostate{};
    }
  }
  bool atEnd() const { return at_ >= bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

// Gives false at the end of the pipe or on an error, also when some bytes had already arrived. The
// end is seen once no process holds the writing side open.
bool readExactly(int fd, char* out, std::size_t n) {
  while (n > 0) {
    const ssize_t got = ::read(fd, out, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    out += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

// For messages only. Strings are cut after 60 bytes and reals show six decimals, so two different
// values can look alike here; the comparison itself is made on the values.
std::string formatValue(const engine::StoreValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i) + " (int)";
  if (const auto* f = std::get_if<float>(&v)) return std::to_string(*f) + " (real)";
  if (const auto* s = std::get_if<std::string>(&v)) return "\"" + s->substr(0, 60) + "\" (str)";
  return "missing";
}

// --- the game in the child -----------------------------------------------------------------

struct Segment {
  int first = 0;                // the step it starts at
  engine::LocalDateTime clock;  // the device clock it opens with
};

class SoakGame {
 public:
  // The options and the scene list are kept by reference and must outlive the game. The language
  // depends on the seed alone, so all processes of a run use the same one.
  SoakGame(const SoakOptions& options, std::uint64_t seed, const fs::path& folder, const Segment& segment,
           const std::vector<std::string>& scenes, int fd)
      : options_(options), scenes_(scenes), fd_(fd) {
    app::GameOptions game;
    game.resourcesDir = options.resourcesDir;
    game.saveDir = folder.string();
    game.language = soakLanguage(seed);
    auto services = app::GameServices::make(game, app::ServiceKind::Scripted);
    // Each process of the run draws its own stream, fixed by the seed and where it starts, so a
    // replay of the same steps meets the same crops, cats and weather.
    services->setRandom(std::make_unique<engine::SeededRandom>(mix(seed, static_cast<std::uint64_t>(segment.first))));
    // Set before the runtime is built, so the game already opens at the time where the process
    // before it ended.
    services->virtualClock().set(segment.clock);
    runtime_ = std::make_unique<app::GameRuntime>(std::move(services));
  }

  // Plays from the segment's first step until the list ends, a fault, a kill or a quit; never
  // returns.
  [[noreturn]] void play(const std::vector<SoakStep>& steps, int first) {
    engine::setLogSink([this](engine::LogLevel level, std::string_view m) {
      // Only the first error is kept, since those after it are often its consequences. It is
      // reported by the check after the step, not from inside the logging call.
      if (level == engine::LogLevel::Error && loggedError_.empty()) loggedError_ = std::string(m);
    });
    int index = first;
    try {
      launch();
      settle(60);
      // What goes wrong while the game opens is counted to the step before, which ended the last
      // process. At the very start that is -1, which fault() raises to 0.
      checkAfterStep(index - 1);
      for (; index < static_cast<int>(steps.size()); ++index) {
        run(steps[static_cast<std::size_t>(index)], index);
        checkAfterStep(index);
        // The checks come first, so a fault in the step that quits is still reported as a fault
        // and not as a planned end.
        if (runtime_->services().device().quitRequested()) endProcess(index, "quit");
      }
    } catch (const std::exception& e) {
      // An exception from the launch, a step or a check becomes a fault with the step's number,
      // and the child ends there, so the lines after the loop see only full runs.
      fault(index, "error", std::string("the game threw: ") + e.what());
    }
    // Writes out what is still pending, because acknowledge() sends nothing while changes wait.
    // The order of flush, acknowledgement and Done gives the parent the final save to compare
    // before it hears that the run is over.
    store().flush();
    acknowledge(index);
    Message().send(fd_, Record::Done);
    ::_exit(0);
  }

 private:
  engine::Store& store() { return runtime_->services().store(); }
  engine::World& world() { return runtime_->world(); }

  // Serves both the first opening and a relaunch within the same process. Pending changes are
  // committed first, and the input gets its screen size and kind of device again afterwards, since
  // onScreen() and drag() read the size from there.
  void launch() {
    store().flush();
    runtime_->launch();
    const engine::ScreenSize s = runtime_->services().device().screenSize();
    world().input().setScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
    world().input().setMobile(runtime_->services().device().isMobile());
  }

  // The clock moves by the same length as the world's frame, so game time depends on the number of
  // frames and not on how fast the machine is. Input given between two calls is there for the next
  // world frame before beginFrame runs.
  void frame() {
    runtime_->services().virtualClock().advance(engine::kFrameAt60);
    world().frame(engine::kFrameAt60);
    world().input().beginFrame();
  }

  void settle(int frames) {
    for (int i = 0; i < frames; ++i) frame();
  }

  // A frame is played between press and release, so the game meets them as two separate events.
  // The whole tap takes two frames more than the settling time.
  void tap(engine::Vec2 p, int settleFrames) {
    world().input().pointerDown(p);
    frame();
    world().input().pointerUp(p);
    frame();
    settle(settleFrames);
  }

  void run(const SoakStep& s, int index) {
    switch (s.action) {
      case SoakAction::Tap: {
        const std::vector<Target> targets = reachableTargets(world());
        // With nothing to tap the step still lets its frames pass, so a running show can come to
        // its end.
        if (targets.empty()) return settle(s.amount);
        // With 4 targets, a pick of 10 taps the one at index 2.
        return tap(targets[s.pick % targets.size()].point, s.amount);
      }
      case SoakAction::Drag:
        return drag(s);
      case SoakAction::Wait:
        return settle(s.amount);
      case SoakAction::TownMap:
        return travel(s);
      case SoakAction::LoadScene:
        // The game itself opens places directly only once a language is chosen (the chooser, the
        // daily reset, the options); before that a place has no language to name itself in.
        if (store().getString(savekey::Language).empty()) return settle(1);
        // The list is sorted and the same for all processes, so a pick always names the same scene
        // for the same resources.
        world().loadScene(scenes_[s.pick % scenes_.size()]);
        return settle(60);
      case SoakAction::ClockJump:
        runtime_->services().virtualClock().jump(s.amount);
        return settle(2);
      case SoakAction::CrossFourAm: {
        engine::VirtualClock& clock = runtime_->services().virtualClock();
        // Only the time of day is replaced and the date stays. At 22:00 this turns the clock back
        // to 03:59:50 of the same day; at 01:00 it moves it forward.
        engine::LocalDateTime t = clock.now();
        t.hour = 3;
        t.minute = 59;
        t.second = 50;
        t.fraction = 0;
        clock.set(t);
        return settle(s.amount);
      }
      case SoakAction::Relaunch:
        // The process, its services and its clock stay as they are; only the game is launched
        // anew. Kill is the step that also ends the process.
        launch();
        return settle(s.amount);
      case SoakAction::Kill:
        return kill(s, index);
      case SoakAction::CloseAll:
        return closeAll(s, index);
    }
  }

  void drag(const SoakStep& s) {
    const std::vector<Target> targets = reachableTargets(world());
    const engine::Vec2 size = world().input().screenSize();
    // With no target in reach the drag starts at the middle of the screen, so the step still sends
    // a gesture.
    const engine::Vec2 from =
        targets.empty() ? engine::Vec2{size.x / 2, size.y / 2} : targets[s.pick % targets.size()].point;
    const engine::Vec2 by = dragOffset(s.amount);
    world().input().pointerDown(from);
    frame();
    constexpr int kMoves = 10;
    // The pull is split into ten equal moves with a frame after each, so the game sees a finger in
    // motion. A pull of 200 pixels goes 20, 40 and so on up to 200, and the release is then at the
    // last point.
    for (int i = 1; i <= kMoves; ++i) {
      const float f = static_cast<float>(i) / kMoves;
      world().input().pointerMoveTo({from.x + by.x * f, from.y + by.y * f});
      frame();
    }
    world().input().pointerUp({from.x + by.x, from.y + by.y});
    frame();
    settle(10);
  }

  // The player's way between places: the map button, then one of the places it offers.
  void travel(const SoakStep& s) {
    const std::vector<Target> open = withHandler(reachableTargets(world()), "TownMapManager.BtnOpenMap");
    // Not every moment offers the map button; the step then passes one frame and counts as done.
    if (open.empty()) return settle(1);
    tap(open.front().point, 20);
    // The places are searched again because they can be reached only after the map has opened. If
    // none is offered the step ends here, with the tap on the map button already made.
    const std::vector<Target> places = withHandler(reachableTargets(world()), "TownMapManager.Btn_MoveScene");
    if (places.empty()) return;
    tap(places[s.pick % places.size()].point, 90);
  }

  // Dies where it stands a few frames on, acknowledging every frame the store committed first:
  // the reopened save must hold the last one.
  [[noreturn]] void kill(const SoakStep& s, int index) {
    // The bound is included, so an amount of 0 still plays one frame.
    for (int i = 0; i <= s.amount; ++i) {
      frame();
      // Frames with uncommitted changes send nothing, so the last message that arrives describes
      // the last committed save the child has seen. The parent holds the reopened save to exactly
      // that.
      acknowledge(index);
    }
    // Sent before the signal, because nothing runs after it. What is already in the pipe can still
    // be read once the writer is dead.
    endMessage(index, "kill");
    ::raise(SIGKILL);
    ::_exit(9);  // not reached
  }

  // The orderly end, in contrast to kill(): pending changes are committed and acknowledged before
  // the process leaves.
  [[noreturn]] void endProcess(int index, const char* why) {
    store().flush();
    acknowledge(index);
    endMessage(index, why);
    ::_exit(0);
  }

  // Names the step that ended the process and the clock at that moment. The parent starts the next
  // process one step later, at this time.
  void endMessage(int index, const char* why) {
    Message m;
    m.putU32(static_cast<std::uint32_t>(index));
    m.putString(why);
    m.putString(engine::formatStamp(runtime_->services().virtualClock().now()));
    m.send(fd_, Record::Ends);
  }

  void acknowledge(int index) {
    if (store().hasPendingChanges()) return;  // not committed: nothing is promised yet
    // The whole save goes out and not only the changes, so the parent can replace its copy instead
    // of merging.
    const auto rows = store().entries();
    Message m;
    m.putU32(static_cast<std::uint32_t>(index));
    m.putU32(static_cast<std::uint32_t>(rows.size()));
    for (const auto& [key, value] : rows) {
      m.putString(key);
      m.putValue(value);
    }
    m.send(fd_, Record::Ack);
  }

  // Taps close buttons until none is left (a window that keeps opening another gets a bounded
  // number of taps). A show that is still running (the studio logo, an unlock magic, a curtain)
  // gets a few seconds to offer its button. With none left every window is closed, and the world
  // must take touches again.
  void closeAll(const SoakStep& s, int index) {
    constexpr int kMaxCloses = 16;
    constexpr int kPatienceFrames = 1200;
    for (int i = 0; i < kMaxCloses; ++i) {
      std::vector<Target> closers;
      // Looks every 30 frames until a close button turns up or 1200 frames have passed, which is
      // 40 rounds of settling.
      for (int waited = 0;; waited += 30) {
        // Both must hold: during a pending load the gate may be open only for the moment.
        if (!world().loadPending() && !gateShut()) {
          // Counted only if at least one window was closed here; a gate that was open from the
          // start proves nothing about closing.
          if (i > 0) {
            Message m;
            m.putU32(static_cast<std::uint32_t>(index));
            m.send(fd_, Record::GateOpen);
          }
          return;
        }
        for (const Target& t : reachableTargets(world())) {
          if (closes(t)) closers.push_back(t);
        }
        if (!closers.empty() || waited >= kPatienceFrames) break;
        settle(30);
      }
      if (closers.empty()) {
        // The fault carries what a finger can still reach and what is on the screen, since the
        // child and its world are gone when the message is read.
        std::string shown;
        for (const Target& t : reachableTargets(world())) shown += "\n    " + t.object->path() + " " + t.handlers;
        std::ostringstream screen;
        dumpVisible(world(), screen);
        fault(index, "gate",
              "no close button is left to tap, yet UITouch.boolUIOn is still set; a finger can reach:" +
                  (shown.empty() ? std::string(" nothing") : shown) + "\n  on the screen:\n" + screen.str());
      }
      // The index moves on with each round, so with two closers in the list the taps take turns
      // and do not stay on one that leads nowhere.
      tap(closers[(s.pick + static_cast<std::uint32_t>(i)) % closers.size()].point, 30);
    }
  }

  bool gateShut() {
    const engine::ClassInfo* info = engine::Registry::global().find("UITouch");
    // The flag is looked up by name in the registry and read as text. If the class or the field is
    // gone, the throw below ends up as a fault in play(), so a renamed field cannot pass for an
    // open gate.
    const engine::StaticInfo* gate = info ? info->staticValue("boolUIOn") : nullptr;
    if (!gate) throw std::logic_error("the game has no UITouch.boolUIOn to read");
    return gate->read() == "true";
  }

  // Runs after each step that leaves the process alive. The logged error comes first, because a
  // broken value in the save may only follow from it.
  void checkAfterStep(int index) {
    if (!loggedError_.empty()) fault(index, "error", "the game logged an error: " + loggedError_);
    // Every item's count: the family's keys without their id.
    static const std::string inventory =
        savekey::MyInventoryCount(0).substr(0, savekey::MyInventoryCount(0).size() - 1);
    for (const auto& [key, value] : store().entries()) {
      const bool counted = key == savekey::MyCoin || key == savekey::MyCash || key.rfind(inventory, 0) == 0;
      if (counted) {
        const auto* i = std::get_if<std::int32_t>(&value);
        // fault() does not return, so the pointer is set when the next line reads through it.
        if (!i) fault(index, "unreadable", key + " holds " + formatValue(value) + ", not a whole number");
        if (*i < 0) fault(index, "negative", key + " is " + std::to_string(*i));
      }
      if (key.rfind(savekey::Prefix, 0) != 0)
        fault(index, "unreadable", "the key \"" + key + "\" does not begin with \"save\"");
      // A NaN or an infinity has the right type and would otherwise go unnoticed.
      if (const auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
        fault(index, "unreadable", key + " holds a real that is not finite");
      }
      if (std::holds_alternative<std::monostate>(value)) fault(index, "unreadable", key + " holds no value");
    }
    if (options_.extraCheck) {
      // An optional check from the caller: an empty string means that all is well, and other text
      // becomes the fault's message.
      if (std::string why = options_.extraCheck(store()); !why.empty()) fault(index, "planted", why);
    }
    // Comes last, so a scene counts as reached only if the checks after the step held.
    sendScene(index);
  }

  void sendScene(int index) {
    const std::string& scene = world().activeSceneName();
    // The name is sent when it changes. Each process starts with an empty one and so reports its
    // first scene again, which does no harm because the parent keeps the scenes in a set.
    if (scene == lastScene_) return;
    lastScene_ = scene;
    Message m;
    m.putU32(static_cast<std::uint32_t>(index));
    m.putString(scene);
    m.send(fd_, Record::Scene);
  }

  [[noreturn]] void fault(int index, const std::string& kind, const std::string& message) {
    Message m;
    // The check after the first launch comes with -1, which has no place in the step list.
    m.putU32(static_cast<std::uint32_t>(std::max(index, 0)));
    m.putString(kind);
    m.putString(message);
    // Before the game is running there is no active scene to ask for, so the field stays empty. It
    // is sent all the same, because the parent reads four fields in a fixed order.
    m.putString(runtime_->running() ? world().activeSceneName() : std::string());
    m.send(fd_, Record::Fault);
    ::_exit(0);
  }

  const SoakOptions& options_;
  const std::vector<std::string>& scenes_;
  int fd_;
  std::unique_ptr<app::GameRuntime> runtime_;
  std::string loggedError_;
  std::string lastScene_;
};

// --- the parent ----------------------------------------------------------------------------

std::vector<std::string> sceneNames(const std::string& resourcesDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code passed in, a missing folder gives an empty loop instead of an exception,
  // and the message below then names the place.
  for (const auto& e : fs::directory_iterator(fs::path(resourcesDir) / "Scenes", ec)) {
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  }
  // Folders are listed in no fixed order, and steps choose a scene by its index. Without sorting,
  // a replay could load other scenes on another machine.
  std::sort(names.begin(), names.end());
  if (names.empty()) throw std::runtime_error("no scenes under " + resourcesDir + "/Scenes");
  return names;
}

class RunFolder {
 public:
  RunFolder(const std::string& base, std::uint64_t seed) {
    if (base.empty()) {
      std::string pattern = (fs::temp_directory_path() / "moonpurr-soak-XXXXXX").string();
      // mkdtemp writes the folder's final name over the X's, so it needs the string's own buffer
      // and not a copy.
      if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the soak's save");
      path_ = pattern;
      owned_ = true;
    } else {
      // A folder the caller asked for is emptied at the start and kept at the end. Each run of the
      // same seed begins with a new game there, so after shrinking it holds the save of the last
      // run.
      path_ = fs::path(base) / ("seed-" + std::to_string(seed));
      fs::remove_all(path_);
      fs::create_directories(path_);
    }
  }
  ~RunFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind without a
    // word.
    std::error_code ignored;
    if (owned_) fs::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, perhaps while the first object still uses
  // it.
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  bool owned_ = false;
};

// Opens the save the way the next launch would, and compares it with what the child last
// acknowledged as committed.
std::string lostSinceAcknowledged(const fs::path& folder, const std::vector<engine::StoreBackend::Row>& acked,
                                  std::vector<engine::StoreBackend::Row>& found) {
  // Reopening may log errors that are judged here by other means. The earlier sink is put back
  // below, also when the opening throws.
  engine::LogSink previous = engine::setLogSink([](engine::LogLevel, std::string_view) {});
  std::string why;
  try {
    // Lives only inside the try block, so the save is closed again before the next child opens it.
    engine::Store saved(engine::SqliteStoreBackend::open(folder));
    // A save that had to be repaired counts as a fault, even if its contents should turn out to be
    // complete.
    if (saved.takeRecoveryNotice()) why = "the save needed recovery when it was reopened";
    found = saved.entries();
  } catch (const std::exception& e) {
    why = std::string("the save does not reopen: ") + e.what();
  }
  engine::setLogSink(previous);
  if (!why.empty()) return why;
  std::size_t i = 0;
  std::size_t j = 0;
  // Walks both lists side by side, which needs them in the same key order. With a and b
  // acknowledged and only b found, a is the smaller key and is reported as lost at once.
  while (i < acked.size() || j < found.size()) {
    if (j >= found.size() || (i < acked.size() && acked[i].first < found[j].first)) {
      return acked[i].first + " = " + formatValue(acked[i].second) + " was committed, and the reopened save lacks it";
    }
    if (i >= acked.size() || found[j].first < acked[i].first) {
      return found[j].first + " = " + formatValue(found[j].second) +
             " is in the reopened save, and was never committed";
    }
    // Compares type and value together, so an int 1 that comes back as a real 1 is a difference.
    if (acked[i].second != found[j].second) {
      return acked[i].first + " was committed as " + formatValue(acked[i].second) + ", and reopens as " +
             formatValue(found[j].second);
    }
    ++i;
    ++j;
  }
  return {};
}

}  // namespace

std::string describe(const SoakStep& s) {
  const std::string pick = std::to_string(s.pick);
  switch (s.action) {
    case SoakAction::Tap:
      return "tap target " + pick + ", settle " + std::to_string(s.amount) + " frames";
    case SoakAction::Drag: {
      const engine::Vec2 by = dragOffset(s.amount);
      // A pull is always a multiple of 4 pixels, so nothing is lost by printing whole numbers.
      return "drag target " + pick + " by (" + std::to_string(static_cast<int>(by.x)) + ", " +
             std::to_string(static_cast<int>(by.y)) + ") px";
    }
    case SoakAction::Wait:
      return "wait " + std::to_string(s.amount) + " frames";
    case SoakAction::TownMap:
      return "town map, destination " + pick;
    case SoakAction::LoadScene:
      return "load scene " + pick + " directly";
    case SoakAction::ClockJump:
      // Only a forward jump needs its sign added; a negative number brings its own.
      return "clock jump " + std::string(s.amount > 0 ? "+" : "") + std::to_string(s.amount) + " s";
    case SoakAction::CrossFourAm:
      return "clock to 03:59:50, run " + std::to_string(s.amount) + " frames";
    case SoakAction::Relaunch:
      return "relaunch, settle " + std::to_string(s.amount) + " frames";
    case SoakAction::Kill:
      // One more than the amount, as the loop in kill() includes its upper bound.
      return "SIGKILL after " + std::to_string(s.amount + 1) + " frames, reopen";
    case SoakAction::CloseAll:
      return "close every window (" + pick + ")";
  }
  return "?";
}

namespace {
constexpr char kLetters[] = "tdwmlcfrkx";  // one per SoakAction, in its order
}

// Writes letter, pick, a dot and the amount, with a space between steps. A tap with pick 12 and
// amount 5, then a wait with pick 3 and amount 30, gives t12.5 w3.30. decodeSteps reads this form
// back.
std::string encodeSteps(const std::vector<SoakStep>& steps) {
  std::string out;
  for (const SoakStep& s : steps) {
    if (!out.empty()) out += ' ';
    out += kLetters[static_cast<int>(s.action)];
    out += std::to_string(s.pick) + "." + std::to_string(s.amount);
  }
  return out;
}

// Takes spaces and commas between steps, and an empty text is an empty list. One malformed step
// makes the whole text invalid, so a mistyped replay is refused and not played in part.
std::optional<std::vector<SoakStep>> decodeSteps(std::string_view text) {
  std::vector<SoakStep> steps;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == ',') {
      ++at;
      continue;
    }
    const char* letter = std::strchr(kLetters, text[at]);
    // strchr also finds the zero that ends the letters, so a zero byte in the text has to be ruled
    // out separately.
    if (!letter || !*letter) return std::nullopt;
    SoakStep s;
    s.action = static_cast<SoakAction>(letter - kLetters);
    const char* p = text.data() + at + 1;
    const char* end = text.data() + text.size();
    // The pick is unsigned, so a minus sign is an error here, as is a number that does not fit.
    // The amount below is signed: c7.-3600 is a jump back by an hour.
    auto [afterPick, e1] = std::from_chars(p, end, s.pick);
    if (e1 != std::errc() || afterPick == end || *afterPick != '.') return std::nullopt;
    auto [afterAmount, e2] = std::from_chars(afterPick + 1, end, s.amount);
    // The number has to end at a separator or at the end of the text; t1.5x is refused instead of
    // being read as t1.5.
    if (e2 != std::errc() || (afterAmount != end && *afterAmount != ' ' && *afterAmount != ',')) return std::nullopt;
    steps.push_back(s);
    at = static_cast<std::size_t>(afterAmount - text.data());
  }
  return steps;
}

// The steps are drawn one after the other from a single stream, so a longer run of a seed begins
// with the same steps as a shorter one. A count of zero or less gives none.
std::vector<SoakStep> soakSteps(std::uint64_t seed, int count) {
  Draws d(mix(seed, 0x50A4));
  std::vector<SoakStep> steps;
  steps.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) steps.push_back(drawStep(d));
  return steps;
}

// Taken from a stream of its own, so the choice does not shift the steps.
std::string soakLanguage(std::uint64_t seed) { return mix(seed, 0x1A4C) % 2 == 0 ? "ko" : "en"; }

SoakRun runSoak(const SoakOptions& options, std::uint64_t seed, const std::vector<SoakStep>& steps) {
  const std::vector<std::string> scenes = sceneNames(options.resourcesDir);
  RunFolder folder(options.saveDir, seed);
  SoakRun result;
  Segment segment;
  segment.clock = engine::VirtualClock().now();
  // Kept from one process to the next. If a child acknowledges nothing, the save is still held to
  // what an earlier one committed; at the start it is empty, as the folder is.
  std::vector<engine::StoreBackend::Row> acked;
  int lastStep = -1;

  while (true) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe to the soak's game");
    // The child gets a copy of all buffers, so pending output is written first and cannot appear
    // twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start the soak's game");
    if (child == 0) {
      ::close(ends[0]);
      try {
        // play() ends the process itself, so the catch below is mainly for a game that cannot be
        // built.
        SoakGame(options, seed, folder.path(), segment, scenes, ends[1]).play(steps, segment.first);
      } catch (const std::exception& e) {
        Message m;
        m.putU32(static_cast<std::uint32_t>(segment.first));
        m.putString("error");
        m.putString(std::string("the game does not start: ") + e.what());
        m.putString({});
        m.send(ends[1], Record::Fault);
      }
      ::_exit(0);
    }
    ::close(ends[1]);

    // Stays empty unless the child announces its end. The parent has just closed its own writing
    // side; had it kept that open, the read loop below would not see the child's end.
    std::optional<Segment> next;
    bool done = false;
    char header[5];
    while (readExactly(ends[0], header, sizeof header)) {
      std::uint32_t size = 0;
      std::memcpy(&size, header + 1, sizeof size);
      std::string payload(size, '\0');
      // A child that dies in the middle of a message leaves a short payload, which is dropped.
      if (!readExactly(ends[0], payload.data(), size)) break;
      Reader r(std::move(payload));
      // All messages but Done begin with a step index. Done has no payload, so this reads as 0 and
      // is not used.
      const auto index = static_cast<int>(r.u32());
      switch (static_cast<Record>(header[0])) {
        case Record::Scene:
          result.scenes.insert(r.string());
          lastStep = std::max(lastStep, index);
          break;
        case Record::Fault:
          result.fault.step = index;
          result.fault.kind = r.string();
          result.fault.message = r.string();
          result.fault.scene = r.string();
          break;
        case Record::Ack: {
          // Each acknowledgement holds the whole save, so keys that the game has deleted must go
          // from the copy as well.
          acked.clear();
          const std::uint32_t n = r.u32();
          for (std::uint32_t k = 0; k < n && !r.atEnd(); ++k) {
            // Read in a statement of its own, because the order in which the arguments of one call
            // are evaluated is not fixed and the key has to come first.
            std::string key = r.string();
            acked.emplace_back(std::move(key), r.value());
          }
          lastStep = std::max(lastStep, index);
          break;
        }
        case Record::Ends: {
          const std::string why = r.string();
          auto clock = engine::parseStamp(r.string());
          // If the stamp cannot be read, the next process opens with the clock this one began
          // with.
          next = Segment{index + 1, clock ? *clock : segment.clock};
          result.kills += why == "kill";
          lastStep = index;
          break;
        }
        case Record::Done:
          done = true;
          break;
        case Record::GateOpen:
          ++result.gateChecks;
          break;
      }
    }
    ::close(ends[0]);
    int status = 0;
    // Waits only after the pipe has ended, so the child cannot be stuck on a full pipe. An
    // interrupted call is repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (result.fault.found()) break;
    // A SIGKILL counts as planned only after the child announced its end; one that comes without
    // notice is a crash.
    const bool killedAsPlanned = next && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // Status 0 alone is not enough: a game that leaves by itself, without Done or an announced
    // end, is reported as a crash too.
    const bool endedAsPlanned = (next || done) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!killedAsPlanned && !endedAsPlanned) {
      result.fault.step = std::max(lastStep + 1, segment.first);
      result.fault.kind = "crash";
      result.fault.message = WIFSIGNALED(status) ? "the game died of signal " + std::to_string(WTERMSIG(status))
                                                 : "the game exited with status " + std::to_string(WEXITSTATUS(status));
      break;
    }
    if (std::string lost = lostSinceAcknowledged(folder.path(), acked, result.finalSave); !lost.empty()) {
      // The step that ended this process, or the last of the list when all steps ran.
      result.fault.step = next ? next->first - 1 : static_cast<int>(steps.size()) - 1;
      result.fault.kind = "lost";
      result.fault.message = lost;
      break;
    }
    // A kill or quit on the last step leaves nothing to start again for. Its save has already been
    // compared above.
    if (done || !next || next->first >= static_cast<int>(steps.size())) break;
    segment = *next;
  }
  result.stepsRun = result.fault.found() ? result.fault.step + 1 : static_cast<int>(steps.size());
  return result;
}

// Cuts out one block at a time and keeps each shorter list that still fails. The blocks get
// smaller when no cut works. The list given is taken to fail and is not tried itself, so the
// result is either that list or one that stillFails accepted.
std::vector<SoakStep> shrinkSteps(std::vector<SoakStep> steps,
                                  const std::function<bool(const std::vector<SoakStep>&)>& stillFails, int maxTries) {
  int tries = 0;
  std::size_t chunks = 2;
  while (!steps.empty() && tries < maxTries) {
    const std::size_t n = std::min(chunks, steps.size());
    // Rounded up so that the blocks cover the whole list: 5 steps in 2 blocks are cut as 3 and 2.
    const std::size_t chunk = (steps.size() + n - 1) / n;
    bool reduced = false;
    for (std::size_t start = 0; start < steps.size() && tries < maxTries; start += chunk) {
      std::vector<SoakStep> without(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(start));
      without.insert(without.end(), steps.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, steps.size())),
                     steps.end());
      ++tries;
      if (stillFails(without)) {
        steps = std::move(without);
        // With one block gone, one block fewer keeps the block size about the same for the next
        // round. Below 2 a block would be the whole list.
        chunks = std::max<std::size_t>(chunks - 1, 2);
        reduced = true;
        break;
      }
    }
    if (reduced) continue;
    // Each single step has been left out in turn and the fault went away each time, so no shorter
    // list can be found by dropping one.
    if (chunk <= 1) break;
    chunks = std::min(chunks * 2, steps.size());
  }
  return steps;
}

int runSoakCommand(const SoakOptions& options, const std::vector<std::uint64_t>& seeds, int stepCount,
                   std::ostream& out, const std::vector<SoakStep>* replay) {
  using Clock = std::chrono::steady_clock;
  const auto began = Clock::now();
  auto secondsSince = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
  int faults = 0;
  long totalSteps = 0;
  std::set<std::string> allScenes;
  for (std::uint64_t seed : seeds) {
    const auto t0 = Clock::now();
    // A given replay takes the place of the drawn steps. The seed still matters, because it sets
    // the language and the game's own random numbers.
    const std::vector<SoakStep> steps = replay ? *replay : soakSteps(seed, stepCount);
    const SoakRun run = runSoak(options, seed, steps);
    totalSteps += run.stepsRun;
    allScenes.insert(run.scenes.begin(), run.scenes.end());
    std::string reached;
    for (const std::string& s : run.scenes) reached += (reached.empty() ? "" : " ") + s;
    char figures[200];
    std::snprintf(figures, sizeof figures,
                  "soak seed %llu (%s): %d steps, %d kills, %d gate checks after closing windows, %.1f s, %zu scenes: ",
                  static_cast<unsigned long long>(seed), soakLanguage(seed).c_str(), run.stepsRun, run.kills,
                  run.gateChecks, secondsSince(t0), run.scenes.size());
    out << figures << reached << "\n";
    if (!run.fault.found()) continue;
    ++faults;
    out << "  FAULT at step " << run.fault.step << " in " << run.fault.scene << " [" << run.fault.kind
        << "]: " << run.fault.message << "\n";
    // Shrinking replays the run many times; a long one gets a few minutes at most.
    const auto shrinkDeadline = Clock::now() + std::chrono::minutes(3);
    const SoakFault wanted = run.fault;
    // The step numbers count from 0, so a fault at step 41 hands the first 42 steps to the
    // shrinking.
    std::vector<SoakStep> failing(steps.begin(), steps.begin() + run.fault.step + 1);
    const std::vector<SoakStep> shortest = shrinkSteps(failing, [&](const std::vector<SoakStep>& candidate) {
      // Once the time is up, each further candidate counts as not failing without being played, so
      // the search ends quickly with the best list so far.
      if (Clock::now() > shrinkDeadline) return false;
      const SoakRun replay = runSoak(options, seed, candidate);
      // Kind and scene have to agree, or the search could drift to another fault. The message is
      // left out, since amounts in it may change with fewer steps.
      return replay.fault.found() && replay.fault.kind == wanted.kind && replay.fault.scene == wanted.scene;
    });
    // The message of the shorter run may differ from the first one, so it is played once more and
    // its own fault is what gets printed.
    const SoakRun confirmed = runSoak(options, seed, shortest);
    out << "  the shortest steps found that repeat it (" << shortest.size() << " of " << failing.size()
        << ", from a new game with seed " << seed << "):\n";
    for (std::size_t i = 0; i < shortest.size(); ++i) out << "    " << i << ": " << describe(shortest[i]) << "\n";
    out << "  replay: moonpurr --soak " << seed << " --replay \"" << encodeSteps(shortest) << "\"\n";
    out << "  which ends in " << confirmed.fault.scene << ": [" << confirmed.fault.kind << "] "
        << confirmed.fault.message << "\n";
  }
  char total[200];
  std::snprintf(total, sizeof total, "soak: %zu seeds, %ld steps, %.1f s, %zu scenes reached, %d with a fault\n",
                seeds.size(), totalSteps, secondsSince(began), allScenes.size(), faults);
  out << total;
  // Meant as the exit status: 1 as soon as any seed had a fault.
  return faults == 0 ? 0 : 1;
}

}  // namespace driver
