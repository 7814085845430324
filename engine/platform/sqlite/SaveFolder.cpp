#include "engine/platform/sqlite/SaveFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kPrivateFolder = fs::perms::owner_all;

bool usable(std::string_view dir) { return !dir.empty() && fs::path(dir).is_absolute(); }

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::optional<fs::path> saveFolder(std::string_view programName, std::string_view overrideFolder,
                                   std::string_view xdgDataHome, std::string_view home) {
  if (programName.empty() || programName == "." || programName == ".." ||
      programName.find('/') != std::string_view::npos) {
    throw std::invalid_argument("\"" + std::string(programName) + "\" cannot name a save folder");
  }
  if (!overrideFolder.empty()) return fs::path(overrideFolder);
  if (usable(xdgDataHome)) return fs::path(xdgDataHome) / programName;
  if (usable(home)) return fs::path(home) / ".local" / "share" / programName;
  return std::nullopt;
}

std::optional<fs::path> saveFolderFromEnvironment(std::string_view programName, std::string_view overrideFolder) {
  return saveFolder(programName, overrideFolder, environment("XDG_DATA_HOME"), environment("HOME"));
}

void createSaveFolder(const fs::path& folder) {
  // A folder that is a link is left exactly as it is: chmod would change its target, which may be
  // anyone's. Opening the save refuses it, and the game plays without saving.
  std::error_code ignored;
  if (fs::symlink_status(folder, ignored).type() == fs::file_type::symlink) return;
  // Parents are made one by one with mode 0700, so that each is private from the moment it
  // exists (the umask can only take bits away; chmod then puts back any it took).
  std::vector<fs::path> missing;
  for (fs::path p = folder; !p.empty() && !fs::exists(p); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      throw fs::filesystem_error("cannot create the save folder", *it, std::error_code(errno, std::generic_category()));
    }
    fs::permissions(*it, kPrivateFolder, fs::perm_options::replace);
  }
  if (!fs::is_directory(folder)) {
    throw fs::filesystem_error("the save folder is not a folder", folder,
                               std::make_error_code(std::errc::not_a_directory));
  }
  fs::permissions(folder, kPrivateFolder, fs::perm_options::replace);
}

}  // namespace engine
