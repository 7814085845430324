#pragma once

// Where the player's save lives: a folder of its own in the user's data folder, readable by the
// player alone.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr std::string_view kSaveFolderName = "moonpurr";

// The save folder: `overrideFolder` (the front-end's --save-dir) when given, else
// $XDG_DATA_HOME/moonpurr, else $HOME/.local/share/moonpurr. An empty or relative XDG_DATA_HOME
// counts as unset, as the XDG rules say, and so does such a HOME; with neither there is no
// folder. Pass the variables' values ("" for unset); nothing here reads the environment.
std::optional<std::filesystem::path> saveFolder(std::string_view overrideFolder, std::string_view xdgDataHome,
                                                std::string_view home);

// The same, from this process's environment.
std::optional<std::filesystem::path> saveFolderFromEnvironment(std::string_view overrideFolder);

// Creates the folder and any missing parents with mode 0700, and sets 0700 on the folder itself
// whatever the umask or its old mode. Throws std::filesystem::filesystem_error when it cannot.
// A folder that is a symbolic link is not touched (SqliteStoreBackend::open then refuses it).
void createSaveFolder(const std::filesystem::path& folder);

}  // namespace engine
