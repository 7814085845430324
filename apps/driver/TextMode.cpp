#include "apps/driver/TextMode.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "apps/driver/Readout.h"
#include "apps/runtime/GameRuntime.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace driver {
namespace {

// Game time that passes after each step, so that the step's fades and popups settle.
constexpr int kSettleFrames = 30;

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

class TextSession {
 public:
  // The player's own game, silent: a terminal has no sound to play.
  TextSession(const app::GameOptions& options, std::ostream& out)
      : out_(out), runtime_(app::GameServices::make(options, app::ServiceKind::Player)) {
    runtime_.services().setScreenSize({1280, 720});
  }

  void start() {
    runtime_.launch();
    runtime_.world().input().setScreenSize({1280, 720});
    settle(kSettleFrames);
  }

  bool quitRequested() { return runtime_.services().device().quitRequested(); }

  void settle(int frames) {
    for (int i = 0; i < frames && runtime_.running(); ++i) {
      engine::World& w = runtime_.world();
      w.frame(engine::kFrameAt60);
      w.input().beginFrame();
    }
  }

  // Prints the screen and remembers what each number taps.
  void show() {
    engine::World& w = runtime_.world();
    choices_.clear();
    out_ << "\n== " << w.activeSceneName() << " ==\n";
    std::vector<engine::Text*> texts;
    w.findComponents(texts);
    for (engine::Text* t : texts) {
      if (t->gameObject().getComponentInParent<engine::Button>()) continue;
      const std::string text = oneLine(plainText(t->text));
      if (!text.empty()) out_ << "  " << text << "\n";
    }
    std::vector<engine::Button*> buttons;
    w.findComponents(buttons);
    for (engine::Button* b : buttons) {
      engine::Vec2 p;
      if (!b->interactable || !screenPointOf(w, b->gameObject(), p)) continue;
      engine::GameObject* hit = engine::uiElementAt(w, p);
      if (!hit || hit->getComponentInParent<engine::Button>() != b) continue;
      const auto label = textOf(b->gameObject());
      const std::string shown = label && !plainText(*label).empty() ? oneLine(plainText(*label)) : b->gameObject().name();
      choices_.push_back({&b->gameObject(), p, shown});
    }
    std::vector<engine::TouchArea*> areas;
    w.findComponents(areas);
    for (engine::TouchArea* a : areas) {
      engine::Vec2 p;
      if (!screenPointOf(w, a->gameObject(), p) || engine::uiElementAt(w, p)) continue;
      if (engine::touchAreaAt(w, p) != a) continue;
      choices_.push_back({&a->gameObject(), p, a->gameObject().name() + " (in the room)"});
    }
    // Top to bottom, then left to right, as the eye reads the screen.
    std::stable_sort(choices_.begin(), choices_.end(), [](const Choice& x, const Choice& y) {
      if (std::fabs(x.point.y - y.point.y) > 8.0f) return x.point.y > y.point.y;
      return x.point.x < y.point.x;
    });
    for (std::size_t i = 0; i < choices_.size(); ++i) out_ << "  [" << i + 1 << "] " << choices_[i].label << "\n";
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

 private:
  void press(engine::Vec2 at) {
    engine::World& w = runtime_.world();
    w.input().pointerDown(at);
    settle(1);
    w.input().pointerUp(at);
    settle(kSettleFrames);
  }

  std::ostream& out_;
  app::GameRuntime runtime_;
  std::vector<Choice> choices_;
};

}  // namespace

int runTextMode(const app::GameOptions& options, std::istream& in, std::ostream& out) {
  TextSession session(options, out);
  session.start();
  out << "Moonpurr in text: type a number to tap, 'wait S', 'back' or 'quit'.\n";
  std::string line;
  while (true) {
    if (session.quitRequested()) {
      out << "The game has closed.\n";
      return 0;
    }
    session.show();
    out << "> " << std::flush;
    if (!std::getline(in, line)) break;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word.empty()) continue;
    if (word == "quit") break;
    if (word == "wait") {
      double seconds = 0;
      if (!(words >> seconds) || seconds < 0) {
        out << "wait how long? (wait 5)\n";
        continue;
      }
      session.settle(static_cast<int>(std::llround(seconds * 60.0)));
      continue;
    }
    if (word == "back") {
      if (!session.back()) out << "There is no window to close.\n";
      continue;
    }
    std::size_t number = 0;
    if (std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      number = std::stoul(word);
    }
    if (!session.tap(number)) out << "Type one of the numbers shown, 'wait S', 'back' or 'quit'.\n";
  }
  out << "Goodbye! The cats will keep your seat warm.\n";
  return 0;
}

}  // namespace driver
