// Moonpurr's front door: one program for the game window, the headless script player, the text
// mode and the content checker.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/driver/Script.h"
#include "apps/driver/ScriptPlayer.h"
#include "apps/driver/TextMode.h"
#include "apps/window/LayoutCheck.h"
#include "apps/window/WindowApp.h"
#include "tools/contentcheck/ContentCheck.h"

namespace {

struct Options {
  enum class Mode { Window, Play, Text, CheckContent, CheckLayout };
  Mode mode = Mode::Window;
  std::vector<std::string> scripts;
  std::string saveDir;
  std::string language;
  std::string resourcesDir = MOONPURR_RESOURCES_DIR;
  bool developer = false;
  // --screenshot: the PNG to write instead of opening the window, at the window's size.
  std::string screenshot;
  int width = 1280;
  int height = 720;
};

void printUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: moonpurr [OPTIONS]\n"
               "       moonpurr --play SCRIPT... [OPTIONS]\n"
               "\n"
               "Moonpurr: a cozy witch, her cats and a town that wants things.\n"
               "\n"
               "  (no mode)           open the game window\n"
               "  --play SCRIPT...    play scripts headless; exit status 0 when every check passed\n"
               "  --text              play in the terminal\n"
               "  --check-content     check the shipped tables and scenes\n"
               "  --check-layout      check that every screen fits every phone shape, in every language\n"
               "  --screenshot FILE   write what the window would show to a PNG, after the --play script\n"
               "                      or, without one, once the game has reached its title\n"
               "\n"
               "  --size WxH          the window's size (default 1280x720)\n"
               "  --save-dir DIR      keep the saved game in DIR instead of the player's data folder\n"
               "  --lang CODE         take CODE (ko, en) as the device's language\n"
               "  --dev               make the developer panel reachable\n"
               "  --resources DIR     read the game's content from DIR\n"
               "  --help, --version\n");
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "moonpurr: %s\n", message.c_str());
  std::fprintf(stderr, "Try 'moonpurr --help'.\n");
  return 2;
}

// What the game's services are made from, the same in every mode.
app::GameOptions gameOptions(const Options& options) {
  app::GameOptions game;
  game.resourcesDir = options.resourcesDir;
  game.saveDir = options.saveDir;
  game.language = options.language;
  game.developer = options.developer;
  return game;
}

int playScripts(const Options& options) {
  const app::GameOptions play = gameOptions(options);
  int passed = 0;
  int failed = 0;
  bool allRan = true;
  for (const std::string& path : options.scripts) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cout << path << ": cannot open the script\n";
      allRan = false;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    driver::ParseResult parsed = driver::parseScript(text.str(), path);
    if (!parsed.error.empty()) {
      std::cout << parsed.error << "\n";
      allRan = false;
      continue;
    }
    try {
      driver::ScriptPlayer player(play, std::cout);
      const driver::PlayResult r = player.play(parsed.commands);
      passed += r.passed;
      failed += r.failed;
      allRan = allRan && !r.stopped;
    } catch (const std::exception& e) {
      std::cout << path << ": cannot start the game: " << e.what() << "\n";
      allRan = false;
    }
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 && allRan ? 0 : 1;
}

app::WindowOptions windowOptions(const Options& options) {
  app::WindowOptions w;
  w.player = gameOptions(options);
  w.width = options.width;
  w.height = options.height;
  w.screenshotFile = options.screenshot;
  if (!options.scripts.empty()) w.playScript = options.scripts.front();
  return w;
}

// "1280x720" with both sides from 16 to 8192 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    const int w = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    const int h = std::stoi(text.substr(x + 1), &used);
    if (used != text.size() - x - 1 || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)what;
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      printUsage(stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("moonpurr %s\n", MOONPURR_VERSION);
      return 0;
    }
    if (arg == "--play") {
      options.mode = Options::Mode::Play;
      while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) options.scripts.emplace_back(argv[++i]);
      if (options.scripts.empty()) return usageError("--play needs at least one script");
    } else if (arg == "--text") {
      options.mode = Options::Mode::Text;
    } else if (arg == "--check-content") {
      options.mode = Options::Mode::CheckContent;
    } else if (arg == "--check-layout") {
      options.mode = Options::Mode::CheckLayout;
    } else if (arg == "--dev") {
      options.developer = true;
    } else if (arg == "--screenshot") {
      const char* v = value(arg.c_str());
      if (!v || !*v) return usageError("--screenshot needs a file name");
      options.screenshot = v;
    } else if (arg == "--size") {
      const char* v = value(arg.c_str());
      if (!v || !parseSize(v, options.width, options.height)) {
        return usageError("--size needs WIDTHxHEIGHT, e.g. 1280x720");
      }
    } else if (arg == "--save-dir" || arg == "--lang" || arg == "--resources") {
      const char* v = value(arg.c_str());
      if (!v || !*v) return usageError(arg + " needs a value");
      (arg == "--save-dir" ? options.saveDir : arg == "--lang" ? options.language : options.resourcesDir) = v;
    } else {
      return usageError("unknown option '" + arg + "'");
    }
  }
  if (!options.screenshot.empty()) {
    if (options.mode != Options::Mode::Window && options.mode != Options::Mode::Play) {
      return usageError("--screenshot goes with the window or one --play script");
    }
    if (options.scripts.size() > 1) return usageError("--screenshot takes one --play script");
    return app::takeScreenshot(windowOptions(options));
  }
  switch (options.mode) {
    case Options::Mode::Play:
      return playScripts(options);
    case Options::Mode::CheckContent:
      return contentcheck::runContentCheck(options.resourcesDir, std::cout);
    case Options::Mode::CheckLayout:
      return app::runLayoutCheck(options.resourcesDir, std::cout);
    case Options::Mode::Window: {
      const int status = app::runWindow(windowOptions(options));
      if (status != app::kNoDisplay) return status;
      std::fprintf(stderr, "moonpurr: there is no display to open the game window on; playing in the terminal.\n");
      [[fallthrough]];
    }
    case Options::Mode::Text:
      try {
        return driver::runTextMode(gameOptions(options), std::cin, std::cout);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "moonpurr: the game stopped: %s\n", e.what());
        return 1;
      }
  }
  return 0;
}
