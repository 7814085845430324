// Moonpurr's front door: one program for the game window, the headless script player, the text
// mode and the content checker.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Global/Frame/GameSettings.h"
#include "apps/driver/Script.h"
#include "apps/driver/ScriptCommands.h"
#include "apps/driver/ScriptPlayer.h"
#include "apps/driver/Soak.h"
#include "apps/driver/TextMode.h"
#include "apps/window/FontCheck.h"
#include "apps/window/LayoutCheck.h"
#include "apps/window/WindowApp.h"
#include "engine/core/Log.h"
#include "tools/contentcheck/ContentCheck.h"

namespace {

// The content an installed program ships with, beside it under <prefix>/share/moonpurr, found from
// the program's own path so that the package works wherever it is installed or unpacked; a
// program run from its build folder has none there and reads the source tree's.
std::string defaultResourcesDir() {
  // Both filesystem calls take this error code, so a failed link read or a missing folder doesn't
  // throw but falls through to the source tree's path.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = program.parent_path() / MOONPURR_INSTALLED_RESOURCES;
    // The joined path is tidied textually: lexically_normal drops any "." and ".." parts without
    // asking the disk.
    if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal().string();
  }
  return MOONPURR_RESOURCES_DIR;
}

// Filled by one pass over the arguments in main. The defaults here are what a run without options
// uses, and an empty string means the option wasn't given.
struct Options {
  // No option selects Window; it is what remains when no other mode was named. When several modes
  // are named, the last one wins.
  enum class Mode { Window, Play, Text, CheckContent, CheckLayout, Soak };
  Mode mode = Mode::Window;
  std::vector<std::string> scripts;
  std::string saveDir;
  std::string language;
  // Worked out when the struct is built, before any argument is read, so --resources simply
  // overwrites it.
  std::string resourcesDir = defaultResourcesDir();
  bool developer = false;
  // --screenshot: the PNG to write instead of opening the window, at the window's size.
  std::string screenshot;
  int width = 1280;
  int height = 720;
  // --soak: the seeds to play and how many steps each.
  std::vector<std::uint64_t> soakSeeds;
  int soakSteps = 1000;
  // --check-layout --scene NAME: only that scene's screens.
  std::string layoutScene;
  // Empty means a fresh random soak; a value switches the soak command to playing those steps
  // again.
  std::optional<std::vector<driver::SoakStep>> soakReplay;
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
               "  --check-content     check everything the game reads at start: tables, scenes, settings,\n"
               "                      art manifest, pictures and fonts\n"
               "  --check-layout      tap through every scene's windows at three screen shapes in both\n"
               "                      languages, checking buttons and labels; --scene NAME for one scene\n"
               "  --soak SEEDS        tap at random from a new game, checking the game after every step;\n"
               "                      SEEDS is N, A-B or A,B,C; --steps N (default 1000) each; on a fault,\n"
               "                      the shortest steps that repeat it (--replay STEPS plays them again);\n"
               "                      --save-dir DIR keeps the saves\n"
               "  --screenshot FILE   write what the window would show to a PNG, after the --play script\n"
               "                      or, without one, once the game has reached its title\n"
               "\n"
               "  --size WxH          the window's size (default 1280x720)\n"
               "  --save-dir DIR      keep the saved game in DIR instead of the player's data folder\n"
               "  --lang CODE         take CODE (ko, en) as the device's language\n"
               "  --dev               make the developer panel reachable\n"
               "  --resources DIR     read the game's content from DIR\n"
               "  --help, --version\n"
               "\n"
               "Play-script commands, one a line (# starts a comment; TARGET is Class.field, Class.field[i],\n"
               "Class[tag].field, Class.Handler, Class[tag].Handler or an object path):\n");
  // Written with fputs rather than as a format string, so a percent sign in the command help is
  // printed as it is.
  std::fputs(driver::scriptCommandHelp().c_str(), out);
}

// Returns 2 so that callers can write "return usageError(...)", and so that a mistyped command
// line differs from the 1 that failed scripts give.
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

// Each script gets a ScriptPlayer of its own, while the counts add up over all of them. A script
// that can't be loaded or started is reported and the next one still runs.
int playScripts(const Options& options) {
  const app::GameOptions play = gameOptions(options);
  int passed = 0;
  int failed = 0;
  bool allRan = true;
  for (const std::string& path : options.scripts) {
    const driver::ParseResult parsed = driver::loadScript(path);
    if (!parsed.error.empty()) {
      std::cout << parsed.error << "\n";
      // Kept apart from the failed count: with 3 checks passed in one script and a second that
      // doesn't parse, the last line reads "3 passed, 0 failed" yet the exit status is 1.
      allRan = false;
      continue;
    }
    try {
      driver::ScriptPlayer player(play, std::cout);
      const driver::PlayResult r = player.play(parsed.commands);
      passed += r.passed;
      failed += r.failed;
      // Once false this stays false, so a later script that runs to its end can't hide an earlier
      // one that stopped.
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
  // Scripts are present here only on the way to a screenshot, since --play leaves Window mode;
  // main has by then refused more than one, so the front one is the only one.
  if (!options.scripts.empty()) w.playScript = options.scripts.front();
  return w;
}

// "1280x720" with both sides from 16 to 8192 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
  // Writes width and height only after both sides have passed, so a refused text leaves the
  // caller's values alone.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    const int w = std::stoi(text.substr(0, x), &used);
    // stoi stops quietly at the first character that isn't part of a number, so the count it used
    // must match the whole side. For "1280x720" x is 4 and 4 characters are used; "12a0x720" uses
    // 2 and is refused.
    if (used != x) return false;
    const int h = std::stoi(text.substr(x + 1), &used);
    if (used != text.size() - x - 1 || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
  } catch (const std::exception&) {
    // An empty side, as in "x720", or a number too large for an int makes stoi throw, and it
    // counts as a bad size.
    return false;
  }
}

// "7", "1-20" or "3,5,8".
bool parseSeeds(const std::string& text, std::vector<std::uint64_t>& seeds) {
  // Adds to seeds rather than replacing them, and on false may already have added some, so the
  // caller must not use the list then. On true it has added at least one.
  try {
    std::size_t used = 0;
    // A dash in first place is no range; it goes on to the list below, which refuses it. A mix
    // such as "3,5-8" fails here, because stoull reads only the "3" of "3,5".
    if (const auto dash = text.find('-'); dash != std::string::npos && dash > 0) {
      const std::uint64_t from = std::stoull(text.substr(0, dash), &used);
      if (used != dash) return false;
      const std::uint64_t to = std::stoull(text.substr(dash + 1), &used);
      // The order is tested before the subtraction because unsigned numbers would wrap. The limit
      // is 100000 seeds: "1-100000" passes with a difference of 99999, "0-100000" doesn't.
      if (used != text.size() - dash - 1 || to < from || to - from >= 100000) return false;
      for (std::uint64_t s = from; s <= to; ++s) seeds.push_back(s);
      return true;
    }
    // The end position itself is still visited, so a trailing comma or an empty text yields an
    // empty piece and is refused. For "3,5" the start goes 0, 2, then 4, which is past the size of
    // 3 and ends the loop.
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t comma = std::min(text.find(',', at), text.size());
      const std::string one = text.substr(at, comma - at);
      // The sign is checked by hand because stoull accepts a minus and wraps it into a huge
      // positive number.
      if (one.empty() || one[0] == '-') return false;
      seeds.push_back(std::stoull(one, &used));
      if (used != one.size()) return false;
      at = comma + 1;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Reads all arguments first and acts afterwards, so the order of options matters only where one
// overrides another. Help, version and usage errors return at once, from the argument where they
// are met.
int main(int argc, char** argv) {
  engine::setLogProgram(gamesetting::ProgramName);
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument and moves i past it, so call it once per option. Gives null when the
    // command line ends there.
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
    } else if (arg == "--soak") {
      options.mode = Options::Mode::Soak;
      const char* v = value(arg.c_str());
      if (!v || !parseSeeds(v, options.soakSeeds)) return usageError("--soak needs seeds: N, A-B or A,B,C");
    } else if (arg == "--replay") {
      const char* v = value(arg.c_str());
      if (v) options.soakReplay = driver::decodeSteps(v);
      if (!options.soakReplay) return usageError("--replay needs the steps a soak printed, e.g. \"t17.12 k0.5\"");
    } else if (arg == "--steps") {
      const char* v = value(arg.c_str());
      try {
        // A missing value, a text that is no number and one out of range all end as 0, so the
        // single check below answers for them.
        options.soakSteps = v ? std::stoi(v) : 0;
      } catch (const std::exception&) {
        options.soakSteps = 0;
      }
      if (options.soakSteps <= 0) return usageError("--steps needs a number of steps above 0");
    } else if (arg == "--text") {
      options.mode = Options::Mode::Text;
    } else if (arg == "--check-content") {
      options.mode = Options::Mode::CheckContent;
    } else if (arg == "--check-layout") {
      options.mode = Options::Mode::CheckLayout;
    } else if (arg == "--scene") {
      const char* v = value(arg.c_str());
      if (!v || !*v) return usageError("--scene needs a scene's name");
      options.layoutScene = v;
    } else if (arg == "--dev") {
      options.developer = true;
    } else if (arg == "--screenshot") {
      const char* v = value(arg.c_str());
      // An empty name must be refused here, since an empty screenshot later means that none was
      // asked for.
      if (!v || !*v) return usageError("--screenshot needs a file name");
      options.screenshot = v;
    } else if (arg == "--size") {
      const char* v = value(arg.c_str());
      if (!v || !parseSize(v, options.width, options.height)) {
        return usageError("--size needs WIDTHxHEIGHT, e.g. 1280x720");
      }
    } else if (arg == "--save-dir" || arg == "--lang" || arg == "--resources") {
      const char* v = value(arg.c_str());
      // These three differ only in the field they fill, so they share one check; the nested choice
      // below picks the field by the option's name.
      if (!v || !*v) return usageError(arg + " needs a value");
      (arg == "--save-dir" ? options.saveDir : arg == "--lang" ? options.language : options.resourcesDir) = v;
    } else {
      return usageError("unknown option '" + arg + "'");
    }
  }
  // Comes before the switch because a screenshot replaces what both Window and Play would do, and
  // after the loop so that --screenshot may stand before or after --play.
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
    case Options::Mode::Soak: {
      driver::SoakOptions soak;
      soak.resourcesDir = options.resourcesDir;
      soak.saveDir = options.saveDir;
      // The steps are replayed against one game, so "--soak 1-3" with --replay is refused. This
      // can't be checked while parsing, as --replay may come before --soak.
      if (options.soakReplay && options.soakSeeds.size() != 1) return usageError("--replay goes with one --soak seed");
      // A null last argument means no replay; otherwise it points into options, which outlives the
      // call.
      return driver::runSoakCommand(soak, options.soakSeeds, options.soakSteps, std::cout,
                                    options.soakReplay ? &*options.soakReplay : nullptr);
    }
    case Options::Mode::CheckContent:
      return contentcheck::runContentCheck(options.resourcesDir, std::cout, app::checkFonts);
    case Options::Mode::CheckLayout:
      return app::runLayoutCheck(options.resourcesDir, std::cout, options.layoutScene);
    case Options::Mode::Window: {
      const int status = app::runWindow(windowOptions(options));
      // Only the lack of a display goes on to text mode, with the same game options; every other
      // status, good or bad, is the program's own.
      if (status != app::kNoDisplay) return status;
      std::fprintf(stderr, "moonpurr: there is no display to open the game window on; playing in the terminal.\n");
      [[fallthrough]];
    }
    case Options::Mode::Text:
      // Serves both --text and the fallback from the window. A fault that escapes the game is
      // printed and becomes exit status 1.
      try {
        return driver::runTextMode(gameOptions(options), std::cin, std::cout);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "moonpurr: the game stopped: %s\n", e.what());
        return 1;
      }
  }
  // Each mode returns from the switch, so this is reached only by a value outside the enum.
  return 0;
}
