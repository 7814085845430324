/*
 * Holds the content tables to what the game's code expects of them. Simple expectations are single
 * entries built with the RuleKit helpers; those that compare tables, count rows or depend on row
 * order are functions of the same signature, placed in the same list. checkTableRules walks that
 * list once and hands each rule the same content and report. The functions here keep no results
 * between calls, so the order of the list only decides the order of findings. They pass over a
 * cell that gives no value, and often over a fault that a list entry already covers.
 */
#include "tools/contentcheck/TableRules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tools/contentcheck/CodeRules.h"
#include "tools/contentcheck/GameFacts.h"
#include "tools/contentcheck/RuleKit.h"

namespace contentcheck {
namespace {

// Used in two ways: as the values a rarity cell may hold in Inventory and MineReward, and as the
// rarities for which checkInventory and checkMines demand at least one row. Adding a name here
// therefore also makes new rows compulsory.
const Names kRarities = {"normal", "rare", "epic"};

// Ids of the SystemMessage rows that must exist, written as text like the other key lists. An id
// that is not listed is not demanded, so a text newly shown by the game has to be added here
// before its absence is noticed.
const Names kSystemTexts = {"101",  "102",  "201",  "202",  "203",  "204",  "205",  "206",  "207",  "208",  "209",
                            "210",  "211",  "212",  "213",  "214",  "215",  "216",  "217",  "218",  "219",  "220",
                            "226",  "301",  "302",  "303",  "403",  "404",  "405",  "406",  "501",  "502",  "601",
                            "603",  "604",  "605",  "606",  "607",  "608",  "701",  "702",  "703",  "704",  "803",
                            "804",  "901",  "902",  "903",  "904",  "1001", "1002", "1003", "1301", "1302", "1501",
                            "1502", "1503", "1505", "1507", "1601", "1605", "1612", "1614", "1615", "1622", "1623",
                            "1624", "1628", "1801", "1901", "1902", "2102", "2301", "2302", "2303", "2304"};

// The places that start a talk with ShowDialogue(npc, where) and the pairs they ask for.
std::vector<std::pair<std::string, std::string>> dialoguePairs() {
  // A pair must match both parts: Lucy needs one row for FarmLocked and another for FarmUnlock,
  // and a row for one does not stand in for the other.
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"Elder", "TownHallLocked"},     {"Frog", "PubLocked"},      {"Frog", "ExchangeLocked"},
      {"Lynx", "PubRoomLocked"},       {"Ken", "TownStoreLocked"}, {"Charlotte", "TownStoreLocked"},
      {"Spider", "AlchemyRoomLocked"}, {"Lucy", "FarmLocked"},     {"Lucy", "FarmUnlock"},
      {"Lari", "FishingLocked"},       {"Lari", "FishingEvent"}};
  // Each friend adds two pairs to the eleven fixed ones. PubRoomLocked is thus wanted from Lynx
  // and from each friend as well.
  for (std::string_view friendName : kFriends) {
    pairs.emplace_back(friendName, "FriendsRoom");
    pairs.emplace_back(friendName, "PubRoomLocked");
  }
  return pairs;
}

// Covers the speakers of dialoguePairs, fixed ones and friends alike, and feeds the NpcList entry
// that demands a row for each. A new speaker added to the pairs belongs here too, or a missing
// portrait row would not be asked for.
Names speakingNpcs() {
  Names npcs = {"Elder", "Frog", "Ken", "Charlotte", "Spider", "Lucy", "Lari", "Lynx"};
  npcs.insert(npcs.end(), kFriends.begin(), kFriends.end());
  return npcs;
}

// --- ids -------------------------------------------------------------------------------------

// Items, furniture and cat animations share the collected flag "saveMyCollection" + id.
void checkSharedIds(const Content& content, Report& report) {
  // Maps an id to the first place it was seen and lives across all three tables, while the set
  // "own" below starts empty for each table. Together they tell a clash between tables from a
  // repeat inside one.
  std::map<std::int32_t, std::string> owner;
  for (const char* name : {"Inventory", "Furniture", "CatAnimation"}) {
    const Table& t = content.table(name);
    std::set<std::int32_t> own;
    for (std::size_t r = 0; r < t.size(); ++r) {
      const auto id = t.intAt(r, "id");
      if (!id) continue;
      // Zero is never entered as an owner, so several rows with id 0 each get this finding and
      // none is reported as a clash.
      if (*id == 0) {
        report.add(t.at(r, "id"), "id 0 means \"no member\" in Collection and \"none\" in Order");
        continue;
      }
      // emplace keeps the earlier entry when the id is already there, so "seen" points at the
      // first holder even when a third table uses the id again.
      const auto [seen, isNew] = owner.emplace(*id, t.at(r));
      // A repeat inside one table is left to the unique entries on the three id columns. If
      // Inventory has id 5 and Furniture has it twice, the first Furniture row is reported here; 5
      // is then in "own", and the second row is passed over.
      if (!isNew && !own.contains(*id)) {
        report.add(t.at(r, "id"), std::to_string(*id) + " is also an id at " + seen->second +
                                      "; items, furniture and cat animations share one collected flag per id");
      }
      own.insert(*id);
    }
  }
}

// --- tables ----------------------------------------------------------------------------------

void checkCatAnimations(const Content& content, Report& report) {
  const Table& cats = content.table("CatAnimation");
  const Table& npcs = content.table("NpcList");
  for (std::size_t r = 0; r < cats.size(); ++r) {
    const auto who = cats.textAt(r, "who");
    if (!who) continue;
    // An unknown name gives no rows and is left to the refersTo entry for "who". With repeated
    // names the last row is judged, in line with the game's look-ups that take the last match. A
    // haveAnimation cell without a value does not equal 0 and raises nothing.
    const std::vector<std::size_t> rows = content.rowsWhere("NpcList", "npc", *who);
    if (!rows.empty() && npcs.intAt(rows.back(), "haveAnimation") == 0) {
      report.add(cats.at(r, "who"), quoted(*who) +
                                        " has haveAnimation 0 in NpcList, so the cat editor has no tab "
                                        "that lists this animation");
    }
  }
}

// Checks each set against the table its category names: first the category itself, then the tab
// number, then the three members with their icons. A row whose category is unknown stops at the
// first step, since there is no table to look its members up in.
void checkCollection(const Content& content, Report& report) {
  // The keys serve twice, as the allowed categories and as table names for the look-ups below, so
  // a key must be spelled exactly like its table. The numbers are the tabs: a "CatAnimation" set
  // with categoryNum 2 is reported, because its tab is 1.
  static const std::map<std::string, int, std::less<>> kTabs = {
      {"Furniture", 0}, {"CatAnimation", 1}, {"Inventory", 2}};
  const Table& sets = content.table("Collection");
  for (std::size_t r = 0; r < sets.size(); ++r) {
    const auto category = sets.textAt(r, "category");
    if (!category) continue;
    const auto tab = kTabs.find(*category);
    if (tab == kTabs.end()) {
      report.add(sets.at(r, "category"),
                 quoted(*category) + " is not one of \"Furniture\", \"CatAnimation\", \"Inventory\"");
      continue;
    }
    const auto categoryNum = sets.intAt(r, "categoryNum");
    if (categoryNum && *categoryNum != tab->second) {
      report.add(sets.at(r, "categoryNum"), std::to_string(*categoryNum) + " is not the tab of " + quoted(*category) +
                                                " (" + std::to_string(tab->second) + ")");
    }
    // The category was found in kTabs above, so it is known to name a table here.
    const Table& members = content.table(*category);
    for (const char* slot : {"01", "02", "03"}) {
      const std::string idColumn = std::string("id") + slot;
      const auto id = sets.intAt(r, idColumn);
      if (!id) continue;
      if (*id == 0) {
        // Only an empty third slot counts as done.
        if (idColumn != "id03") report.add(sets.at(r, idColumn), "0 here means the set can never be complete");
        continue;
      }
      const std::vector<std::size_t> rows = content.rowsWhere(*category, "id", std::to_string(*id));
      if (rows.empty()) {
        // Without the member table each id would look unknown, so the finding is made only when
        // that table was loaded. Either way there is no image to compare and the slot is done.
        if (members.loaded) report.add(sets.at(r, idColumn), std::to_string(*id) + " is not an id of " + *category);
        continue;
      }
      // The set carries its own copy of the member's image name. If id02 is 7 and row 7 has image
      // "B", an icon02 of "A" is reported at the icon cell. The comparison needs a value on both
      // sides.
      const std::string iconColumn = std::string("icon") + slot;
      const auto icon = sets.textAt(r, iconColumn);
      const auto image = members.textAt(rows.back(), "image");
      if (icon && image && *icon != *image) {
        report.add(sets.at(r, iconColumn),
                   quoted(*icon) + " is not the image of " + std::to_string(*id) + " (" + quoted(*image) + ")");
      }
    }
  }
}

// Looks both ways: for two rows that answer the same talk, and for talks the game starts that have
// no row. A row for a pair that dialoguePairs does not list is accepted.
void checkDialogue(const Content& content, Report& report) {
  const Table& lines = content.table("Dialogue");
  // An empty map would make each wanted pair a finding, so a table that did not load ends the
  // check here.
  if (!lines.loaded) return;
  // Holds the row index where each pair first appears. With three equal rows, the second and the
  // third are both reported against the first, and "lines.lines" turns that index into the line
  // number shown.
  std::map<std::pair<std::string, std::string>, std::size_t> first;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const auto npc = lines.textAt(r, "npc");
    const auto where = lines.textAt(r, "where");
    if (!npc || !where) continue;
    const auto [seen, isNew] = first.emplace(std::make_pair(*npc, *where), r);
    if (!isNew) {
      report.add(lines.at(r), quoted(*npc) + " at " + quoted(*where) + " repeats line " +
                                  std::to_string(lines.lines[seen->second]) + "; the game shows only the last one");
    }
  }
  for (const auto& pair : dialoguePairs()) {
    if (!first.contains(pair)) {
      report.add(lines.at(), "no row for " + quoted(pair.first) + " at " + quoted(pair.second) +
                                 "; the game asks for this talk and has no text to show");
    }
  }
}

// Treats the first row unlike the rest. It must have exp 0 and no reward, while from the second
// row on exp is a divisor, so 0 is reported and 1 is the smallest value that passes. The number of
// rows is left to the rowCount entry.
void checkFriendsMap(const Content& content, Report& report) {
  const Table& levels = content.table("FriendsMap");
  for (std::size_t r = 0; r < levels.size(); ++r) {
    const auto exp = levels.intAt(r, "exp");
    if (r == 0) {
      if (exp && *exp != 0)
        report.add(levels.at(r, "exp"), "the first level needs exp 0, found " + std::to_string(*exp));
      if (levels.textAt(r, "reward") == "TRUE") {
        report.add(levels.at(r, "reward"), "the first level cannot be a reward stop (its button would be entry -1)");
      }
    } else if (exp && *exp < 1) {
      report.add(levels.at(r, "exp"), std::to_string(*exp) + " is not positive; the level's exp divides the gauge");
    }
  }
}

// Works in two passes. The first goes through the store pieces and notes which rarities each style
// offers; the second goes through the friends and asks whether both rarities are there. The second
// pass relies on the first being complete, so the loops cannot be merged.
void checkFurniture(const Content& content, Report& report) {
  const Table& pieces = content.table("Furniture");
  const Table& npcs = content.table("NpcList");
  const std::vector<std::string> friends = friendRows(content);
  std::map<std::string, std::set<std::string>> rarities;  // friend -> rarities of its store pieces
  for (std::size_t r = 0; r < pieces.size(); ++r) {
    // Pieces that are not sold by a capsule machine may have any style or rarity as far as this
    // check goes. A store cell without a value counts as not sold.
    if (pieces.intAt(r, "store") != 1) continue;
    const auto style = pieces.textAt(r, "style");
    const auto rarity = pieces.textAt(r, "rarity");
    // Needs NpcList: without it the list of friends would be empty and each store piece would be
    // blamed for its style.
    if (style && npcs.loaded && !contains(friends, *style)) {
      report.add(pieces.at(r, "style"),
                 quoted(*style) + " is no friend's capsule machine, so the piece is never offered");
    }
    if (rarity && *rarity != "rare" && *rarity != "normal") {
      report.add(pieces.at(r, "rarity"),
                 quoted(*rarity) + " is neither \"rare\" nor \"normal\", so no capsule draws it");
    }
    // Values just reported are stored as well. They do no harm, because the second pass looks up
    // friends' names only and asks for just "rare" and "normal".
    if (style && rarity) rarities[*style].insert(*rarity);
  }
  for (std::size_t r : content.rowsWhere("NpcList", "category", "friend")) {
    const auto npc = npcs.textAt(r, "npc");
    // Without the Furniture table "rarities" is empty and each friend would be reported twice, so
    // the friend is passed over, gift check included.
    if (!npc || !pieces.loaded) continue;
    for (const char* rarity : {"rare", "normal"}) {
      // The index operator creates an empty set for a friend with no store piece at all, so such a
      // friend gets both findings, one for each rarity.
      if (!rarities[*npc].contains(rarity)) {
        report.add(npcs.at(r, "npc"), quoted(*npc) + "'s machine has no \"" + rarity +
                                          "\" store piece (store 1, style " + quoted(*npc) +
                                          "), so a draw of that rarity gives nothing");
      }
    }
    // The friendship's top gift: the window shows "WI_ZA_" + npc, so that must be the piece.
    const auto giftId = npcs.intAt(r, "specialGiftId");
    // Only a cell without a value is let off. An id of 0 is looked up like any other number, and
    // is reported when no Furniture row has it.
    if (!giftId) continue;
    const std::vector<std::size_t> gift = content.rowsWhere("Furniture", "id", std::to_string(*giftId));
    // For npc "Kiwi" the gift row must have the image "WI_ZA_Kiwi"; another image would make the
    // window show one piece while the id names a different one.
    if (gift.empty()) {
      report.add(npcs.at(r, "specialGiftId"), std::to_string(*giftId) + " is not a Furniture id");
    } else if (const auto image = pieces.textAt(gift.back(), "image"); image && *image != "WI_ZA_" + *npc) {
      report.add(npcs.at(r, "specialGiftId"), "furniture " + std::to_string(*giftId) + " is " + quoted(*image) +
                                                  " but the gift window shows \"WI_ZA_" + *npc + "\"");
    }
  }
}

// The counterpart of the refersTo entry for RoomSkin's kind: that one asks for a spot for each
// skin, this one for a skin for each spot. It does nothing when RoomSkin did not load, as each
// spot would then seem to lack skins.
void checkHomeSpots(const Content& content, Report& report) {
  const Table& spots = content.table("HomeSpot");
  if (!content.table("RoomSkin").loaded) return;
  for (std::size_t r = 0; r < spots.size(); ++r) {
    const auto kind = spots.textAt(r, "kind");
    if (kind && !content.hasKey("RoomSkin", "kind", *kind)) {
      report.add(spots.at(r, "kind"),
                 "no RoomSkin row of kind " + quoted(*kind) + ", so the spot's skin list is empty");
    }
  }
}

// Asks whether Inventory as a whole can supply the game's draws, which no single row can show: the
// one potion, a good of each rarity for fishing and the forest, and matching ad goods. Findings
// about something absent are placed on the table itself, as there is no row to point at.
void checkInventory(const Content& content, Report& report) {
  const Table& items = content.table("Inventory");
  if (!items.loaded) return;

  // The witch potion: the fishing tutorial and the mission reward give the "PO_Witch" item, and
  // the ad offer's potion option spends item 100101; they must be one and the same.
  const std::vector<std::size_t> potions = content.rowsWhere("Inventory", "image", "PO_Witch");
  if (potions.empty()) report.add(items.at(), "no row with image \"PO_Witch\" (the witch potion)");
  // The first "PO_Witch" row is taken as the potion and has its id checked. Later ones are
  // reported as repeats whatever their id, so the row with 100101 is itself called a repeat if it
  // comes second.
  for (std::size_t i = 0; i < potions.size(); ++i) {
    const std::size_t r = potions[i];
    if (i > 0) {
      report.add(items.at(r, "image"),
                 "\"PO_Witch\" repeats line " + std::to_string(items.lines[potions[0]]) + "; the potion is one item");
    } else if (const auto id = items.intAt(r, "id"); id && *id != 100101) {
      report.add(items.at(r, "id"),
                 "the \"PO_Witch\" item must be 100101, the potion the ad offer spends; found " + std::to_string(*id));
    }
  }

  // Goes through the whole table on each call and returns how many rows the given test accepts.
  // Conditions joined in one test must hold on the same row: a rare crop and a normal fish do not
  // add up to a rare fish.
  auto count = [&](auto accept) {
    int n = 0;
    for (std::size_t r = 0; r < items.size(); ++r) n += accept(r) ? 1 : 0;
    return n;
  };
  // Compares an optional with the value, so a cell that has no text matches nothing and its row is
  // not counted.
  auto is = [&](std::size_t r, const char* column, std::string_view value) { return items.textAt(r, column) == value; };
  for (const std::string& rarity : kRarities) {
    if (count([&](std::size_t r) { return is(r, "category", "Fish") && is(r, "rarity", rarity); }) == 0) {
      report.add(items.at(), "no \"Fish\" row of rarity " + quoted(rarity) + "; fishing draws one of each rarity");
    }
    // Either kind will do for a rarity. With only mushrooms among the epic rows "epic" passes, and
    // a finding appears only when neither kind has one.
    if (count([&](std::size_t r) {
          return (is(r, "kind", "herb") || is(r, "kind", "mushroom")) && is(r, "rarity", rarity);
        }) == 0) {
      report.add(items.at(), "no \"herb\" or \"mushroom\" row of rarity " + quoted(rarity) +
                                 "; forest spots draw one of each rarity");
    }
  }
  // The ad goods: one persistent panel pays every normal good of the purpose's category.
  std::map<std::string, int> normals;
  // These names are compared with the category column, not with kind. A rare row is only required
  // to exist, whereas normal rows are counted, because their number has to agree across the three
  // categories.
  for (const char* category : {"Fish", "Forest", "Farm"}) {
    if (count([&](std::size_t r) { return is(r, "category", category) && is(r, "rarity", "rare"); }) == 0) {
      report.add(items.at(), std::string("no \"rare\" row of category \"") + category + "\" for its ad's goods");
    }
    normals[category] = count([&](std::size_t r) { return is(r, "category", category) && is(r, "rarity", "normal"); });
  }
  // Comparing Fish with the other two is enough to prove all three equal. Counts of 4, 4 and 3
  // give a single finding that lists all of them, since the check cannot tell which category is
  // the odd one.
  if (normals["Fish"] != normals["Forest"] || normals["Fish"] != normals["Farm"]) {
    report.add(items.at(), "the ad goods panel has one slot per normal good, but the categories differ: Fish " +
                               std::to_string(normals["Fish"]) + ", Forest " + std::to_string(normals["Forest"]) +
                               ", Farm " + std::to_string(normals["Farm"]) + " \"normal\" rows");
  }
  // The refersTo entry for FreeOrder's kind accepts "potion", because Inventory does hold goods of
  // that kind, so the exception is made here. It sits after the early return above and is
  // therefore passed over when Inventory did not load.
  const Table& orders = content.table("FreeOrder");
  for (std::size_t r = 0; r < orders.size(); ++r) {
    if (orders.textAt(r, "kind") == "potion") {
      report.add(orders.at(r, "kind"), "potions are never offered for sending, so this free order cannot be filled");
    }
  }
}

// A count matters only where the slot has an item. id02 100501 with id02Count 0 is reported, while
// id02 0 with id02Count 0 is an empty slot and passes. Whether the item exists is left to the
// refersTo entries for Order.
void checkOrderCounts(const Content& content, Report& report) {
  const Table& orders = content.table("Order");
  for (std::size_t r = 0; r < orders.size(); ++r) {
    for (const char* slot : {"01", "02", "03"}) {
      const std::string countColumn = std::string("id") + slot + "Count";
      const auto id = orders.intAt(r, std::string("id") + slot);
      const auto count = orders.intAt(r, countColumn);
      if (id && *id != 0 && count && *count < 1) {
        report.add(orders.at(r, countColumn), "item " + std::to_string(*id) + " is ordered " + std::to_string(*count) +
                                                  " times; an ordered item needs a count of 1 or more");
      }
    }
  }
}

// Follows the pets' products into Inventory to compare the order of the two tables, and on the way
// looks for the egg that a daily mission counts. Both need Inventory as far as this function goes,
// so it ends early without it.
void checkPets(const Content& content, Report& report) {
  const Table& pets = content.table("Pet");
  const Table& items = content.table("Inventory");
  if (!items.loaded) return;
  // Kept outside the column loop, so the egg counts as produced whether a pet gives it as its
  // normal or its rare product.
  bool eggIsProduct = false;
  // Each column is judged on its own: "previous" starts empty again for the rare products, which
  // may stand anywhere in relation to the normal ones.
  for (const char* column : {"getItemNormal", "getItemRare"}) {
    // The farm's icon lists line up with its pets only when the products stand in pet order.
    std::optional<std::size_t> previous;
    for (std::size_t r = 0; r < pets.size(); ++r) {
      const auto id = pets.intAt(r, column);
      if (!id) continue;
      // Noted before the look-up, so an egg missing from Inventory still counts as a product here
      // and does not cause a second, misleading finding at the end.
      eggIsProduct = eggIsProduct || *id == 100601;
      const std::vector<std::size_t> rows = content.rowsWhere("Inventory", "id", std::to_string(*id));
      // An unknown product has no position to compare. It leaves "previous" as it was, and the
      // refersTo entries for Pet deal with it.
      if (rows.empty()) continue;
      // Two pets with the same product pass, as only a smaller row is out of order. For product
      // rows 10, 14, 12, 13 the third is reported and then becomes the new "previous", so 13
      // passes and one misplaced product does not blame the pets after it.
      if (previous && rows.front() < *previous) {
        report.add(pets.at(r, column), std::to_string(*id) +
                                           " stands before the previous pet's product in Inventory (" +
                                           items.at(*previous) + "); products follow pet order");
      }
      previous = rows.front();
    }
  }
  if (pets.loaded && !eggIsProduct) {
    report.add(pets.at(), "no pet produces the egg 100601, so the \"TodayEgg\" mission can never count");
  }
}

// A mine's type is the name of a column in MineReward, where each row gives an ore's worth in that
// mine. The column names therefore come from the content and have to be checked here rather than
// by a fixed entry in the list.
void checkMines(const Content& content, Report& report) {
  const Table& mines = content.table("Mine");
  const Table& rewards = content.table("MineReward");
  if (!rewards.loaded) return;
  std::set<std::string> done;
  for (std::size_t r = 0; r < mines.size(); ++r) {
    const auto type = mines.textAt(r, "type");
    // insert reports false for a type seen before, so mines that share a type have their column
    // checked once and a bad cell is not reported again for each of them.
    if (!type || !done.insert(*type).second) continue;
    if (!rewards.hasColumn(*type)) {
      report.add(mines.at(r, "type"), "MineReward has no column " + quoted(*type) + " for the worth of each ore");
      continue;
    }
    for (std::size_t o = 0; o < rewards.size(); ++o) {
      const CSVCell* worth = rewards.cell(o, *type);
      // Only the kind of value is judged, so zero and negative integers pass. A null cell is
      // skipped before its kind is asked for.
      if (worth && worth->kind() != CSVCell::Kind::Int) {
        report.add(rewards.at(o, *type), "expected an integer, found " + worth->describe());
      }
    }
  }
  // Looks at the rarity column alone, so one row is enough for a rarity whatever the mines are
  // called.
  for (const std::string& rarity : kRarities) {
    if (!content.hasKey("MineReward", "rarity", rarity)) {
      report.add(rewards.at(), "no row of rarity " + quoted(rarity) + "; every dig draws one of the three");
    }
  }
}

// Holds category "friend" and the names in kFriends to each other in both directions: no one else
// may be a friend, and each of them has to be. A name with no row at all is not seen by this loop;
// the NpcList entry built from speakingNpcs asks for it.
void checkNpcs(const Content& content, Report& report) {
  const Table& npcs = content.table("NpcList");
  for (std::size_t r = 0; r < npcs.size(); ++r) {
    const auto npc = npcs.textAt(r, "npc");
    if (!npc) continue;
    const bool isFriend = npcs.textAt(r, "category") == "friend";
    const bool mustBe = contains(Names(kFriends.begin(), kFriends.end()), *npc);
    // The message spells the six names out, so it has to be changed together with kFriends.
    if (isFriend && !mustBe) {
      report.add(npcs.at(r, "category"), quoted(*npc) +
                                             " cannot be a friend: the friend's room and the pub room have "
                                             "lists only for Claire, Ella, Ettie, Kiwi, Miu and Tuxe");
    } else if (!isFriend && mustBe) {
      report.add(npcs.at(r, "category"), quoted(*npc) + " needs category \"friend\"");
    }
  }
  // One row with getOrder 1 is enough. The loaded test keeps a table that could not be read from
  // being reported as having nobody to ask for orders.
  if (npcs.loaded && content.rowsWhere("NpcList", "getOrder", "1").empty()) {
    report.add(npcs.at(), "no row with getOrder 1, so nobody asks for orders");
  }
}

// Row 8 counts from 0, so it is the ninth row of data. Inserting or removing a place above the
// mine moves another row into its position, which then shows up here as a wrong openCode.
void checkNavigation(const Content& content, Report& report) {
  // A table of eight rows or fewer has no row 8 to read; the rowCount entry for Navigation covers
  // that case.
  const Table& places = content.table("Navigation");
  // Row 8 is the mine: the daily mine type is drawn only while "saveUnlockMine" is set.
  if (places.size() > 8) {
    // Taken from the game's own save key instead of being written out, so the check follows when
    // that code changes.
    const std::string_view mine = savekey::CodeOf(savekey::UnlockMine);
    if (const auto code = places.textAt(8, "openCode"); code && *code != mine) {
      report.add(places.at(8, "openCode"), "the mine's row opens with " + quoted(*code) +
                                               ", but the day's mine type is drawn only under " + quoted(mine));
    }
  }
}

// Looks into each language's column on its own, since a translation can lose a separator that the
// others kept. If the row for 1502 is absent the loop does not run, and the kSystemTexts entry
// asks for it.
void checkSystemTexts(const Content& content, Report& report) {
  const Table& texts = content.table("SystemMessage");
  // The duplicate window splits text 1502 at "/" and colours the middle part.
  for (std::size_t r : content.rowsWhere("SystemMessage", "id", "1502")) {
    for (const std::string& code : content.languages()) {
      const std::string column = "message_" + code;
      const auto text = texts.textAt(r, column);
      // Two separators make three parts: "You have /three/ of these" passes, while "You have
      // /three" holds only one and is reported. More than two also pass.
      if (text && std::count(text->begin(), text->end(), '/') < 2) {
        report.add(texts.at(r, column), "text 1502 needs two \"/\" around its highlighted part");
      }
    }
  }
}

// Loading these scenes straight from a table skips the gate the game puts before them.
void checkGatedScenes(const Content& content, Report& report) {
  // Scene names to look for in the table columns that can name a scene. A further scene with a
  // guarded entrance must be added by hand, and the message below lists the ways in, in the same
  // order as these names.
  static const Names kGated = {"Mine", "FriendsRoom", "AlchemyRoom", "PubRoom"};
  // Goes through the columns by description, so a column added to sceneColumns is covered here
  // without further change.
  for (const SceneColumn& c : sceneColumns()) {
    const Table& t = content.table(c.table);
    const std::string column(c.column);
    for (std::size_t r = 0; r < t.size(); ++r) {
      const auto scene = t.textAt(r, column);
      if (!scene || !contains(kGated, *scene)) continue;
      // Some columns also hold words that are not scene names. When such a word is spelled like a
      // gated scene, the column's own list keeps it from being reported.
      if (std::find(c.notScenes.begin(), c.notScenes.end(), *scene) != c.notScenes.end()) continue;
      // The map's mine row is bound to the mine window, which opens the mine through its gate.
      if (c.table == "Navigation" && r == 8) continue;
      // Reached by any other row as well: "Mine" in row 3 of Navigation is reported, although the
      // same text in row 8 was let through above.
      report.add(t.at(r, column), "loading " + quoted(*scene) +
                                      " directly skips the way in that the game guards "
                                      "(the daily mine window, the friends book, the "
                                      "alchemy room's magic, the pub's repair)");
    }
  }
}

// Gives the whole rule list, in the order in which the rules run. A function written above has no
// effect until it is named here, and a new table-wide check needs only the common signature to
// join.
const std::vector<Rule>& rules() {
  // Built on the first call and kept from then on. An entry names the table, mostly a column, then
  // what is demanded, and ends with the reason in the game's terms. Some entries carry cases the
  // functions leave out: without unique on the id of Inventory, Furniture and CatAnimation,
  // repeats inside one table would go unreported by checkSharedIds, and without rowCount on
  // Navigation a short table would pass checkNavigation in silence. Look for such a partner before
  // removing an entry.
  static const std::vector<Rule> all = {
      // Languages
      unique("Language", "code", "each code is one language"),
      hasRows("Language", "code", {"Ko"}, "a Korean device reads the \"_Ko\" columns without asking"),

      unique("Achievement", "saveLevelCode", "two rows would share one level"),
      atLeast("Achievement", "max", 1, "the target max x level divides the gauge"),
      atLeast("Achievement", "reward", 0, "a claim pays this much cash"),

      rowCount("AdsMessage", 6, 6, "the ad offer shows row c for purpose c, 0 to 5"),

      unique("CatAnimation", "id", "the id is its collected flag"),
      unique("CatAnimation", "image", "the image names the cat's saved keys and room object"),
      hasRow("CatAnimation", "image", "Witch_LayDown_Sleeping", {{"default", "1"}},
             "it is the new game's cat and must be owned"),
      refersTo("CatAnimation", "who", "NpcList", "npc", {}, "the reward window and catalog name it after that row"),

      unique("Collection", "id", "the id names the set's reward key"),

      oneOf("DailyMissions", "saveCode", codesOf(savekey::DailyMissionCounts), "nothing else is ever reported"),
      unique("DailyMissions", "saveCode", "only the first row with a code shows its ready mark"),
      atLeast("DailyMissions", "count", 1, "the count divides the gauge"),
      oneOf("DailyMissions", "type", {"Coin", "Cash"}, "the reward is paid in coins or cash"),

      refersTo("Dialogue", "npc", "NpcList", "npc", {}, "the portrait and name come from that row"),

      atLeast("ExchangeBooth", "getMoney", 1, "an exchange pays this much cash"),
      atLeast("ExchangeBooth", "cost", 1, "an exchange charges this many coins"),

      nonZero("FreeOrder", "id", "the saved free order holds the id"),
      unique("FreeOrder", "id", "the saved free order is looked up by id"),
      refersTo("FreeOrder", "kind", "Inventory", "kind", {}, "the order asks for goods of this kind"),

      rowCount("FriendsMap", 21, 21, "one row per friendship level 1 to 20, and the top level's gauge"),
      oneOf("FriendsMap", "reward", {"TRUE", "FALSE"}, "only \"TRUE\" marks a reward stop"),

      unique("Furniture", "id", "the id is its collected flag"),
      unique("Furniture", "image", "the image names the room object and its saved keys"),
      refersTo("Furniture", "kind", "FurnitureKind", "kind", {}, "every kind is a tab of the room editor"),
      oneOf("Furniture", "pos", {"Bottom", "Top", "none"}, "it becomes the room object's tag"),
      refersTo("Furniture", "animation", "CatAnimation", "image", {"none"}, "the piece unlocks that cat animation"),
      // The new game's room.
      hasRow("Furniture", "image", "WI_001", {{"default", "1"}, {"pos", "none"}}, "a new game's room holds it"),
      hasRow("Furniture", "image", "WI_002", {{"default", "1"}, {"pos", "none"}}, "a new game's room holds it"),
      hasRow("Furniture", "image", "WI_003", {{"default", "1"}, {"pos", "none"}}, "a new game's room holds it"),
      hasRow("Furniture", "image", "WI_006", {{"default", "1"}, {"pos", "none"}}, "a new game's room holds it"),
      hasRow("Furniture", "image", "WI_007", {{"default", "1"}, {"pos", "none"}}, "a new game's room holds it"),
      hasRow("Furniture", "image", "WI_018", {{"default", "1"}, {"pos", "none"}}, "a new game's room holds it"),
      hasRow("Furniture", "image", "WI_019", {{"default", "1"}, {"pos", "none"}}, "a new game's room holds it"),
      hasRow("Furniture", "image", "WI_020", {{"default", "1"}, {"pos", "Bottom"}},
             "a new game's room holds it as the floor piece"),

      unique("FurnitureKind", "kind", "each kind is one tab"),

      oneOf("HomeSpot", "kind", {"Floor", "Wall"}, "only floors and walls ever get a first skin"),
      between("HomeSpot", "level", 0, 7, "the home has levels 0 to 7"),

      unique("Inventory", "id", "the id names the item's count and collected flag"),
      hasRow("Inventory", "id", "100101", {{"kind", "potion"}}, "the witch potion"),
      hasRows("Inventory", "id", {"100201", "100501", "100601"}, "the toy, the town-hall crop and the egg"),
      oneOf("Inventory", "rarity", kRarities, "fishing, the forest and the owl know only these"),

      hasRows("MainBtn", "btn",
              {"Craft", "Inventory", "Map", "Achievement", "Catalog", "Collection", "DailyMissions", "FriendsBook",
               "Option"},
              "the menu looks up these labels"),
      unique("MainBtn", "btn", "the label look-up takes the last match"),

      hasRows("MaxTime", "name", {"Crops01", "Crops02", "Owl", "WitchPot", "Order", "PubGift", "AdsAll", "AdsWitchPot"},
              "every countdown needs its length"),
      atLeast("MaxTime", "maxTime", 1, "a countdown of 0 ends at once"),

      rowCount("Mine", 3, -1, "the daily draw picks rows 0 to 2"),
      unique("Mine", "id", "the saved mine type is looked up by id"),

      oneOf("MineReward", "rarity", kRarities, "a dig draws one of these"),

      rowCount("Navigation", 9, -1, "row 8 is the mine"),
      atLeast("Navigation", "id", 0, "the id indexes the map's you-are-here marks"),
      refersTo("Navigation", "openCode", "OpenMap", "saveCode", {}, "a place opens through an OpenMap row"),

      unique("NpcList", "npc", "the npc names every friendship key and talk counter"),
      hasRows("NpcList", "npc", speakingNpcs(), "every speaking character needs its portrait and name"),

      hasRows("OpenMap", "saveCode", codesOf(savekey::UnlocksByName), "the game reads this flag or its level by name"),
      unique("OpenMap", "saveCode", "the locked places look up the last row's level"),
      atLeast("OpenMap", "lv", 2, "a new game starts at level 1, so a row at level 1 or less never applies"),

      nonZero("Order", "id", "a slot holding 0 has no order"),
      unique("Order", "id", "the saved order slots hold the id"),
      refersTo("Order", "id01", "Inventory", "id", {"0"}, "an unknown item is hidden and adds nothing"),
      refersTo("Order", "id02", "Inventory", "id", {"0"}, "an unknown item is hidden and adds nothing"),
      refersTo("Order", "id03", "Inventory", "id", {"0"}, "an unknown item is hidden and adds nothing"),

      rowCount("Pet", 6, 6, "the farm has six pet slots"),
      unique("Pet", "id", "the id names the pet's saved keys"),
      atLeast("Pet", "maxTime", 1, "the production time divides the gauge"),
      refersTo("Pet", "getItemNormal", "Inventory", "id", {}, "the pet's product"),
      refersTo("Pet", "getItemRare", "Inventory", "id", {}, "the pet's product"),

      unique("RoomSkin", "id", "the id names the skin's saved counts"),
      unique("RoomSkin", "image", "spots store the image and find the skin by it"),
      hasRow("RoomSkin", "image", "Floor01", {{"kind", "Floor"}}, "the new game's floor skin"),
      hasRow("RoomSkin", "image", "Wall01", {{"kind", "Wall"}}, "the new game's wall skin"),
      refersTo("RoomSkin", "kind", "HomeSpot", "kind", {}, "a skin fits one kind of spot"),
      between("RoomSkin", "defaultCount", 0, 8, "the workshop's cap of 8 copies includes the new game's"),
      atLeast("RoomSkin", "kindType", 0, "the workshop's tabs count from 0"),

      hasRows("SystemMessage", "id", kSystemTexts, "the game shows this text"),
      unique("SystemMessage", "id", "the later row would hide this one"),

      rowCount("Tutorial", 5, 5, "tutorial n shows row n, 0 to 4"),

      hasRows("UsingMagicMessage", "id", {"Crops01", "Crops02", "Owl", "AlchemyRoom", "Farm", "Bear", "Ghost", "Pub"},
              "the magic banner shows this title"),
      unique("UsingMagicMessage", "id", "the banner takes the last match"),

      checkSharedIds,
      checkCatAnimations,
      checkCollection,
      checkDialogue,
      checkFriendsMap,
      checkFurniture,
      checkHomeSpots,
      checkInventory,
      checkOrderCounts,
      checkPets,
      checkMines,
      checkNpcs,
      checkNavigation,
      checkSystemTexts,
      checkCodes,
      checkOpenFromNewGame,
      checkGatedScenes,
  };
  return all;
}

}  // namespace

// Runs the whole list without looking at what earlier rules found, so a single pass gathers the
// findings of all of them. One mistake can therefore appear under two rules when both depend on
// the same cell.
void checkTableRules(const Content& content, Report& report) {
  for (const Rule& rule : rules()) rule(content, report);
}

}  // namespace contentcheck
