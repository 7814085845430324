#pragma once

// Names the game's code fixes and the content has to follow, shared by the table and scene
// rules.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tools/contentcheck/Content.h"

namespace contentcheck {

// The friends: the friend's room and the pub room have designer-set lists for exactly these.
inline constexpr std::array<std::string_view, 6> kFriends = {"Claire", "Ella", "Ettie", "Kiwi", "Miu", "Tuxe"};

// The scene every start opens; until its file ships the scenes are still being built, and table
// values naming scenes cannot be held against files yet.
inline constexpr std::string_view kFirstScene = "SelectLanguage";

// Scenes the code loads by these names itself.
inline constexpr std::array<std::string_view, 9> kCodeScenes = {
    "SelectLanguage", "WitchRoom", "WitchFarm", "AlchemyRoom", "Farm", "Mine", "FriendsRoom", "Pub", "PubRoom"};

// The codes a table writes for saved flags: each key without "save".
template <std::size_t N>
std::vector<std::string> codesOf(const std::array<std::string_view, N>& keys) {
  std::vector<std::string> codes;
  for (std::string_view key : keys) codes.emplace_back(savekey::CodeOf(key));
  return codes;
}

// The `npc` of every NpcList row with category "friend", in table order: the capsule machines,
// the friends book and the pub room's buttons follow it.
std::vector<std::string> friendRows(const Content& content);

// Where a table names a scene to load: table, column, the values that are not scenes.
struct SceneColumn {
  std::string_view table;
  std::string_view column;
  std::vector<std::string_view> notScenes;
};
const std::vector<SceneColumn>& sceneColumns();

}  // namespace contentcheck
