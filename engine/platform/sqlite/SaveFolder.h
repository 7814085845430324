#pragma once

// Where a player's save lives: a folder of the program's own in the user's data folder, readable
// by the player alone.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The save folder of the program `programName`: `overrideFolder` (the front-end's --save-dir)
// when given, else $XDG_DATA_HOME/programName, else $HOME/.local/share/programName. An empty or
// relative XDG_DATA_HOME counts as unset, as the XDG rules say, and so does such a HOME; with
// neither there is no folder. Pass the variables' values ("" for unset); nothing here reads the
// environment. The name must be one plain folder name (std::invalid_argument otherwise): an
// empty one or ".." would make the user's whole data folder, or its parent, the save folder and
// close it to everyone else.
std::optional<std::filesystem::path> saveFolder(std::string_view programName, std::string_view overrideFolder,
                                                std::string_view xdgDataHome, std::string_view home);

// The same, from this process's environment.
std::optional<std::filesystem::path> saveFolderFromEnvironment(std::string_view programName,
                                                               std::string_view overrideFolder);

// Creates the folder and any missing parents with mode 0700, and sets 0700 on the folder itself
// whatever the umask or its old mode. Throws std::filesystem::filesystem_error when it cannot.
// A folder that is a symbolic link is not touched (SqliteStoreBackend::open then refuses it).
void createSaveFolder(const std::filesystem::path& folder);

}  // namespace engine
