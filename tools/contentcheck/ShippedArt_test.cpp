// The shipped art manifest against the shipped content: every picture the game's tables and
// scenes name has a stand-in of its own. Here rather than beside the manifest, because reading
// the tables takes the game's CSVReader, which the engine's own tests may not link.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Global/Frame/CSVReader.h"
#include "engine/services/ArtManifest.h"
#include "engine/services/FileResources.h"

namespace contentcheck {
namespace {

using engine::ArtManifest;
using engine::ArtMatch;
using engine::ArtPattern;
using engine::Color;
using engine::FileResources;
using engine::ImageInfo;

// Every picture path the shipped tables make (the image paths the game builds from them) has
// its own stand-in in the shipped manifest: a recognisable picture, not just its file name on
// a tile, and a pixel size for sprite bounds.
class ShippedArtTest : public ::testing::Test {
 protected:
  ShippedArtTest() : resources_(MOONPURR_RESOURCES_DIR) {
    manifest_ = ArtManifest::load(resources_);
    resources_.setImageSizeSource(&manifest_);
  }

  CSVTable table(const std::string& name) { return CSVReader::Parse(resources_.text("CSV/" + name), name); }
  std::vector<std::string> column(const std::string& name, const std::string& col) {
    std::vector<std::string> out;
    for (const CSVRow& row : table(name)) out.push_back(row[col].asString());
    return out;
  }

  std::set<std::string> gamePaths() {
    std::set<std::string> paths = {"UI/btn_Confirm_Active",
                                   "UI/btn_Confirm_Inactive",
                                   "UI/btn_Confirm_Active_Short",
                                   "UI/btn_Confirm_Inactive_Short",
                                   "UI/icon_Check_Active",
                                   "UI/icon_Check_Inactive",
                                   "UI/imageTab_Active",
                                   "UI/imageTab_Inactive",
                                   "UI/btn_smallCheck_Active",
                                   "UI/btn_smallCheck_Inactive",
                                   "Icon/icon_Coin01",
                                   "Icon/icon_Cash03",
                                   "Icon/icon_Toy",
                                   "Icon/Npc/npc_locked",
                                   "Store/capsuleToy_Rare",
                                   "Store/capsuleToy_Normal",
                                   "RoomSkin/Floor01",
                                   "RoomSkin/Wall01"};
    for (const auto& t : column("DailyMissions", "type")) paths.insert("UI/image_Money_" + t);
    for (const auto& k : column("FurnitureKind", "kind")) paths.insert("UI/btn_Tab_" + k);
    for (const CSVRow& row : table("Furniture")) {
      paths.insert("UI/image_rarity_" + row["rarity"].asString());
      paths.insert("Icon/Furniture/I_" + row["image"].asString());
    }
    for (const CSVRow& row : table("Inventory")) {
      paths.insert("Icon/Inventory/I_" + row["image"].asString());
      if (row["category"].asString() == "Fish") paths.insert("Obj_Fish/" + row["image"].asString());
    }
    for (const auto& i : column("CatAnimation", "image")) paths.insert("Icon/CatAnimation/I_" + i);
    for (const auto& i : column("RoomSkin", "image")) {
      paths.insert("Icon/RoomSkin/I_" + i);
      paths.insert("RoomSkin/" + i);
    }
    for (const auto& i : column("Pet", "image")) paths.insert("Icon/Pet/I_" + i);
    for (const auto& i : column("MineReward", "image")) paths.insert("Icon/Ore/I_" + i);
    for (const auto& i : column("Mine", "icon")) {
      paths.insert("Icon/" + i);
      paths.insert("icon/" + i);
    }
    for (const auto& i : column("ExchangeBooth", "icon")) paths.insert("icon/" + i);
    for (const CSVRow& row : table("NpcList")) {
      const std::string npc = row["npc"].asString();
      paths.insert("Icon/Npc/I_" + npc);
      paths.insert("Npc_Dialogue/" + npc);
      paths.insert("Store/capsuleToyMachine_" + npc);
      if (row["category"].asString() == "friend") paths.insert("Icon/Furniture/I_WI_ZA_" + npc);
    }
    for (const CSVRow& row : table("Collection")) {
      for (const char* col : {"icon01", "icon02", "icon03"}) {
        const std::string icon = row[col].asString();
        if (icon != "none") paths.insert("Icon/" + row["category"].asString() + "/I_" + icon);
      }
    }
    return paths;
  }

  FileResources resources_;
  ArtManifest manifest_;
};

TEST_F(ShippedArtTest, EveryPathTheTablesMakeHasItsOwnPicture) {
  const std::set<std::string> paths = gamePaths();
  ASSERT_GT(paths.size(), 250u);
  for (const std::string& path : paths) {
    const ArtMatch art = manifest_.find(path);
    const bool catchAll = art.pattern.find("**") != std::string_view::npos || art.style->glyph == "{name}";
    EXPECT_TRUE(art.listed && !catchAll) << path << " falls to the catch-all " << art.pattern
                                         << ", which only shows its name";
    const ImageInfo info = resources_.image(path);
    EXPECT_EQ(info.width, art.style->size.width) << path;
    EXPECT_EQ(info.height, art.style->size.height) << path;
  }
}

// Every "sprite" a shipped scene or prefab names, with the files that name it.
std::map<std::string, std::set<std::string>> sceneSprites() {
  std::map<std::string, std::set<std::string>> out;
  auto walk = [&out](auto& self, const nlohmann::json& node, const std::string& file) -> void {
    if (node.is_object()) {
      for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.key() == "sprite" && it.value().is_string()) {
          const std::string path = it.value().get<std::string>();
          // An empty sprite is a plain tinted rectangle (a dimming overlay), not a picture.
          if (!path.empty()) out[path].insert(file);
        } else if (it.key() == "sprites" && it.value().is_array()) {
          // A sprite's row of pictures: each one is drawn in its turn.
          for (const auto& picture : it.value()) {
            if (picture.is_string()) out[picture.get<std::string>()].insert(file);
          }
        } else {
          self(self, it.value(), file);
        }
      }
    } else if (node.is_array()) {
      for (const auto& child : node) self(self, child, file);
    }
  };
  for (const char* folder : {"Scenes", "Prefabs"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(MOONPURR_RESOURCES_DIR) / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      walk(walk, nlohmann::json::parse(text.str()), std::string(folder) + "/" + entry.path().filename().string());
    }
  }
  return out;
}

// A picture a scene places is drawn from an entry of its own: not the last-resort tile of its
// folder or of its kind (the entry a made-up picture beside it would get too), and never one
// whose only hint is the picture's file name.
TEST_F(ShippedArtTest, EverySpriteTheScenesPlaceHasItsOwnPicture) {
  const auto sprites = sceneSprites();
  ASSERT_GT(sprites.size(), 60u);
  for (const auto& [path, files] : sprites) {
    std::string where;
    for (const std::string& f : files) where += " " + f;
    const ArtMatch art = manifest_.find(path);
    ASSERT_TRUE(art.listed) << path << " (" << where << ") falls to the fallback";
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = path.substr(folder.size());
    const std::size_t underscore = name.find('_');
    const std::string kind = underscore == std::string::npos ? "" : name.substr(0, underscore + 1);
    const std::string madeUp = folder + kind + "zzNoSuchPicture";
    EXPECT_NE(manifest_.find(madeUp).pattern, art.pattern)
        << path << " (" << where << ") falls to the catch-all " << art.pattern;
    const bool nameOnly = art.style->emoji.empty() && art.style->glyph.find('{') != std::string::npos;
    EXPECT_FALSE(nameOnly) << path << " (" << where << ") shows only its name, from " << art.pattern;
    const ImageInfo info = resources_.image(path);
    EXPECT_EQ(info.width, art.style->size.width) << path;
    EXPECT_EQ(info.height, art.style->size.height) << path;
  }
}

// What sets one stand-in apart from another at a glance: what is drawn on it, its tint and its
// pattern. Tints closer than a few steps per channel read as one colour on a phone.
struct Look {
  std::string drawn;
  Color fill;
  ArtPattern pattern;
  Color accent;
};

bool sameTint(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 0.1f;
}

bool lookAlike(const Look& a, const Look& b) {
  return a.drawn == b.drawn && sameTint(a.fill, b.fill) && a.pattern == b.pattern &&
         (a.pattern == ArtPattern::None || sameTint(a.accent, b.accent));
}

std::string hex(const Color& c) {
  char out[16];
  std::snprintf(out, sizeof out, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return out;
}

// One picture of each row of a table: the folder it lives in and how the row names it.
struct TableArt {
  const char* table;
  const char* column;
  const char* prefix;
  // Only rows whose `onlyColumn` holds `onlyValue` have this picture (the fish plates).
  const char* onlyColumn = nullptr;
  const char* onlyValue = nullptr;
};

// A player tells a goby from a sturgeon, a sofa from a bed and one neighbour from another by
// their pictures alone: no two rows of one table may look alike.
TEST_F(ShippedArtTest, NoTwoRowsOfATableShareAPicture) {
  const TableArt tables[] = {
      {"Inventory", "image", "Icon/Inventory/I_"},
      {"Inventory", "image", "Obj_Fish/", "category", "Fish"},
      {"Furniture", "image", "Icon/Furniture/I_"},
      {"CatAnimation", "image", "Icon/CatAnimation/I_"},
      {"NpcList", "npc", "Icon/Npc/I_"},
      {"NpcList", "npc", "Npc_Dialogue/"},
      {"NpcList", "npc", "Store/capsuleToyMachine_"},
      {"Pet", "image", "Icon/Pet/I_"},
      {"MineReward", "image", "Icon/Ore/I_"},
      {"RoomSkin", "image", "Icon/RoomSkin/I_"},
      {"RoomSkin", "image", "RoomSkin/"},
  };
  for (const TableArt& t : tables) {
    std::vector<std::pair<std::string, Look>> seen;
    for (const CSVRow& row : table(t.table)) {
      if (t.onlyColumn && row[t.onlyColumn].asString() != t.onlyValue) continue;
      const std::string path = t.prefix + row[t.column].asString();
      const ArtMatch art = manifest_.find(path);
      const Look look{art.style->emoji + "|" + art.glyph, art.style->fill, art.style->pattern, art.style->accent};
      for (const auto& [other, otherLook] : seen) {
        EXPECT_FALSE(lookAlike(look, otherLook))
            << t.table << ": " << path << " looks like " << other << " (" << look.drawn << " on " << hex(look.fill)
            << " and " << otherLook.drawn << " on " << hex(otherLook.fill) << ")";
      }
      seen.emplace_back(path, look);
    }
  }
}

// The dialogue's name tab and the order card's name line already say who it is: a portrait or
// an order's face with the name painted in would show it twice, once in the wrong language for
// half the players.
TEST_F(ShippedArtTest, PortraitsCarryNoName) {
  for (const CSVRow& row : table("NpcList")) {
    for (const char* folder : {"Npc_Dialogue/", "Icon/Npc/I_"}) {
      const std::string path = folder + row["npc"].asString();
      EXPECT_EQ(manifest_.find(path).glyph, "") << path;
    }
  }
}

}  // namespace
}  // namespace contentcheck
