#pragma once

// The desktop the program runs on. Its language comes from the locale; the front-end tells it the
// window's size. It opens only the web pages its maker allows, through the system's opener
// started directly (no shell reads the link), so nothing the program writes can make it run or
// open anything else.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/Device.h"

namespace engine {

// Starts a program from an argument vector (argv[0] is looked up on PATH); false when it could
// not be started. Tests pass a fake one so that no process starts.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;
bool launchProgram(const std::vector<std::string>& argv);

// The language of the locale: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set,
// its first two letters lowercased; "C", "POSIX" or anything without two leading letters is
// English. `variable` reads an environment variable (null when unset).
std::string localeLanguage(const std::function<const char*(const char*)>& variable);

class SystemDevice : public Device {
 public:
  // `allowedLinks`: the only pages openUrl opens, each matched exactly; each must be an http or
  // https address (std::invalid_argument otherwise).
  explicit SystemDevice(std::vector<std::string> allowedLinks, ProgramLauncher launcher = launchProgram);

  std::string language() const override { return language_; }
  bool isMobile() const override { return false; }
  ScreenSize screenSize() const override { return screen_; }
  // Logs and ignores any link but the allowed ones.
  void openUrl(std::string_view url) override;
  void requestQuit() override { quitRequested_ = true; }
  bool quitRequested() const override { return quitRequested_; }

  // A language given on the command line wins over the locale's.
  void setLanguage(std::string language) { language_ = std::move(language); }
  void setScreenSize(ScreenSize size) { screen_ = size; }

 private:
  std::vector<std::string> allowedLinks_;
  ProgramLauncher launcher_;
  std::string language_;
  ScreenSize screen_;
  bool quitRequested_ = false;
};

}  // namespace engine
