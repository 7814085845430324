// Which designer-set lists follow which tables. The class and field names are the managers'
// own; a rule whose class is not in a scene has nothing to check there.

#include "tools/contentcheck/SceneRules.h"

#include <algorithm>
#include <map>

#include "tools/contentcheck/GameFacts.h"

namespace contentcheck {
namespace {

using Count = std::function<std::optional<int>(const Content&, const ListSizes&)>;
using NameCheck = std::function<std::optional<std::string>(const Content&, std::size_t, std::string_view)>;
using Op = ListRule::Op;

// The makers below only build closures. checkRule calls one later with the content and the sizes
// of the behaviour's other lists, so the rules can be built before a table is read. This one
// ignores both arguments and never gives nullopt, so its number is enforced even when tables are
// missing.
Count fixed(int n) {
  return [n](const Content&, const ListSizes&) { return std::optional<int>(n); };
}

// The closure keeps the table's name, not a reference to the table, and looks it up on each call.
// That is why one set of rules can serve different Content objects.
Count rows(std::string table) {
  return [table](const Content& content, const ListSizes&) -> std::optional<int> {
    const Table& t = content.table(table);
    // Nullopt and 0 mean different things to checkRule: nullopt skips the comparison, while a
    // loaded table without rows gives 0, which under Exactly asks for an empty list.
    if (!t.loaded) return std::nullopt;
    return static_cast<int>(t.size());
  };
}

// `key` is text even for number columns, hence the "1" in the rules for flags. The call inside is
// Content's own rowsWhere, which returns the matching rows; only their number is used here.
Count rowsWhere(std::string table, std::string column, std::string key) {
  return [=](const Content& content, const ListSizes&) -> std::optional<int> {
    if (!content.table(table).loaded) return std::nullopt;
    return static_cast<int>(content.rowsWhere(table, column, key).size());
  };
}

Count friends() {
  return [](const Content& content, const ListSizes&) -> std::optional<int> {
    // The table is tested before friendRows is asked, so a missing NpcList reads as "cannot say"
    // and not as some number of friends to hold the lists to.
    if (!content.table("NpcList").loaded) return std::nullopt;
    return static_cast<int>(friendRows(content).size());
  };
}

// `field` must be an object list of the same class as the rule, because `sizes` looks it up on the
// behaviour being checked. With 12 entries in bgList_Item, btnList_GetItem and imageList_Arrow
// need 12 each. If the field is no such list, `sizes` gives nullopt and the comparison is skipped.
Count sameAs(std::string field) {
  return [field](const Content&, const ListSizes& sizes) { return sizes(field); };
}

// Takes the maximum of several counts, for a list that serves more than one table or has a fixed
// minimum. With rows("Navigation") and fixed(7), 5 rows give 7 and 9 rows give 9. An empty
// `counts` gives nullopt.
Count largest(std::vector<Count> counts) {
  return [counts](const Content& content, const ListSizes& sizes) -> std::optional<int> {
    std::optional<int> best;
    for (const Count& c : counts) {
      const auto n = c(content, sizes);
      // One unknown count makes the whole result unknown, since the maximum of the others could be
      // lower than the true number.
      if (!n) return std::nullopt;
      // value_or lets the first count be compared with itself, so `best` needs no starting number
      // that could distort the result.
      best = std::max(best.value_or(*n), *n);
    }
    return best;
  };
}

// The largest group of `table` rows that pass `accept`, grouped by the key of `groupBy`.
template <class Accept>
Count largestGroup(std::string table, std::string groupBy, Accept accept) {
  // `accept` is copied into the closure and takes the content, the table and the row; pastLargest
  // below passes its own only the table and the row. When no row passes, the result is 0, which
  // any list meets under AtLeast.
  return [=](const Content& content, const ListSizes&) -> std::optional<int> {
    const Table& t = content.table(table);
    if (!t.loaded) return std::nullopt;
    std::map<std::string, int> groups;
    int best = 0;
    for (std::size_t r = 0; r < t.size(); ++r) {
      const auto key = t.keyAt(r, groupBy);
      // A new key starts at 0 in the map, and the maximum is taken as each group grows, so no
      // second pass is needed: keys a, b, a give 1, 1, 2 and `best` ends at 2. A row without a key
      // joins no group.
      if (key && accept(content, t, r)) best = std::max(best, ++groups[*key]);
    }
    return best;
  };
}

// A row without a text in `kind` counts as a non-potion, because an empty optional differs from
// "potion". The unused content parameter is there to fit the `accept` of largestGroup.
bool notPotion(const Content&, const Table& t, std::size_t r) { return t.textAt(r, "kind") != "potion"; }

Count nonPotionItems() {
  return [](const Content& content, const ListSizes&) -> std::optional<int> {
    const Table& items = content.table("Inventory");
    if (!items.loaded) return std::nullopt;
    int n = 0;
    // Uses the same test as the OrderManager rule, so the inventory slots and the order slots
    // agree on which items are potions.
    for (std::size_t r = 0; r < items.size(); ++r) n += notPotion(content, items, r) ? 1 : 0;
    return n;
  };
}

// The ad goods panel pays every normal good of one category; the tables keep the three
// categories equal.
Count normalFish() {
  return [](const Content& content, const ListSizes&) -> std::optional<int> {
    const Table& items = content.table("Inventory");
    if (!items.loaded) return std::nullopt;
    int n = 0;
    for (std::size_t r = 0; r < items.size(); ++r) {
      // The conditional covers the whole && expression, so a row adds 1 only when both columns
      // match. Only Fish rows are counted; the number speaks for the other two categories just as
      // long as they have as many normal goods.
      n += items.textAt(r, "category") == "Fish" && items.textAt(r, "rarity") == "normal" ? 1 : 0;
    }
    return n;
  };
}

// One more than the largest value of an integer column over the rows that pass `accept`.
template <class Accept>
Count pastLargest(std::string table, std::string column, Accept accept) {
  return [=](const Content& content, const ListSizes&) -> std::optional<int> {
    const Table& t = content.table(table);
    if (!t.loaded) return std::nullopt;
    int past = 0;
    for (std::size_t r = 0; r < t.size(); ++r) {
      const auto value = t.intAt(r, column);
      // This is the list length needed when the value itself is the index: ids 0, 1 and 4 give 5,
      // though there are only three rows. Starting from 0 means negative values add nothing and no
      // passing rows give 0. Cells without an integer are skipped.
      if (value && accept(t, r)) past = std::max(past, *value + 1);
    }
    return past;
  };
}

// Entry i is named by row i's `column` (plus a suffix the scene adds).
NameCheck namedByRow(std::string table, std::string column, std::string suffix = {}) {
  // Ties the list's order to the table's: the right objects in another order are findings too.
  // With the suffix "_0", a row whose image is "nap" expects an entry named "nap_0".
  return [=](const Content& content, std::size_t i, std::string_view name) -> std::optional<std::string> {
    const auto key = content.table(table).keyAt(i, column);
    if (!key || name == *key + suffix) return std::nullopt;
    // checkRule puts this text after `is named "...";`, so it starts in lower case and reads on
    // from there. The other name checks follow the same form.
    return "expected " + quoted(*key + suffix) + " after " + table + " row " + std::to_string(i) + "'s " + column;
  };
}

// The index is ignored, so entries may stand in any order and a repeated friend passes; the rule's
// count covers only how many there are.
NameCheck namedAsFriend() {
  return [](const Content& content, std::size_t, std::string_view name) -> std::optional<std::string> {
    const std::vector<std::string> all = friendRows(content);
    if (std::find(all.begin(), all.end(), name) != all.end()) return std::nullopt;
    return "expected a friend's npc code";
  };
}

// Asks for the same name on every entry, for lists whose entries are variants of one figure.
NameCheck namedExactly(std::string expected) {
  return [expected](const Content&, std::size_t, std::string_view name) -> std::optional<std::string> {
    if (name == expected) return std::nullopt;
    return "expected " + quoted(expected);
  };
}

// Leaving out `names` or `carries` gives an empty function or string, which checkRule takes as no
// such check. To set `carries` alone, pass {} for `names`.
ListRule rule(std::string klass, std::vector<std::string> fields, Op op, Count count, std::string what,
              NameCheck names = {}, std::string carries = {}) {
  // The values fill ListRule's members by position, so this order must follow the struct's.
  // Several members are strings, and the compiler would accept two of them swapped.
  return {std::move(klass), std::move(fields), op, std::move(count), std::move(what),
          std::move(names), std::move(carries)};
}

// Class and field names are plain text, looked up in the engine's registry only when a scene is
// checked. A field the class does not have as an object list becomes a finding, unless the class
// binds no fields at all; a class the registry does not know makes checkScene skip the rule.
std::vector<ListRule> makeRules() {
  // The WorkShopManager tab rule below repeats this condition in the two-argument form pastLargest
  // needs. Change both together, or the buttons and the tabs will follow different skins.
  const auto isWorkshop = [](const Content&, const Table& t, std::size_t r) { return t.intAt(r, "workShop") == 1; };
  const auto isStorePiece = [](const Content& content, const Table& t, std::size_t r) {
    const std::vector<std::string> all = friendRows(content);
    const auto style = t.textAt(r, "style");
    // `style` is tested before it is dereferenced. Rows are grouped by style, so a store piece
    // whose style is no friend's has to be dropped here, or it would form a group of its own and
    // could raise the maximum.
    return t.intAt(r, "store") == 1 && style && std::find(all.begin(), all.end(), *style) != all.end();
  };
  // Each field in a rule is held to the count on its own, so fields share a rule only when they
  // follow the same number. A new table row can touch several rules: one more Furniture row asks
  // for an entry in both furnitureList and btnList_Furniture. AtLeast allows spare entries,
  // Exactly does not.
  std::vector<ListRule> rules = {
      rule("LanguageManager", {"btnList", "textList"}, Op::Exactly, rows("Language"), "one per Language row"),
      rule("OptionManager", {"btnList_Language", "textList_Language"}, Op::Exactly, rows("Language"),
           "one per Language row"),

      rule("FurnitureManager", {"furnitureList"}, Op::Exactly, rows("Furniture"), "one room object per Furniture row",
           namedByRow("Furniture", "image"), "MoveFurniture"),
      rule("EditRoomManager", {"btnList_Furniture"}, Op::Exactly, rows("Furniture"), "one button per Furniture row", {},
           "BtnFurniture"),
      rule("EditRoomManager", {"btnList_Tab", "iconList_Tab", "iconList_TabNew"}, Op::Exactly, rows("FurnitureKind"),
           "one tab per FurnitureKind row"),
      rule("HomeManager", {"textureList_RoomSkin", "btnList_SelectHomeSpot", "bgList_SelectHomeSpot"}, Op::Exactly,
           rows("HomeSpot"), "one per HomeSpot row"),
      rule("HomeManager", {"btnList_RoomSkin", "textList_RoomSkinCount", "iconList_InRoom"}, Op::Exactly,
           rows("RoomSkin"), "one per RoomSkin row"),
      rule("HomeManager", {"expandDecoration"}, Op::Exactly, fixed(8), "one per home level 0 to 7"),
      rule("CatManager", {"catList"}, Op::Exactly, rows("CatAnimation"), "one animation object per CatAnimation row",
           namedByRow("CatAnimation", "image", "_0"), "MoveCat"),
      rule("CatManager", {"btnList_CatAnimation"}, Op::Exactly, rows("CatAnimation"), "one button per CatAnimation row",
           {}, "BtnCat"),
      rule("CatManager", {"btnList_Tab", "iconList_Tab", "iconList_TabNew"}, Op::Exactly,
           rowsWhere("NpcList", "haveAnimation", "1"), "one tab per NpcList row with haveAnimation 1"),

      rule("MenuManager", {"btnList_Menu"}, Op::Exactly, rows("MainBtn"), "one button per MainBtn row",
           namedByRow("MainBtn", "btnName")),
      rule("InventoryManager", {"bgItemList"}, Op::Exactly, nonPotionItems(), "one slot per non-potion Inventory row"),
      rule("AchievementManager", {"achievementList"}, Op::Exactly, rows("Achievement"), "one row per Achievement row"),
      rule("DailyMissionsManager", {"missionList"}, Op::Exactly, rows("DailyMissions"),
           "one row per DailyMissions row"),
      rule("CollectionManager", {"collectList"}, Op::Exactly, rows("Collection"), "one row per Collection row"),
      rule("CollectionManager", {"btnList_Tab", "iconList_Alarm"}, Op::Exactly, fixed(3),
           "tabs Furniture, CatAnimation and Inventory"),
      rule("CatalogManager", {"btnList_Catalog"}, Op::AtLeast, largest({rows("Furniture"), rows("CatAnimation")}),
           "one entry per row of the longer of Furniture and CatAnimation"),
      rule("CatalogManager", {"btnList_Tab", "iconList_ItemCount"}, Op::Exactly, fixed(2),
           "tabs Furniture and CatAnimation"),
      rule("TutorialManager", {"tutorialList", "textList_TutorialMessage"}, Op::Exactly, fixed(5),
           "one panel per tutorial 0 to 4"),
      rule("CraftManager", {"itemList"}, Op::Exactly, rowsWhere("Furniture", "craft", "1"),
           "one row per Furniture row with craft 1"),

      rule("TownMapManager", {"btnList_Map", "textList_MapName"}, Op::AtLeast, rows("Navigation"),
           "one per Navigation row"),
      rule("TownMapManager", {"iconList_Attention"}, Op::AtLeast, largest({rows("Navigation"), fixed(7)}),
           "one per Navigation row, and at least 7"),
      rule("TownMapManager", {"iconList_Navigation"}, Op::AtLeast,
           pastLargest("Navigation", "id", [](const Table&, std::size_t) { return true; }),
           "one for every Navigation id"),

      rule("FriendsBookManager", {"bgList_Npc"}, Op::Exactly, friends(), "one row per friend"),
      rule("StoreManager",
           {"imageList_Capsule", "textList_CapsuleName", "btnList_Capsule", "iconList_Complete", "iconList_Locker",
            "imageList_Effect", "btnList_PointStore", "textList_PointStoreCapsuleName"},
           Op::Exactly, friends(), "one capsule machine per friend"),
      rule("StoreManager", {"bgList_Furniture", "btnList_PointStoreFurniture"}, Op::AtLeast,
           largestGroup("Furniture", "style", isStorePiece), "one per store piece of the fullest machine"),
      rule("WorkShopManager", {"btnList_Item"}, Op::AtLeast, largestGroup("RoomSkin", "kindType", isWorkshop),
           "one per workshop skin of the fullest tab"),
      rule("WorkShopManager", {"btnList_Tab"}, Op::AtLeast,
           pastLargest("RoomSkin", "kindType",
                       [](const Table& t, std::size_t r) { return t.intAt(r, "workShop") == 1; }),
           "a tab for every kindType of the workshop skins"),

      rule("CropsManager", {"crops"}, Op::Exactly, fixed(3), "the bare, growing and ripe field"),
      rule("TownHallCrops", {"crops"}, Op::Exactly, fixed(3), "the bare, growing and ripe field"),
      rule("WitchFieldManager", {"witchList"}, Op::AtLeast, fixed(1), "the witch figure"),
      rule("OrderManager", {"bgList_SendInventoryItem", "iconList_Recommend"}, Op::AtLeast,
           largestGroup("Inventory", "kind", notPotion), "a slot for every non-potion item of the largest kind"),
      rule("AlchemyBookManager",
           {"btnList_Furniture", "imageList_Furniture", "imageList_Pointed", "imageList_Complete"}, Op::AtLeast,
           rowsWhere("Furniture", "alchemy", "1"), "one entry per Furniture row with alchemy 1"),

      rule("FarmManager", {"petSpot", "petImage", "petAni"}, Op::Exactly, rows("Pet"), "one per Pet row"),
      rule("FarmStore", {"btnList_Item", "imageList_Icon", "imageList_SoldOut", "textList_Cost"}, Op::Exactly,
           rows("Pet"), "one per Pet row"),
      rule("FishManager", {"catListFishing"}, Op::Exactly, fixed(4), "casting, waiting, bite and pulling up"),
      rule("ForestManager", {"bgList_Item"}, Op::AtMost, fixed(15), "the forest's reset clears spots 0 to 14", {},
           "ForestObj"),
      rule("ForestManager", {"btnList_GetItem", "imageList_Arrow"}, Op::Exactly, sameAs("bgList_Item"),
           "one per forest spot of bgList_Item"),
      rule("ForestManager", {"bear"}, Op::Exactly, fixed(3), "guarding, friendly and angry"),
      rule("MineManager", {"imageList_MineClear"}, Op::Exactly, fixed(5), "one per dig of the day"),

      rule("FriendsRoomManager", {"bgList"}, Op::Exactly, friends(), "one background per friend", namedAsFriend()),
      rule("FriendsMapManager",
           {"imageList_Level", "textList_Level", "btnList_Reward", "imageList_Effect", "iconList_Navi"}, Op::Exactly,
           fixed(20), "one per friendship level 1 to 20"),
      rule("ExchangeBoothManager", {"btnList_Exchange", "textList_ExchangeCash", "textList_ExchangeCoin"}, Op::Exactly,
           rows("ExchangeBooth"), "one per ExchangeBooth row"),
      rule("PubRoomManager", {"npcList"}, Op::AtLeast, fixed(1), "a visitor spot"),
      rule("PubRoomManager", {"btnList_Talk", "btnList_Gift"}, Op::Exactly, friends(), "one per friend"),
      rule("PubRoomManager",
           {"witchCatList", "npcCatList_Lynx", "foodList01", "foodList02", "foodList03", "hamsterScene"}, Op::AtLeast,
           fixed(1), "one entry is drawn from each"),

      rule("AdsManager", {"itemList_Normal", "imageList_ItemImage_Normal"}, Op::Exactly, normalFish(),
           "one slot per normal good of an ad's category"),
  };
  // The per-friend variant lists: one variant is drawn from each.
  for (std::string_view friendName : kFriends) {
    const std::string name(friendName);
    // The field name is made from the friend's name, so each name in kFriends needs an npcList_
    // and an npcCatList_ field spelt with it. These rules follow kFriends, while friends() counts
    // by the NpcList table.
    rules.push_back(rule("FriendsRoomManager", {"npcList_" + name}, Op::AtLeast, fixed(1),
                         "the friend's room draws one variant", namedExactly(name)));
    rules.push_back(
        rule("PubRoomManager", {"npcCatList_" + name}, Op::AtLeast, fixed(1), "the pub room draws one variant"));
  }
  return rules;
}

}  // namespace

const std::vector<ListRule>& sceneListRules() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. No content is stored in the rules, which makes sharing the one list between checks
  // possible.
  static const std::vector<ListRule> rules = makeRules();
  return rules;
}

}  // namespace contentcheck
