// Where the save goes: the --save-dir override, then the program's folder in XDG_DATA_HOME, then
// in HOME; and the folder is the player's alone whatever the umask.

#include "engine/platform/sqlite/SaveFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/sqlite/TestSaveFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Any program's name: the folder is named by its caller.
constexpr const char* kProgram = "nightowl";

struct FolderCase {
  const char* name;
  const char* override;
  const char* xdgDataHome;
  const char* home;
  std::optional<fs::path> expected;
};

const FolderCase kFolderCases[] = {
    {"OverrideWinsOverBoth", "/saves/here", "/xdg", "/home/p", fs::path("/saves/here")},
    {"RelativeOverrideIsTakenAsGiven", "saves", "/xdg", "/home/p", fs::path("saves")},
    {"XdgDataHome", "", "/xdg", "/home/p", fs::path("/xdg/nightowl")},
    {"EmptyXdgFallsBackToHome", "", "", "/home/p", fs::path("/home/p/.local/share/nightowl")},
    {"RelativeXdgFallsBackToHome", "", "xdg/data", "/home/p", fs::path("/home/p/.local/share/nightowl")},
    {"RelativeXdgWithNoHome", "", "xdg/data", "", std::nullopt},
    {"RelativeHome", "", "", "home/p", std::nullopt},
    {"Nothing", "", "", "", std::nullopt},
};

class SaveFolderRule : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SaveFolderRule, PicksTheFolder) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(saveFolder(kProgram, c.override, c.xdgDataHome, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFolderRule, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Such a name would make the data folder itself, or its parent, the save folder, and closing it to
// others would lock the user's other programs out of their data.
TEST(SaveFolderName, MustBeOnePlainFolderName) {
  for (const char* name : {"", ".", "..", "night/owl", "/nightowl"}) {
    EXPECT_THROW(saveFolder(name, "", "/xdg", "/home/p"), std::invalid_argument) << '"' << name << '"';
  }
  EXPECT_EQ(saveFolder("night.owl-2", "", "/xdg", "/home/p"), fs::path("/xdg/night.owl-2"));
}

unsigned modeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(SaveFolderCreation, EveryFolderItMakesIsPrivateWhateverTheUmask) {
  savetest::TestSaveFolder root;
  const mode_t previous = ::umask(0);
  const fs::path folder = root / "data" / "share" / kProgram;
  createSaveFolder(folder);
  // An existing folder left open to others is closed up too.
  const fs::path existing = root / "existing";
  fs::create_directory(existing);
  fs::permissions(existing, fs::perms(0755), fs::perm_options::replace);
  createSaveFolder(existing);
  ::umask(previous);

  EXPECT_EQ(modeOf(root / "data"), 0700u);
  EXPECT_EQ(modeOf(root / "data" / "share"), 0700u);
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(existing), 0700u);

  savetest::writeBytes(root / "file", "x");
  EXPECT_THROW(createSaveFolder(root / "file"), fs::filesystem_error);
  EXPECT_THROW(createSaveFolder(root / "file" / kProgram), fs::filesystem_error);
}

}  // namespace
}  // namespace engine
