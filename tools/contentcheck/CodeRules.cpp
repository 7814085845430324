#include "tools/contentcheck/CodeRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tools/contentcheck/GameFacts.h"
#include "tools/contentcheck/RuleKit.h"

namespace contentcheck {
namespace {

// The only flags set before the first level-up. OpenMap rows at level 1 never apply, because a
// new game already starts there.
const Names kNewGameCodes = codesOf(savekey::NewGameFlags);

// The level of the last OpenMap row with the code, as the locked places look it up.
std::optional<int> openLevel(const Content& content, std::string_view code) {
  const Table& openMap = content.table("OpenMap");
  std::optional<int> level;
  for (std::size_t r : content.rowsWhere("OpenMap", "saveCode", code)) {
    if (auto lv = openMap.intAt(r, "lv")) level = *lv;
  }
  return level;
}

// The flags set by the time the player reaches `level`, plus `extra` (flags the place sets
// itself before it is used, such as its own unlock magic).
Names codesOpenAt(const Content& content, int level, const Names& extra) {
  Names codes = kNewGameCodes;
  codes.insert(codes.end(), extra.begin(), extra.end());
  const Table& openMap = content.table("OpenMap");
  for (std::size_t r = 0; r < openMap.size(); ++r) {
    const auto lv = openMap.intAt(r, "lv");
    const auto code = openMap.textAt(r, "saveCode");
    if (lv && code && *lv >= 2 && *lv <= level) codes.push_back(*code);
  }
  return codes;
}

// True when some row of `table` passes `accept`.
template <class Accept>
bool anyRow(const Table& table, Accept accept) {
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (accept(r)) return true;
  }
  return false;
}

}  // namespace

// A code column names the flag "save" + code; a missing flag reads 0, so a code nothing sets
// leaves its row locked for ever.
void checkCodes(const Content& content, Report& report) {
  Names known = content.keys("OpenMap", "saveCode");
  const Names played = codesOf(savekey::PlayFlags);
  known.insert(known.end(), played.begin(), played.end());
  for (const std::string& npc : content.keys("NpcList", "npc")) {
    known.emplace_back(savekey::CodeOf(savekey::NpcDialogue(npc)));
  }

  struct CodeColumn {
    std::string_view table;
    std::string_view column;
    // Inventory's code is read only for the owl's finds and the pub gifts.
    std::vector<std::string_view> onlyWithFlags;
  };
  static const std::vector<CodeColumn> kColumns = {{"Navigation", "openCode", {}},
                                                   {"Navigation", "tutorialCode", {}},
                                                   {"Navigation", "saveTutorialCode", {}},
                                                   {"MainBtn", "unlockCode", {}},
                                                   {"Order", "openCode", {}},
                                                   {"FreeOrder", "openCode", {}},
                                                   {"DailyMissions", "openCode", {}},
                                                   {"Inventory", "openCode", {"owl", "pubGift"}}};
  for (const CodeColumn& c : kColumns) {
    const Table& t = content.table(c.table);
    const std::string column(c.column);
    for (std::size_t r = 0; r < t.size(); ++r) {
      if (!c.onlyWithFlags.empty()) {
        bool read = false;
        for (std::string_view flag : c.onlyWithFlags) read = read || t.intAt(r, flag) == 1;
        if (!read) continue;
      }
      const auto code = t.textAt(r, column);
      if (code && !contains(known, *code)) {
        report.add(t.at(r, column), "nothing ever sets the flag " + quoted(savekey::Flag(*code)) +
                                        " (an OpenMap saveCode, " + quoted(savekey::CodeOf(savekey::UnlockFishing)) +
                                        " or a flag the game sets in play), so the row stays locked");
      }
    }
  }
}

void checkOpenFromNewGame(const Content& content, Report& report) {
  const Table& orders = content.table("Order");
  if (orders.loaded && !anyRow(orders, [&](std::size_t r) {
        const auto code = orders.textAt(r, "openCode");
        return code && contains(kNewGameCodes, *code);
      })) {
    report.add(orders.at(), "no row is open in a new game (openCode " + listed(kNewGameCodes) +
                                "), so the first order board has nothing to draw");
  }
  const Table& freeOrders = content.table("FreeOrder");
  if (freeOrders.loaded && !anyRow(freeOrders, [&](std::size_t r) {
        const auto code = freeOrders.textAt(r, "openCode");
        return code && contains(kNewGameCodes, *code) && freeOrders.intAt(r, "rarity").value_or(0) >= 1;
      })) {
    report.add(freeOrders.at(), "no row with rarity 1 or more is open in a new game (openCode " +
                                    listed(kNewGameCodes) + "), so the first free order has nothing to draw");
  }

  const Table& items = content.table("Inventory");
  if (!items.loaded) return;
  // The owl can first be sent once it is unlocked; its own unlock magic writes "Owl".
  const Names owlCodes = codesOpenAt(content, openLevel(content, savekey::CodeOf(savekey::UnlockOwl)).value_or(0),
                                     {std::string(savekey::CodeOf(savekey::Owl))});
  for (const char* rarity : {"normal", "rare"}) {
    const bool found = anyRow(items, [&](std::size_t r) {
      const auto code = items.textAt(r, "openCode");
      return items.intAt(r, "owl") == 1 && items.textAt(r, "rarity") == rarity && code && contains(owlCodes, *code);
    });
    if (!found) {
      report.add(items.at(), std::string("no \"") + rarity +
                                 "\" owl row (owl 1) is open when the owl first returns (openCode one of " +
                                 listed(owlCodes) + ")");
    }
  }
  // Gifts can be tapped once the pub is repaired, which writes "Pub".
  std::optional<int> pubLevel;
  for (std::size_t r : content.rowsWhere("Navigation", "sceneName", "Pub")) {
    if (auto code = content.table("Navigation").textAt(r, "openCode")) pubLevel = openLevel(content, *code);
  }
  const Names pubCodes = codesOpenAt(content, pubLevel.value_or(0), {std::string(savekey::CodeOf(savekey::Pub))});
  const bool gift = anyRow(items, [&](std::size_t r) {
    const auto code = items.textAt(r, "openCode");
    return items.intAt(r, "pubGift") == 1 && code && contains(pubCodes, *code);
  });
  if (!gift) {
    report.add(items.at(), "no pub gift (pubGift 1) is open when the pub room first opens (openCode one of " +
                               listed(pubCodes) + ")");
  }
}

}  // namespace contentcheck
