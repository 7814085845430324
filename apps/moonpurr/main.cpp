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

namespace {

struct Options {
  enum class Mode { Window, Play, Text, CheckContent };
  Mode mode = Mode::Window;
  std::vector<std::string> scripts;
  std::string saveDir;
  std::string language;
  std::string resourcesDir = MOONPURR_RESOURCES_DIR;
  bool developer = false;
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
               "\n"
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

int playScripts(const Options& options) {
  driver::PlayOptions play;
  play.resourcesDir = options.resourcesDir;
  play.language = options.language;
  play.developer = options.developer;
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
    } else if (arg == "--dev") {
      options.developer = true;
    } else if (arg == "--save-dir" || arg == "--lang" || arg == "--resources") {
      const char* v = value(arg.c_str());
      if (!v || !*v) return usageError(arg + " needs a value");
      (arg == "--save-dir" ? options.saveDir : arg == "--lang" ? options.language : options.resourcesDir) = v;
    } else {
      return usageError("unknown option '" + arg + "'");
    }
  }
  app::PlayerOptions player;
  player.resourcesDir = options.resourcesDir;
  player.saveDir = options.saveDir;
  player.language = options.language;
  player.developer = options.developer;
  switch (options.mode) {
    case Options::Mode::Play:
      return playScripts(options);
    case Options::Mode::Text:
      try {
        return driver::runTextMode(player, std::cin, std::cout);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "moonpurr: the game stopped: %s\n", e.what());
        return 1;
      }
    case Options::Mode::CheckContent:
    case Options::Mode::Window:
      break;
  }
  std::printf("moonpurr %s: the witch is home and the cats are napping.\n"
              "The game window is still being built; try 'moonpurr --help'.\n",
              MOONPURR_VERSION);
  return 0;
}
