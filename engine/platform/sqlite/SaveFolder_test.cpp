// Where the save goes: the --save-dir override, then XDG_DATA_HOME, then HOME; and the folder is
// the player's alone whatever the umask.

#include "engine/platform/sqlite/SaveFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "engine/platform/sqlite/TestSaveFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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
    {"XdgDataHome", "", "/xdg", "/home/p", fs::path("/xdg/moonpurr")},
    {"EmptyXdgFallsBackToHome", "", "", "/home/p", fs::path("/home/p/.local/share/moonpurr")},
    {"RelativeXdgFallsBackToHome", "", "xdg/data", "/home/p", fs::path("/home/p/.local/share/moonpurr")},
    {"RelativeXdgWithNoHome", "", "xdg/data", "", std::nullopt},
    {"RelativeHome", "", "", "home/p", std::nullopt},
    {"Nothing", "", "", "", std::nullopt},
};

class SaveFolderRule : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SaveFolderRule, PicksTheFolder) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(saveFolder(c.override, c.xdgDataHome, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFolderRule, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

unsigned modeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(SaveFolderCreation, EveryFolderItMakesIsPrivateWhateverTheUmask) {
  savetest::TestSaveFolder root;
  const mode_t previous = ::umask(0);
  const fs::path folder = root / "data" / "share" / "moonpurr";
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
  EXPECT_THROW(createSaveFolder(root / "file" / "moonpurr"), fs::filesystem_error);
}

}  // namespace
}  // namespace engine
