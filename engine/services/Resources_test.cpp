// The game writes resource paths in whatever case and usually without the extension; both the
// shipped files and the in-memory stand-in must find the same files by the same rules, report a
// missing text by its path, and stand in for a missing image (logged once, not every frame).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/FileResources.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/PngSize.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::pair<std::string, std::string>>;

// The entries cover the awkward lookups: Cat.wav and Cat.ogg differ only by extension,
// notes.v2.txt has a dot inside its name, and Broken.png has no PNG header. An entry added here
// reaches both the disk and the memory runs, since SetUp builds each from this list.
const Files& contentFiles() {
  static const Files files = {
      {"CSV/Inventory.csv", "id,name_En\n100101,Potion\n"},
      {"Scenes/WitchRoom.json", "{\"objects\": []}"},
      {"Icon/Inventory/I_Fish.png", pngHeader(64, 48)},
      {"UI/btn_Confirm_Active.png", pngHeader(200, 80)},
      {"UI/Broken.png", "not a png"},
      {"Audio/Cat.wav", "RIFF"},
      {"Audio/Cat.ogg", "OggS"},
      {"Data/notes.v2.txt", "second draft"},
  };
  return files;
}

// Builds the same content as files on disk or in memory, so each test runs against both.
class ResourcesTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The sink goes in before the resources are built, so lines logged during construction land in
    // logged_ too. The level is dropped; the tests compare only the text.
    previousSink_ = setLogSink([this](LogLevel, std::string_view m) { logged_.emplace_back(m); });
    if (GetParam()) {
      // A parameterized test's name contains a slash, so root_ is a folder named Files inside one
      // per test: seed 7 gives moonpurr-resources-7-TextIsReadOnceAndStaysPut/Files. Different
      // tests therefore do not share files.
      root_ = fs::path(::testing::TempDir()) /
              ("moonpurr-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
      // Files left by a run that stopped before TearDown would otherwise join the content and
      // could make a lookup ambiguous.
      fs::remove_all(root_);
      for (const auto& [path, contents] : contentFiles()) {
        fs::create_directories((root_ / path).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before FileResources is built. Binary mode keeps the newlines and the PNG header bytes
        // exactly as listed.
        std::ofstream(root_ / path, std::ios::binary) << contents;
      }
      fs::create_directories(root_ / ".git");
      std::ofstream(root_ / ".git" / "HEAD") << "ref";
      resources_ = std::make_unique<FileResources>(root_);
    } else {
      auto memory = std::make_unique<MemoryResources>();
      for (const auto& [path, contents] : contentFiles()) memory->add(path, contents);
      resources_ = std::move(memory);
    }
  }
  void TearDown() override {
    // The installed sink captures this fixture, so it has to be gone before the fixture is
    // destroyed.
    setLogSink(previousSink_);
    if (!root_.empty()) fs::remove_all(root_);
  }

  IndexedResources& resources() { return *resources_; }

  std::vector<std::string> logged_;
  fs::path root_;

 private:
  std::unique_ptr<IndexedResources> resources_;
  LogSink previousSink_;
};

TEST_P(ResourcesTest, FindsFilesInAnyCaseWithOrWithoutTheExtension) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> lookups = {
      {"CSV/Inventory", "id,name_En\n100101,Potion\n"},
      {"csv/inventory", "id,name_En\n100101,Potion\n"},
      {"CSV/Inventory.csv", "id,name_En\n100101,Potion\n"},
      {"CSV/INVENTORY.CSV", "id,name_En\n100101,Potion\n"},
      {"Scenes/WitchRoom", "{\"objects\": []}"},
      {"Data/notes.v2", "second draft"},  // only the last dot starts the extension
      {"Data/notes.v2.TXT", "second draft"},
      {"CSV/Inventory.txt", std::nullopt},  // a wrong extension does not find the .csv
      {"CSV/Invent", std::nullopt},
      {"Inventory", std::nullopt},
      {"CSV", std::nullopt},
      {".git/HEAD", std::nullopt},  // hidden folders are not content
  };
  // A path without expected text must not exist, and text() is left out for it because it would
  // throw.
  for (const auto& [path, expected] : lookups) {
    EXPECT_EQ(resources().exists(path), expected.has_value()) << path;
    if (expected) {
      EXPECT_EQ(resources().text(path), *expected) << path;
    }
  }
}

TEST_P(ResourcesTest, TextIsReadOnceAndStaysPut) {
  const std::string& first = resources().text("CSV/Inventory");
  const std::string& again = resources().text("csv/INVENTORY.csv");
  EXPECT_EQ(&first, &again) << "every spelling of a path shares one copy";
  // Loading everything else would move the first string if the cache kept its texts in storage
  // that relocates as it grows.
  for (const auto& [path, contents] : contentFiles()) resources().text(path);
  // With the file gone from disk, the next text() can succeed only from the copy already held.
  if (!root_.empty()) fs::remove(root_ / "CSV/Inventory.csv");
  EXPECT_EQ(&resources().text("CSV/Inventory"), &first);
  EXPECT_EQ(first, "id,name_En\n100101,Potion\n");
}

TEST_P(ResourcesTest, AMissingOrAmbiguousTextNamesThePath) {
  try {
    resources().text("CSV/Furnitur");
    // FAIL() records the failure and returns from the test instead of throwing, so the catch below
    // does not swallow it.
    FAIL() << "no error";
  } catch (const ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("\"CSV/Furnitur\" not found"), std::string::npos) << e.what();
  }
  try {
    resources().text("Audio/cat");
    FAIL() << "no error";
  } catch (const ResourceError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"Audio/cat\" is ambiguous"), std::string::npos) << message;
    EXPECT_NE(message.find("Audio/Cat.wav"), std::string::npos) << message;
    EXPECT_NE(message.find("Audio/Cat.ogg"), std::string::npos) << message;
  }
  EXPECT_EQ(resources().text("Audio/Cat.ogg"), "OggS") << "the full name is not ambiguous";
}

TEST_P(ResourcesTest, ImageSizesComeFromThePngHeader) {
  const ImageInfo fish = resources().image("icon/inventory/i_fish");
  EXPECT_EQ(fish.width, 64);
  EXPECT_EQ(fish.height, 48);
  EXPECT_TRUE(fish.found);
  const ImageInfo button = resources().image("UI/btn_Confirm_Active.png");
  EXPECT_EQ(button.width, 200);
  EXPECT_EQ(button.height, 80);
  EXPECT_TRUE(logged_.empty());
}

TEST_P(ResourcesTest, AMissingImageIsAPlaceholderLoggedOncePerPath) {
  // Three spellings of one path must share one log line, so together with UI/Broken the total is
  // two, not four. The line quotes the spelling that was asked for first.
  for (const char* path : {"Icon/Inventory/I_Gone", "icon/inventory/i_gone", "Icon/Inventory/I_Gone"}) {
    const ImageInfo info = resources().image(path);
    EXPECT_FALSE(info.found);
    EXPECT_EQ(info.width, kPlaceholderImageSize.width);
    EXPECT_EQ(info.height, kPlaceholderImageSize.height);
  }
  const ImageInfo broken = resources().image("UI/Broken");
  EXPECT_FALSE(broken.found);
  EXPECT_EQ(broken.width, kPlaceholderImageSize.width);

  ASSERT_EQ(logged_.size(), 2u);
  EXPECT_NE(logged_[0].find("\"Icon/Inventory/I_Gone\" not found"), std::string::npos) << logged_[0];
  EXPECT_NE(logged_[1].find("\"UI/Broken\" not a readable PNG"), std::string::npos) << logged_[1];
}

// The key arrives in lower case and without its extension: Icon/Cat/C_Sleep.png is asked for as
// icon/cat/c_sleep. A key spelled another way here would not match.
class ArtManifest : public ImageSizeSource {
 public:
  std::optional<ImageSize> sizeOf(std::string_view key) const override {
    if (key == "icon/cat/c_sleep") return ImageSize{320, 240};
    return std::nullopt;
  }
};

TEST_P(ResourcesTest, ArtStillToComeTakesItsManifestSizeSilently) {
  const ArtManifest manifest;
  // The service is given a pointer to a local, so the manifest must stay alive for every image()
  // call that may consult it.
  resources().setImageSizeSource(&manifest);
  const ImageInfo sleeping = resources().image("Icon/Cat/C_Sleep.png");
  EXPECT_FALSE(sleeping.found);
  EXPECT_EQ(sleeping.width, 320);
  EXPECT_EQ(sleeping.height, 240);
  EXPECT_TRUE(logged_.empty());
  EXPECT_EQ(resources().image("Icon/Inventory/I_Fish").width, 64) << "a shipped image wins over the manifest";
  EXPECT_EQ(resources().image("Icon/Cat/C_Awake").width, kPlaceholderImageSize.width);
  EXPECT_EQ(logged_.size(), 1u);
}

TEST_P(ResourcesTest, FilePathLeadsFrontEndLoadersToTheFile) {
  if (root_.empty()) {
    EXPECT_EQ(resources().filePath("UI/btn_Confirm_Active"), "") << "nothing on disk behind memory";
    return;
  }
  // Comparing as fs::path ignores differences in separator style. The result must carry the file's
  // case on disk, not the case of the request.
  EXPECT_EQ(fs::path(resources().filePath("ui/BTN_confirm_active")), root_ / "UI/btn_Confirm_Active.png");
  EXPECT_EQ(resources().filePath("Audio/Cat"), "") << "ambiguous";
  EXPECT_EQ(resources().filePath("Audio/Dog"), "");
}

INSTANTIATE_TEST_SUITE_P(MemoryAndFiles, ResourcesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Files" : "Memory"; });

// The two files need a file system that tells Icon/ from icon/. Their paths are equal once case is
// ignored, so even the case-exact request icon/a cannot choose between them.
TEST(FileResourcesTest, CaseOnlyTwinsOnDiskAreAmbiguous) {
  const fs::path root = fs::path(::testing::TempDir()) / "moonpurr-resources-twins";
  fs::remove_all(root);
  fs::create_directories(root / "Icon");
  fs::create_directories(root / "icon");
  std::ofstream(root / "Icon" / "a.txt") << "upper";
  std::ofstream(root / "icon" / "a.txt") << "lower";
  FileResources resources(root);
  EXPECT_THROW(resources.text("icon/a"), ResourceError);
  fs::remove_all(root);
}

TEST(FileResourcesTest, AMissingFolderIsAnError) {
  EXPECT_THROW(FileResources(fs::path(::testing::TempDir()) / "moonpurr-no-such-folder"), ResourceError);
}

// The second add() must throw without replacing anything: the text read afterwards is still the
// first one.
TEST(MemoryResourcesTest, AddingAPathTwiceIsRefused) {
  MemoryResources resources;
  resources.add("CSV/Pet.csv", "id\n1\n");
  EXPECT_THROW(resources.add("CSV/Pet.csv", "id\n2\n"), std::invalid_argument);
  EXPECT_EQ(resources.text("CSV/Pet"), "id\n1\n");
}

}  // namespace
}  // namespace engine
