#include "tools/contentcheck/GameFacts.h"

namespace contentcheck {

std::vector<std::string> friendRows(const Content& content) {
  std::vector<std::string> friends;
  const Table& npcs = content.table("NpcList");
  for (std::size_t r : content.rowsWhere("NpcList", "category", "friend")) {
    if (auto npc = npcs.textAt(r, "npc")) friends.push_back(*npc);
  }
  return friends;
}

const std::vector<SceneColumn>& sceneColumns() {
  static const std::vector<SceneColumn> columns = {
      {"Navigation", "sceneName", {}},
      // "none" hides the level-up window's Go button.
      {"OpenMap", "where", {"none"}},
      // "FriendsRoom" opens the friends book over the current scene instead of loading one.
      {"DailyMissions", "where", {"FriendsRoom"}},
      {"Order", "where", {}},
      {"FreeOrder", "where", {}},
  };
  return columns;
}

}  // namespace contentcheck
