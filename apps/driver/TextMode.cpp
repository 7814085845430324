#include "apps/driver/TextMode.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "Scripts/Global/Frame/FadeCurtain.h"
#include "apps/driver/Readout.h"
#include "apps/driver/Targets.h"
#include "apps/runtime/GameRuntime.h"
#include "engine/core/Registry.h"
#include "engine/services/Store.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace driver {
namespace {

// Game time that passes after each step, so that the step's fades and popups settle.
constexpr int kSettleFrames = 30;
// After that, the game goes on while its words still change (a line typing itself out, coins
// counting up), until they have held still this long...
constexpr int kStillFrames = 12;
// ...or this long has passed, so a clock ticking on screen cannot hold the player up.
constexpr int kMostSettleFrames = 10 * 60;
// How long the game may go on by itself while nothing can be tapped (a logo, a curtain, a reveal).
constexpr int kMostBusyFrames = 15 * 60;
// `wait` passes game time frame by frame: an hour is the most one line may ask for.
constexpr double kLongestWait = 3600.0;

constexpr const char* kCommands =
    "Type a number to tap that button, 'wait S' to let S seconds of game time pass, 'back' to close the "
    "window on top, 'help' or 'quit'.";

// A figure the game shows, said with what it counts: `line` reads each "{Class.field}" label
// of the live game, and "{#id:English}" is a system text (its English for content without the
// table). `beside` names labels next to the figures that the line already says in words (the
// level badge's "Lv").
struct Counter {
  const char* line;
  std::vector<const char*> beside;
};

const Counter kCounters[] = {
    {"Level {MyLevelManager.textMyLevel}, experience {MyLevelManager.textMyExp}", {"TextLv"}},
    {"{DialogueManager.textName}: {DialogueManager.textDialogue}", {}},
};

// Words put before a figure that a field of a manager or of every row of a list shows.
struct Caption {
  const char* field;
  const char* words;
};

const Caption kCaptions[] = {
    {"MyMoneyManager.textMyCoin", "{#301:Coins}"},
    {"MyMoneyManager.textMyCash", "{#302:Moonstones}"},
    {"AchievementList.textGage", "Progress"},
    {"OrderList01.textRemainCount", "Order"},
    {"OrderList02.textRemainCount", "Order"},
    {"InventoryManager.textSellCount", "How many"},
    {"InventoryManager.textSellPrice", "Price"},
    {"FishManager.textItemCount", "Caught"},
    {"OrderManager.textFreeOrderRemainCount", "Order"},
    {"OrderManager.textTimer", "New orders in"},
    {"CropsManager.textTimer", "Ripe in"},
    {"TownHallCrops.textTimer", "Ripe in"},
};

// "{#301:Coins}" and plain words alike, in the player's language.
std::string sayWords(std::string_view words, const PlayerWords& names) {
  if (words.size() < 3 || words.front() != '{' || words[1] != '#') return std::string(words);
  const auto colon = words.find(':');
  return names.message(std::stoi(std::string(words.substr(2, colon - 2))),
                       words.substr(colon + 1, words.size() - colon - 2));
}

// What the game is doing while it shows something that cannot be tapped, by the object that
// shows it. A moment between two of them (a scene's first frame) goes unsaid.
struct Activity {
  const char* shown;
  const char* words;
};

const Activity kActivities[] = {
    {"LoadingManager.panelLoading", "Loading..."},
    {"LanguageManager.panelBlack", "Loading..."},
    {"TitleManager.bgTitleLogo", "The title is coming up..."},
    {"UsingMagicManager.imageEffectFrame", "The witch is casting her magic..."},
    {"UsingMagicManager.panelUsingMagic", "A new place is being revealed..."},
    {"RewardManager.panelReward", "A reward is being revealed..."},
    {"DialogueManager.panelDialogue", "Someone is talking..."},
};

struct Choice {
  engine::GameObject* object;
  engine::Vec2 point;
  std::string label;
};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string oneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

// The live object a script would name `target`, or nothing when the scene has none.
engine::GameObject* liveObject(engine::World& world, std::string_view target) {
  const Resolution r = resolveTarget(world, target);
  return r.problem.empty() ? r.object : nullptr;
}

class TextSession {
 public:
  // The player's own game, silent: a terminal has no sound to play.
  TextSession(const app::GameOptions& options, std::ostream& out)
      : out_(out), runtime_(app::GameServices::make(options, app::ServiceKind::Player)) {
    runtime_.services().setScreenSize({1280, 720});
  }

  void start() {
    runtime_.launchRecovering();
    runtime_.world().input().setScreenSize({1280, 720});
    settleAfterStep();
  }

  bool quitRequested() { return runtime_.services().device().quitRequested(); }

  void settle(int frames) {
    for (int i = 0; i < frames && runtime_.running(); ++i) {
      engine::World& w = runtime_.world();
      w.frame(engine::kFrameAt60);
      w.input().beginFrame();
    }
  }

  // Prints the screen and remembers what each number taps. While nothing can be tapped, says
  // what the game is doing and lets it go on a while, so that a player never has to guess how
  // long a logo or a curtain lasts.
  void show() {
    findChoices();
    std::string said;
    for (int waited = 0; choices_.empty() && waited < kMostBusyFrames && runtime_.running(); waited += 6) {
      if (const std::string now = activity(); !now.empty() && now != said) {
        out_ << "  (" << now << ")\n";
        said = now;
      }
      settle(6);
      findChoices();
    }
    if (choices_.empty()) out_ << "  (Nothing can be tapped yet; 'wait 1' lets the game go on.)\n";
    print();
  }

  bool tap(std::size_t number) {
    if (number == 0 || number > choices_.size()) return false;
    press(choices_[number - 1].point);
    return true;
  }

  // Closes the window on top: the first button a finger can reach whose name says close or back.
  bool back() {
    for (const Choice& c : choices_) {
      const std::string name = lower(c.object->name());
      if (name.find("close") != std::string::npos || name.find("back") != std::string::npos) {
        press(c.point);
        return true;
      }
    }
    return false;
  }

  // The fades and popups of a step, then the game until its words hold still.
  void settleAfterStep() {
    settle(kSettleFrames);
    std::vector<std::string> before = visibleWords();
    int still = 0;
    for (int f = 0; f < kMostSettleFrames && still < kStillFrames && runtime_.running(); ++f) {
      settle(1);
      std::vector<std::string> now = visibleWords();
      still = now == before ? still + 1 : 0;
      before = std::move(now);
    }
  }

 private:
  PlayerWords words() const { return PlayerWords(engine::store().getString("saveLanguage")); }

  std::vector<std::string> visibleWords() {
    std::vector<engine::Text*> texts;
    runtime_.world().findComponents(texts);
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const engine::Text* t : texts) out.push_back(t->text);
    return out;
  }

  std::string activity() {
    engine::World& w = runtime_.world();
    if (w.loadPending()) return "Loading...";
    for (const Activity& a : kActivities) {
      const engine::GameObject* o = liveObject(w, a.shown);
      if (o && o->activeInHierarchy()) return a.words;
    }
    // The curtain that fades between two places.
    for (const engine::Behaviour* b : w.behaviours()) {
      if (dynamic_cast<const FadeCurtain*>(b) && b->gameObject().activeInHierarchy()) return "Loading...";
    }
    return {};
  }

  void findChoices() {
    engine::World& w = runtime_.world();
    const PlayerWords names = words();
    choices_.clear();
    std::vector<engine::Button*> buttons;
    w.findComponents(buttons);
    for (engine::Button* b : buttons) {
      engine::Vec2 p;
      if (!b->interactable || !screenPointOf(w, b->gameObject(), p)) continue;
      engine::GameObject* hit = engine::uiElementAt(w, p);
      if (!hit || hit->getComponentInParent<engine::Button>() != b) continue;
      choices_.push_back({&b->gameObject(), p, names.buttonName(b->gameObject())});
    }
    std::vector<engine::TouchArea*> areas;
    w.findComponents(areas);
    for (engine::TouchArea* a : areas) {
      engine::Vec2 p;
      if (!screenPointOf(w, a->gameObject(), p) || engine::uiElementAt(w, p)) continue;
      if (engine::touchAreaAt(w, p) != a) continue;
      const auto sprite = imageOf(a->gameObject());
      std::string name = a->gameObject().name();
      if (sprite && !sprite->empty()) name = names.pictureName(*sprite).value_or(pictureWord(*sprite));
      choices_.push_back({&a->gameObject(), p, name + " (in the room)"});
    }
    // Top to bottom, then left to right, as the eye reads the screen.
    std::stable_sort(choices_.begin(), choices_.end(), [](const Choice& x, const Choice& y) {
      if (std::fabs(x.point.y - y.point.y) > 8.0f) return x.point.y > y.point.y;
      return x.point.x < y.point.x;
    });
    // Buttons that read alike (a skip button on every order card) say which one they are.
    // Those that still read alike (rows of one list) are counted off in reading order.
    std::map<std::string, int> seen;
    for (const Choice& c : choices_) ++seen[c.label];
    for (Choice& c : choices_) {
      if (seen[c.label] < 2) continue;
      const std::string context = wordsAround(*c.object);
      if (!context.empty() && context != c.label) c.label += " (" + context + ")";
    }
    seen.clear();
    for (const Choice& c : choices_) ++seen[c.label];
    std::map<std::string, int> counted;
    for (Choice& c : choices_) {
      if (seen[c.label] > 1) c.label += " " + std::to_string(++counted[c.label]);
    }
  }

  void print() {
    engine::World& w = runtime_.world();
    const PlayerWords names = words();
    out_ << "\n== " << w.activeSceneName() << " ==\n";
    std::set<const engine::GameObject*> said;
    std::vector<std::string> lines = counterLines(names, said);
    const std::map<const engine::GameObject*, std::string> captions = captionsOf(names);
    std::set<std::string> buttonNames;
    for (const Choice& c : choices_) buttonNames.insert(c.label);
    std::vector<engine::Text*> texts;
    w.findComponents(texts);
    for (engine::Text* t : texts) {
      const engine::GameObject& o = t->gameObject();
      if (said.count(&o) || o.getComponentInParent<engine::Button>() || covered(o)) continue;
      std::string text = oneLine(plainText(t->text));
      // The title's "Tap to start" is the button's own name: said once, as the button.
      if (text.empty() || buttonNames.count(text)) continue;
      if (const auto caption = captions.find(&o); caption != captions.end()) {
        text = caption->second + " " + text;
      } else if (isFigure(text)) {
        if (const auto what = pictureBeside(o, names)) text = *what + " " + text;
      }
      out_ << "  " << text << "\n";
    }
    for (const std::string& line : lines) out_ << "  " << line << "\n";
    for (std::size_t i = 0; i < choices_.size(); ++i) out_ << "  [" << i + 1 << "] " << choices_[i].label << "\n";
  }

  // The counters the screen shows, each said in words; the labels they read go into `said`.
  std::vector<std::string> counterLines(const PlayerWords& names, std::set<const engine::GameObject*>& said) {
    engine::World& w = runtime_.world();
    std::vector<std::string> lines;
    for (const Counter& counter : kCounters) {
      std::string line;
      std::vector<const engine::GameObject*> read;
      bool shown = true;
      for (std::string_view rest = counter.line; !rest.empty() && shown;) {
        const auto open = rest.find('{');
        if (open == std::string_view::npos) {
          line += rest;
          break;
        }
        line += rest.substr(0, open);
        const auto close = rest.find('}', open);
        const std::string_view inside = rest.substr(open + 1, close - open - 1);
        rest.remove_prefix(close + 1);
        if (inside.front() == '#') {
          line += sayWords("{" + std::string(inside) + "}", names);
          continue;
        }
        const engine::GameObject* o = liveObject(w, inside);
        const auto* label = o ? o->getComponent<engine::Text>() : nullptr;
        shown = label && o->activeInHierarchy() && !label->text.empty() && !covered(*o);
        if (shown) {
          line += oneLine(plainText(label->text));
          read.push_back(o);
        }
      }
      if (!shown) continue;
      lines.push_back(line);
      for (const engine::GameObject* o : read) {
        said.insert(o);
        for (const char* name : counter.beside) {
          if (const engine::GameObject* next = o->parent() ? o->parent()->findChild(name) : nullptr) said.insert(next);
        }
      }
    }
    return lines;
  }

  // Whether a window lies over the label: what a finger would touch at its middle is drawn
  // after it (a panel opened over it), not under it (its own background, a box beside it).
  bool covered(const engine::GameObject& label) {
    engine::World& w = runtime_.world();
    engine::Vec2 p;
    if (!screenPointOf(w, label, p)) return false;
    const engine::GameObject* hit = engine::uiElementAt(w, p);
    return hit && hit != &label && drawnAfter(*hit, label);
  }

  // The UI's drawing order: canvases by sorting order (the later root when level), and inside
  // one, children over their parent and later siblings over earlier ones.
  static bool drawnAfter(const engine::GameObject& a, const engine::GameObject& b) {
    auto chain = [](const engine::GameObject& o) {
      std::vector<const engine::GameObject*> up;
      for (const engine::GameObject* at = &o; at; at = at->parent()) up.push_back(at);
      std::reverse(up.begin(), up.end());
      return up;
    };
    const auto ca = chain(a);
    const auto cb = chain(b);
    if (ca.front() != cb.front()) {
      const engine::Canvas* canvasA = engine::rootCanvasOf(a);
      const engine::Canvas* canvasB = engine::rootCanvasOf(b);
      const int orderA = canvasA ? canvasA->sortingOrder : 0;
      const int orderB = canvasB ? canvasB->sortingOrder : 0;
      if (orderA != orderB) return orderA > orderB;
      return ca.front()->siblingIndex() > cb.front()->siblingIndex();
    }
    std::size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == ca.size()) return false;  // `a` holds `b`: drawn under it
    if (i == cb.size()) return true;   // `a` lies inside `b`: drawn over it
    return ca[i]->siblingIndex() > cb[i]->siblingIndex();
  }

  // The caption of every label a live manager or row binds in a field of kCaptions.
  std::map<const engine::GameObject*, std::string> captionsOf(const PlayerWords& names) {
    std::map<const engine::GameObject*, std::string> out;
    const engine::Registry& registry = engine::Registry::global();
    for (engine::Behaviour* b : runtime_.world().behaviours()) {
      const engine::ClassInfo* info = registry.find(std::type_index(typeid(*b)));
      if (!info) continue;
      for (const Caption& caption : kCaptions) {
        const std::string_view field = caption.field;
        const auto dot = field.find('.');
        if (field.substr(0, dot) != info->name) continue;
        const engine::FieldInfo* f = info->field(field.substr(dot + 1));
        if (!f || !f->objects) continue;
        for (const engine::GameObject* o : f->objects(*b)) {
          if (o) out[o] = sayWords(caption.words, names);
        }
      }
    }
    return out;
  }

  // What a figure counts, by the picture beside it: "Minnow" for an order's 0/3 under its fish.
  static std::optional<std::string> pictureBeside(const engine::GameObject& label, const PlayerWords& names) {
    const engine::GameObject* group = label.parent();
    if (!group) return std::nullopt;
    for (std::size_t i = 0; i < group->childCount(); ++i) {
      const engine::GameObject& next = group->child(i);
      const auto* image = next.getComponent<engine::Image>();
      if (&next == &label || !image || !next.activeInHierarchy()) continue;
      if (auto named = names.pictureName(image->sprite)) return named;
    }
    if (const auto* image = group->getComponent<engine::Image>()) return names.pictureName(image->sprite);
    return std::nullopt;
  }

  void press(engine::Vec2 at) {
    engine::World& w = runtime_.world();
    w.input().pointerDown(at);
    settle(1);
    w.input().pointerUp(at);
    settleAfterStep();
  }

  std::ostream& out_;
  app::GameRuntime runtime_;
  std::vector<Choice> choices_;
};

}  // namespace

int runTextMode(const app::GameOptions& options, std::istream& in, std::ostream& out) {
  TextSession session(options, out);
  session.start();
  out << "Moonpurr in text. " << kCommands << "\n";
  std::string line;
  bool showScreen = true;
  while (true) {
    if (session.quitRequested()) {
      out << "The game has closed.\n";
      return 0;
    }
    if (showScreen) session.show();
    showScreen = true;
    out << "> " << std::flush;
    if (!std::getline(in, line)) break;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word.empty()) continue;
    if (word == "quit") break;
    if (word == "help") {
      out << kCommands << "\n";
      showScreen = false;
      continue;
    }
    if (word == "wait") {
      double seconds = 0;
      if (!(words >> seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > kLongestWait) {
        out << "wait how long? (wait 5, an hour at most)\n";
        continue;
      }
      session.settle(static_cast<int>(std::llround(seconds * 60.0)));
      continue;
    }
    if (word == "back") {
      if (!session.back()) out << "There is no window to close.\n";
      continue;
    }
    // Anything but a number on the screen, however long, is no choice.
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) number = 0;
    if (!session.tap(number)) out << "Type one of the numbers shown, or 'help'.\n";
  }
  out << "Goodbye! The cats will keep your seat warm.\n";
  return 0;
}

}  // namespace driver
