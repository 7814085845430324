#include "engine/services/SystemDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Programs started earlier that have finished since; collecting them keeps the process table
// clean without ever waiting on a browser that stays open.
void collectFinishedPrograms(std::vector<pid_t>& running) {
  std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool launchProgram(const std::vector<std::string>& argv) {
  static std::vector<pid_t> running;
  collectFinishedPrograms(running);
  if (argv.empty()) return false;

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (error != 0) {
    logError("cannot start " + argv[0] + ": " + std::strerror(error));
    return false;
  }
  running.push_back(pid);
  return true;
}

std::string localeLanguage(const std::function<const char*(const char*)>& variable) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr || *value == '\0') continue;
    std::string_view locale(value);
    locale = locale.substr(0, locale.find(':'));            // LANGUAGE lists several: the first is preferred
    locale = locale.substr(0, locale.find_first_of(".@"));  // "C.UTF-8", "de_DE@euro"
    if (locale == "C" || locale == "POSIX" || locale.size() < 2 || !isAsciiLetter(locale[0]) ||
        !isAsciiLetter(locale[1])) {
      return "en";
    }
    std::string language(locale.substr(0, 2));
    for (char& c : language) c = static_cast<char>(c | 0x20);  // ASCII letters only, checked above
    return language;
  }
  return "en";
}

SystemDevice::SystemDevice(std::vector<std::string> allowedLinks, ProgramLauncher launcher)
    : allowedLinks_(std::move(allowedLinks)),
      launcher_(std::move(launcher)),
      language_(localeLanguage([](const char* name) { return std::getenv(name); })) {
  // The opener takes anything it is handed: a file path or an option-like word let in here would
  // be opened or obeyed.
  for (const auto& link : allowedLinks_) {
    if (!link.starts_with("https://") && !link.starts_with("http://")) {
      throw std::invalid_argument("the device may open only http or https links, not \"" + link + "\"");
    }
  }
}

void SystemDevice::openUrl(std::string_view url) {
  if (std::find(allowedLinks_.begin(), allowedLinks_.end(), url) == allowedLinks_.end()) {
    logWarning("refused to open \"" + std::string(url) + "\": the settings name no such page");
    return;
  }
  if (!launcher_({"xdg-open", std::string(url)})) logError("could not open \"" + std::string(url) + "\"");
}

}  // namespace engine
