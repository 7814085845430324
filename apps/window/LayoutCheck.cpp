#include "apps/window/LayoutCheck.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/GameDay.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "apps/runtime/GameRuntime.h"
#include "apps/window/TextRenderer.h"
#include "engine/core/Time.h"
#include "engine/services/FileResources.h"
#include "engine/services/LocalTime.h"
#include "engine/services/TestDevice.h"
#include "engine/services/VirtualClock.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiLayout.h"

namespace app {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// Less than half a pixel is rounding, not a fault a player could see.
constexpr float kSlack = 0.5f;
// Far enough past any screen that a button pushed off it is still found under its centre.
constexpr float kFarReach = 100000.0f;
// The day every sweep plays on: midday, so no night panel, on the day the save last closed, so
// no daily reset reloads the room mid-check.
constexpr const char* kPlayDay = "2024-03-05 12:00:00";
constexpr const char* kPlayGameDay = "2024-03-05";

Vec2 screenOf(const engine::World& world) { return world.input().screenSize(); }

Vec2 centreOf(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

bool isWithin(const GameObject& o, const GameObject& ancestor) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

bool insideScrollView(const GameObject& o) {
  for (const GameObject* p = o.parent(); p; p = p->parent()) {
    if (p->getComponent<engine::ScrollView>()) return true;
  }
  return false;
}

int px(float v) { return static_cast<int>(std::lround(v)); }

// How far a rectangle runs past each edge of the screen, in words; empty when it does not.
std::string offScreen(const Rect& r, Vec2 screen) {
  std::string out;
  auto add = [&](float by, const char* edge) {
    if (by <= kSlack) return;
    out += (out.empty() ? "" : ", ") + std::to_string(std::max(1, px(by))) + " px off the " + edge + " edge";
  };
  add(-r.x, "left");
  add(r.x + r.width - screen.x, "right");
  add(r.y + r.height - screen.y, "top");
  add(-r.y, "bottom");
  return out;
}

std::string shortText(const std::string& text) {
  std::string one;
  for (char c : text) one += c == '\n' ? ' ' : c;
  if (one.size() > 40) {
    std::size_t cut = 40;
    // Never in the middle of a UTF-8 letter.
    while (cut > 0 && (static_cast<unsigned char>(one[cut]) & 0xC0) == 0x80) --cut;
    one = one.substr(0, cut) + "...";
  }
  return "\"" + one + "\"";
}

std::string sizeText(float w, float h) { return std::to_string(px(w)) + "x" + std::to_string(px(h)); }

// The rectangle (screen points, y up) a label's lines are drawn in within its box, as the
// window's text renderer places them.
Rect drawnLines(const engine::Text& text, const Rect& box, const LabelSize& size) {
  const auto w = static_cast<float>(size.width);
  const auto h = static_cast<float>(size.height);
  float x = box.x;
  switch (horizontalOf(text.alignment)) {
    case HorizontalAlign::Left:
      break;
    case HorizontalAlign::Center:
      x = box.x + (box.width - w) * 0.5f;
      break;
    case HorizontalAlign::Right:
      x = box.x + box.width - w;
      break;
  }
  float y = box.y;
  switch (verticalOf(text.alignment)) {
    case VerticalAlign::Bottom:
      break;
    case VerticalAlign::Middle:
      y = box.y + (box.height - h) * 0.5f;
      break;
    case VerticalAlign::Top:
      y = box.y + box.height - h;
      break;
  }
  return {x, y, w, h};
}

// Where each shown UI object comes in the window's drawing: canvases by sorting order (the
// later when level), then each element before its children, children in order.
class DrawOrder {
 public:
  explicit DrawOrder(const engine::World& world) {
    for (const engine::Canvas* c : engine::uiLayers(world)) number(c->gameObject());
  }
  int of(const GameObject& o) const {
    const auto it = order_.find(&o);
    return it == order_.end() ? -1 : it->second;
  }

 private:
  void number(const GameObject& o) {
    order_[&o] = next_++;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      if (o.child(i).activeInHierarchy() && !engine::startsOwnLayer(o.child(i))) number(o.child(i));
    }
  }
  std::unordered_map<const GameObject*, int> order_;
  int next_ = 0;
};

}  // namespace

std::string describe(const LayoutFinding& f) {
  return "Scenes/" + f.scene + ".json " + f.path + " at " + std::to_string(f.shape.width) + "x" +
         std::to_string(f.shape.height) + " " + f.language + ": " + f.problem;
}

std::vector<Button*> reachableButtons(const engine::World& world) {
  std::vector<Button*> all;
  world.findComponents(all);
  const Rect far{-kFarReach, -kFarReach, 2.0f * kFarReach, 2.0f * kFarReach};
  std::vector<Button*> out;
  for (Button* b : all) {
    const GameObject& o = b->gameObject();
    if (!b->interactable || !o.activeInHierarchy() || !engine::rootCanvasOf(o)) continue;
    const Rect r = engine::screenRect(o, screenOf(world));
    if (r.width <= 0.0f || r.height <= 0.0f) continue;
    const GameObject* hit = engine::uiElementAt(world, centreOf(r), far);
    if (hit && hit->getComponentInParent<Button>() == b) out.push_back(b);
  }
  return out;
}

std::vector<ScreenFault> ScreenInspector::inspect(const engine::World& world) const {
  const Vec2 screen = screenOf(world);
  std::vector<ScreenFault> out;
  const std::vector<Button*> buttons = reachableButtons(world);
  std::vector<Rect> rects;
  for (Button* b : buttons) rects.push_back(engine::screenRect(b->gameObject(), screen));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (std::string off = offScreen(rects[i], screen); !off.empty())
      out.push_back({buttons[i]->gameObject().path(), off});
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      const Rect both = intersect(rects[i], rects[j]);
      if (both.width <= kSlack || both.height <= kSlack) continue;
      out.push_back({buttons[i]->gameObject().path(), "overlaps " + buttons[j]->gameObject().path() + " by " +
                                                          sizeText(both.width, both.height) + " px"});
    }
  }
  std::vector<engine::Text*> labels;
  world.findComponents(labels);
  const DrawOrder order(world);
  // Labels beneath an open window's backdrop are meant to be covered by the window.
  int backdrop = -1;
  std::vector<engine::Image*> images;
  world.findComponents(images);
  for (const engine::Image* image : images) {
    const GameObject& o = image->gameObject();
    if (!image->takesTouches || !o.activeInHierarchy() || !engine::rootCanvasOf(o)) continue;
    const Rect r = engine::screenRect(o, screen);
    const bool whole =
        r.x <= kSlack && r.y <= kSlack && r.x + r.width >= screen.x - kSlack && r.y + r.height >= screen.y - kSlack;
    if (whole) backdrop = std::max(backdrop, order.of(o));
  }
  for (const engine::Text* t : labels) {
    const std::optional<Rect> lines = checkLabel(*t, screen, out);
    if (!lines || order.of(t->gameObject()) < backdrop) continue;
    // Words drawn over by another button (a neighbouring card, a menu button) are lost to the
    // player even when they fit their own box.
    const GameObject& o = t->gameObject();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const GameObject& b = buttons[i]->gameObject();
      const auto* image = b.getComponent<engine::Image>();
      if (isWithin(o, b) || !image || image->color.a <= 0.0f || order.of(b) < order.of(o)) continue;
      const Rect both = intersect(*lines, rects[i]);
      if (both.width <= kSlack || both.height <= kSlack) continue;
      out.push_back({o.path(), "text " + shortText(t->text) + " lies under " + b.path() + " by " +
                                   sizeText(both.width, both.height) + " px"});
    }
  }
  return out;
}

std::optional<Rect> ScreenInspector::checkLabel(const engine::Text& text, Vec2 screen,
                                                std::vector<ScreenFault>& out) const {
  const GameObject& o = text.gameObject();
  if (text.text.empty() || text.color.a <= 0.0f || !o.activeInHierarchy() || !engine::rootCanvasOf(o)) return {};
  const engine::UiPlacement at = engine::placement(o, screen);
  const Rect r = at.screenRect();
  // The renderer draws in its box rounded to whole pixels.
  const float x0 = std::round(r.x);
  const float y0 = std::round(r.y);
  const Rect box{x0, y0, std::round(r.x + r.width) - x0, std::round(r.y + r.height) - y0};
  const float scale = std::abs(at.scale.y);
  if (box.width <= 0.0f || box.height <= 0.0f || scale <= 0.0f) return {};
  const int size = fittedSize(fonts_, text, box.width, box.height, scale);
  const LabelSize drawn = measureLabel(fonts_, labelRequest(text, box.width, scale, size));
  if (drawn.lines == 0) return {};
  if (!labelFits(drawn, box.width, box.height)) {
    std::string problem = "text " + shortText(text.text) + " does not fit its " + sizeText(box.width, box.height) +
                          " px box: drawn " +
                          sizeText(static_cast<float>(drawn.width), static_cast<float>(drawn.height)) + " px in " +
                          std::to_string(drawn.lines) + (drawn.lines == 1 ? " line" : " lines");
    if (text.bestFit) problem += ", even at its smallest size " + std::to_string(size);
    out.push_back({o.path(), problem});
  }
  // A list's rows are cut to their viewport on purpose; anything else cut by the screen's edge
  // loses letters the player needs.
  const Rect lines = drawnLines(text, box, drawn);
  if (insideScrollView(o)) return lines;
  if (std::string off = offScreen(lines, screen); !off.empty()) {
    out.push_back({o.path(), "text " + shortText(text.text) + " runs " + off});
  }
  return lines;
}

std::vector<ScreenFault> ScreenInspector::outsideWindow(const engine::World& world,
                                                        const std::vector<const GameObject*>& window,
                                                        const std::vector<const GameObject*>& exempt) {
  std::vector<ScreenFault> out;
  // The window is named by the largest thing the tap showed (its backdrop or its frame).
  const Vec2 screen = screenOf(world);
  std::string named;
  float largest = -1.0f;
  for (const GameObject* w : window) {
    const Rect r = engine::screenRect(*w, screen);
    if (r.width * r.height > largest) {
      largest = r.width * r.height;
      named = w->path();
    }
  }
  for (Button* b : reachableButtons(world)) {
    const GameObject& o = b->gameObject();
    auto within = [&](const GameObject* root) { return isWithin(o, *root); };
    if (std::any_of(window.begin(), window.end(), within) || std::any_of(exempt.begin(), exempt.end(), within))
      continue;
    out.push_back({o.path(), "stays tappable outside the open window " + named});
  }
  return out;
}

namespace {

// One fresh process after another on one set of services, each started past the title as a new
// player, with taps routed as a finger's are.
class Prober {
 public:
  Prober(const LayoutSweep& sweep, Fonts& fonts) : sweep_(sweep), inspector_(fonts), runtime_(sweep.services()) {}

  std::vector<LayoutFinding> run() {
    std::vector<PlayerStage> players = sweep_.players;
    if (players.empty()) players.push_back({"a new player", {}});
    for (const std::string& scene : sweep_.scenes) {
      for (const ScreenShape& shape : sweep_.shapes) {
        for (const std::string& language : sweep_.languages) {
          for (const PlayerStage& player : players) {
            scene_ = scene;
            shape_ = shape;
            language_ = language;
            player_ = &player;
            launchedAt_ = shape;
            sweepScene(true);
            // The same screens on a device that reported the first shape when the game
            // started and was then resized or turned: layout must follow the screen it is
            // drawn on, not the one the scene opened on.
            if (sweep_.resized && !sweep_.shapes.empty()) {
              const ScreenShape first = sweep_.shapes.front();
              if (first.width != shape.width || first.height != shape.height) {
                launchedAt_ = first;
                sweepScene(false);
              }
            }
          }
        }
      }
    }
    return std::move(findings_);
  }
  int screensLookedAt() const { return screens_; }

 private:
  // What was on screen before a tap.
  struct Before {
    std::unordered_set<const GameObject*> shown;
    std::unordered_set<const Button*> reachable;
    bool gate = false;
    int moneyOrder = 0;
  };

  engine::World& world() { return runtime_.world(); }

  void launch() {
    GameServices& s = runtime_.services();
    s.store().deleteAll();
    // What the first start writes for a new player, in the language being looked at.
    s.store().setString(savekey::Language, language_);
    s.store().setInt(savekey::UnlockFishing, 1);
    s.store().setInt(savekey::MyLevel, 1);
    s.store().setInt(savekey::MyCoin, 10000);
    s.store().setInt(savekey::MyCash, 100);
    s.store().setString(savekey::ExitGameDate, kPlayGameDay);
    s.virtualClock().set(*engine::parseStamp(kPlayDay));
    s.testDevice().setLanguage(language_ == "Ko" ? "ko" : "en");
    s.setScreenSize({launchedAt_.width, launchedAt_.height});
    runtime_.launch(scene_, [this, &s] {
      TitleManager::boolTitleMode = false;
      if (player_->progress) player_->progress(s.store());
    });
    engine::Input& input = world().input();
    input.setScreenSize({static_cast<float>(shape_.width), static_cast<float>(shape_.height)});
    input.setMobile(s.testDevice().isMobile());
    settle(sweep_.startSeconds);
  }

  void frame() {
    runtime_.services().virtualClock().advance(engine::kFrameAt60);
    world().frame(engine::kFrameAt60);
    world().input().beginFrame();
  }
  void settle(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < frames && runtime_.running(); ++i) frame();
  }

  // Every button of the scene, shown or not, in a fixed order: the same button has the same
  // index in every fresh launch.
  std::vector<Button*> allButtons() {
    std::vector<Button*> all;
    world().findComponents(all, true);
    return all;
  }
  int indexOf(const Button* b) {
    const std::vector<Button*> all = allButtons();
    return static_cast<int>(std::find(all.begin(), all.end(), b) - all.begin());
  }

  // Taps a button at the middle of its part on the screen; false when none of it is there.
  bool tap(int index) {
    const std::vector<Button*> all = allButtons();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return false;
    const Vec2 screen = screenOf(world());
    const Rect seen = intersect(engine::screenRect(all[static_cast<std::size_t>(index)]->gameObject(), screen),
                                Rect{0.0f, 0.0f, screen.x, screen.y});
    if (seen.width <= 0.0f || seen.height <= 0.0f) return false;
    const Vec2 at = centreOf(seen);
    world().input().pointerDown(at);
    frame();
    world().input().pointerUp(at);
    frame();
    settle(sweep_.settleSeconds);
    return true;
  }

  // A window that raised the gate but shows no button yet is given more time.
  void waitForButtonsIn(const Before& before) {
    const int frames = static_cast<int>(std::lround(sweep_.patienceSeconds * 60.0));
    for (int i = 0; i < frames && runtime_.running() && UITouch::boolUIOn && !before.gate; ++i) {
      if (world().activeSceneName() != scene_ || world().loadPending()) return;
      const std::vector<const GameObject*> shown = newlyShown(before);
      for (Button* b : reachableButtons(world())) {
        if (std::any_of(shown.begin(), shown.end(),
                        [&](const GameObject* w) { return isWithin(b->gameObject(), *w); })) {
          return;
        }
      }
      frame();
    }
  }

  const GameObject* moneyCanvas() {
    MyMoneyManager* money = MyMoneyManager::instance.get();
    const engine::Canvas* canvas = money ? engine::rootCanvasOf(money->gameObject()) : nullptr;
    return canvas ? &canvas->gameObject() : nullptr;
  }

  Before look() {
    Before b;
    for (std::size_t i = 0; i < world().rootCount(); ++i) collectShown(world().root(i), b.shown);
    for (Button* r : reachableButtons(world())) b.reachable.insert(r);
    b.gate = UITouch::boolUIOn;
    if (const GameObject* m = moneyCanvas()) b.moneyOrder = m->getComponent<engine::Canvas>()->sortingOrder;
    return b;
  }
  static void collectShown(const GameObject& o, std::unordered_set<const GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    out.insert(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i) collectShown(o.child(i), out);
  }

  // The outermost objects that a tap showed.
  std::vector<const GameObject*> newlyShown(const Before& before) {
    std::vector<const GameObject*> out;
    std::unordered_set<const GameObject*> now;
    for (std::size_t i = 0; i < world().rootCount(); ++i) collectShown(world().root(i), now);
    for (const GameObject* o : now) {
      if (before.shown.count(o)) continue;
      if (o->parent() && now.count(o->parent()) && !before.shown.count(o->parent())) continue;
      out.push_back(o);
    }
    std::sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) { return a->path() < b->path(); });
    return out;
  }

  bool coversScreen(const GameObject& o) {
    const Vec2 screen = screenOf(world());
    const Rect r = engine::screenRect(o, screen);
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= screen.x - kSlack && r.y + r.height >= screen.y - kSlack;
  }

  void report(const std::vector<ScreenFault>& faults, const std::string& after) {
    for (const ScreenFault& f : faults) {
      LayoutFinding finding{scene_, f.path, shape_, language_, f.problem + after};
      const std::string key = describe({scene_, f.path, shape_, language_, f.problem});
      if (seen_.insert(key).second) findings_.push_back(std::move(finding));
    }
  }

  std::string stepsText(const std::vector<std::string>& steps) {
    std::string out = " (" + player_->name;
    if (launchedAt_.width != shape_.width || launchedAt_.height != shape_.height) {
      out += ", started at " + std::to_string(launchedAt_.width) + "x" + std::to_string(launchedAt_.height);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) out += (i == 0 ? ", after tapping " : ", then ") + steps[i];
    return out + ")";
  }

  // Fresh launch, the taps of `path`, then a look at the screen; the buttons a further tap may
  // try (those that the last tap brought into its window), or none when the taps left the scene.
  std::vector<int> probe(const std::vector<int>& path) {
    // A tap that takes the player to another scene does so at every shape and in every
    // language; that scene is looked at on its own, so the way there is walked only once. So is
    // a tap that brings back the screen the scene opened with (a window's close button).
    std::string way = scene_ + "|" + player_->name;
    for (int index : path) way += "|" + std::to_string(index);
    if (walked_.count(way)) return {};
    launch();
    std::vector<std::string> names;
    const Before opened = look();
    Before before = opened;
    for (int index : path) {
      const std::vector<Button*> all = allButtons();
      names.push_back(all[static_cast<std::size_t>(index)]->gameObject().path());
      before = look();
      try {
        if (!tap(index)) return {};
        waitForButtonsIn(before);
      } catch (const std::exception& e) {
        report({{names.back(), std::string("tapping it stopped the game: ") + e.what()}}, stepsText(names));
        return {};
      }
      if (!runtime_.running() || world().activeSceneName() != scene_ || world().loadPending()) {
        walked_.insert(way);
        return {};
      }
    }
    if (!path.empty() && look().shown == opened.shown && UITouch::boolUIOn == opened.gate) {
      walked_.insert(way);
      return {};
    }
    const std::string after = stepsText(names);
    ++screens_;
    report(inspector_.inspect(world()), after);
    if (path.empty()) {
      std::vector<int> out;
      for (Button* b : reachableButtons(world())) out.push_back(indexOf(b));
      return out;
    }
    const std::vector<const GameObject*> shown = newlyShown(before);
    // A window that raised the gate, or a modal over it (a full-screen backdrop of its own),
    // keeps every button outside it from the finger.
    const bool modal = UITouch::boolUIOn &&
                       (!before.gate ||
                        std::any_of(shown.begin(), shown.end(), [&](const GameObject* o) { return coversScreen(*o); }));
    if (modal && !shown.empty()) {
      std::vector<const GameObject*> exempt;
      const GameObject* money = moneyCanvas();
      if (money && money->getComponent<engine::Canvas>()->sortingOrder > before.moneyOrder) exempt.push_back(money);
      report(ScreenInspector::outsideWindow(world(), shown, exempt), after);
    }
    std::vector<int> further;
    for (Button* b : reachableButtons(world())) {
      if (before.reachable.count(b)) continue;
      const GameObject& o = b->gameObject();
      if (!std::any_of(shown.begin(), shown.end(), [&](const GameObject* w) { return isWithin(o, *w); })) continue;
      further.push_back(indexOf(b));
    }
    return further;
  }

  // `deep`: also the buttons of the windows the first taps open.
  void sweepScene(bool deep) {
    for (int first : probe({})) {
      const std::vector<int> further = probe({first});
      if (!deep) continue;
      for (int second : further) probe({first, second});
    }
  }

  const LayoutSweep& sweep_;
  ScreenInspector inspector_;
  GameRuntime runtime_;
  std::string scene_;
  ScreenShape shape_;
  std::string language_;
  const PlayerStage* player_ = nullptr;
  ScreenShape launchedAt_;
  int screens_ = 0;
  std::vector<LayoutFinding> findings_;
  std::set<std::string> seen_;
  std::set<std::string> walked_;
};

}  // namespace

LayoutSweep shippedSweep(const std::string& resourcesDir) {
  LayoutSweep sweep;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(resourcesDir) / "Scenes", error)) {
    if (entry.path().extension() == ".json") sweep.scenes.push_back(entry.path().stem().string());
  }
  std::sort(sweep.scenes.begin(), sweep.scenes.end());
  sweep.players.push_back({"a new player", {}});
  // Past the first levels: every place and menu button open and the town hall's elder met, so
  // the order board and the windows behind later buttons are looked at too.
  sweep.players.push_back({"a player with every place open", [](engine::Store& store) {
                             const std::pair<const char*, const char*> codes[] = {{"CSV/MainBtn", "unlockCode"},
                                                                                  {"CSV/OpenMap", "saveCode"},
                                                                                  {"CSV/Navigation", "openCode"},
                                                                                  {"CSV/Order", "openCode"}};
                             for (const auto& [table, column] : codes) {
                               for (const CSVRow& row : CSVReader::Read(table)) {
                                 store.setInt(savekey::Flag(row[column].asString()), 1);
                               }
                             }
                             store.setInt(savekey::NpcDialogue("Elder"), 1);
                           }});
  sweep.services = [resourcesDir] {
    GameOptions options;
    options.resourcesDir = resourcesDir;
    return GameServices::make(options, ServiceKind::Scripted);
  };
  return sweep;
}

std::vector<LayoutFinding> sweepLayout(const LayoutSweep& sweep, Fonts& fonts, int* screens) {
  Prober prober(sweep, fonts);
  std::vector<LayoutFinding> findings = prober.run();
  if (screens) *screens = prober.screensLookedAt();
  return findings;
}

int runLayoutCheck(const std::string& resourcesDir, std::ostream& out, const std::string& scene) {
  const bool ttf = TTF_Init() == 0;
  int status = 0;
  {
    LayoutSweep sweep = shippedSweep(resourcesDir);
    const bool known = std::find(sweep.scenes.begin(), sweep.scenes.end(), scene) != sweep.scenes.end();
    if (!scene.empty()) sweep.scenes = known ? std::vector<std::string>{scene} : std::vector<std::string>{};
    const engine::FileResources resources(resourcesDir);
    Fonts fonts(&resources);
    if (!ttf || !fonts.has(Fonts::Face::Regular)) {
      out << "cannot measure labels: the text font (NanumSquareRound) is not installed\n";
      status = 1;
    } else if (sweep.scenes.empty()) {
      if (scene.empty())
        out << resourcesDir << "/Scenes holds no scenes\n";
      else
        out << resourcesDir << "/Scenes holds no scene " << scene << " (Scenes/" << scene << ".json)\n";
      status = 1;
    } else {
      int screens = 0;
      const std::vector<LayoutFinding> findings = sweepLayout(sweep, fonts, &screens);
      for (const LayoutFinding& f : findings) out << describe(f) << "\n";
      out << screens << " screens of " << sweep.scenes.size()
          << (sweep.scenes.size() == 1 ? " scene at " : " scenes at ") << sweep.shapes.size() << " shapes in "
          << sweep.languages.size() << " languages: " << findings.size()
          << (findings.size() == 1 ? " finding\n" : " findings\n");
      status = findings.empty() ? 0 : 1;
    }
  }
  if (ttf) TTF_Quit();
  return status;
}

}  // namespace app
