/*
 * Puts the live object tree into words: what an object shows, where it can be tapped and what a
 * player would call it. The free functions read components directly and keep no state. PlayerWords
 * loads the content's name tables for one language in its constructor, and its lookups afterwards
 * only read those maps. buttonName draws on nearly all of it, going from the most explicit source
 * to the vaguest and stopping at the first that answers: the button's own text, the menu table,
 * the place it leads to, its pictures, the words nearby and last the object's name.
 */
#include "apps/driver/Readout.h"

#include <cctype>
#include <vector>

#include "Scripts/Global/Frame/CSVReader.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace driver {
namespace {

// Null when there are none or several: with two candidates nothing tells which one speaks for the
// object.
template <class T>
T* onlyBelow(const engine::GameObject& object) {
  std::vector<T*> found;
  object.getComponentsInChildren(found, true);
  return found.size() == 1 ? found.front() : nullptr;
}

// Keeps each object on one line of the dump: a text of "Level", a newline and "5" prints as
// "Level|5".
std::string oneLine(std::string s) {
  for (char& c : s) {
    if (c == '\n') c = '|';
  }
  return s;
}

// Prints a parent before its children, two spaces deeper per level. An inactive object ends its
// branch, so nothing below it is printed.
void dumpObject(const engine::GameObject& o, int depth, std::ostream& out) {
  if (!o.activeInHierarchy()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (!o.tag().empty()) out << " [" << o.tag() << "]";
  if (auto* t = o.getComponent<engine::Text>()) out << " text=\"" << oneLine(t->text) << "\"";
  if (auto* i = o.getComponent<engine::Image>(); i && !i->sprite.empty()) out << " image=" << i->sprite;
  if (auto* s = o.getComponent<engine::SpriteRenderer>()) out << " sprite=" << s->sprite;
  if (auto* b = o.getComponent<engine::Button>()) {
    out << " button";
    if (!b->interactable) out << "(not interactable)";
    for (const auto& a : b->onClick) out << " " << a.name;
  }
  out << "\n";
  for (std::size_t i = 0; i < o.childCount(); ++i) dumpObject(o.child(i), depth + 1, out);
}

}  // namespace

// The object's own Text wins, even when it is empty; otherwise a lone Text beneath it answers, as
// with a button and its label.
std::optional<std::string> textOf(const engine::GameObject& object) {
  if (auto* t = object.getComponent<engine::Text>()) return t->text;
  if (auto* t = onlyBelow<engine::Text>(object)) return t->text;
  return std::nullopt;
}

// The result can hold an empty string when no sprite is set, so a caller that needs a picture must
// test for that too, as buttonName does.
std::optional<std::string> imageOf(const engine::GameObject& object) {
  if (auto* i = object.getComponent<engine::Image>()) return i->sprite;
  if (auto* b = object.getComponent<engine::Button>(); b && b->image) return b->image->sprite;
  if (auto* s = object.getComponent<engine::SpriteRenderer>()) return s->sprite;
  return std::nullopt;
}

std::optional<engine::Color> colorOf(const engine::GameObject& object) {
  if (auto* i = object.getComponent<engine::Image>()) return i->color;
  if (auto* s = object.getComponent<engine::SpriteRenderer>()) return s->color;
  if (auto* t = object.getComponent<engine::Text>()) return t->color;
  return std::nullopt;
}

// Gives the point in screen coordinates: the middle of the rectangle for an object on a canvas, a
// projection through the main camera for one in the world. Only the second case can fail, when
// there is no camera, and then point is left untouched.
bool screenPointOf(engine::World& world, const engine::GameObject& o, engine::Vec2& point) {
  if (engine::rootCanvasOf(o)) {
    const engine::Rect r = engine::screenRect(o, world.input().screenSize());
    point = {r.x + r.width / 2, r.y + r.height / 2};
    return true;
  }
  engine::Camera* camera = engine::mainCamera(world);
  if (!camera) return false;
  engine::Vec3 at = o.position();
  // A touch area may lie away from the object's position, so its centre is used instead: bounds
  // starting at x = 2 with width 4 give x = 4.
  if (auto* area = o.getComponent<engine::TouchArea>()) {
    const engine::Rect b = engine::touchBounds(*area);
    at = {b.x + b.width / 2, b.y + b.height / 2, at.z};
  }
  const engine::Vec3 s = engine::worldToScreen(*camera, {at.x, at.y, 0});
  point = {s.x, s.y};
  return true;
}

// Drops only the tags listed here and copies any other '<' as text: "<color=#969696>0/2</color>"
// becomes "0/2", while "a < b" stays as it is.
std::string plainText(std::string_view text) {
  static constexpr std::string_view kTags[] = {"<color=", "</color>", "<size=", "</size>", "<b>", "</b>"};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool tag = false;
    if (text[i] == '<') {
      for (std::string_view t : kTags) {
        if (text.substr(i, t.size()) != t) continue;
        const auto close = text.find('>', i);
        // Without a closing '>' this is no tag: the flag stays false and the '<' is copied below,
        // which also moves i on.
        if (close == std::string_view::npos) break;
        i = close + 1;
        tag = true;
        break;
      }
    }
    if (!tag) out += text[i++];
  }
  return out;
}

void dumpVisible(engine::World& world, std::ostream& out) {
  for (std::size_t i = 0; i < world.rootCount(); ++i) dumpObject(world.root(i), 0, out);
}

// True for texts such as "1 / 5" or "+10%": at least one digit, and otherwise only the marks
// listed. "Lv. 3" fails for its letters, "-" and the empty text for want of a digit.
bool isFigure(std::string_view text) {
  bool digit = false;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digit = true;
    } else if (std::string_view(",./:%+- ").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digit;
}

// Climbs at most three parents and takes the first text that reads as words, so a caption close to
// the object is found before a more distant one. Empty when nothing fits.
std::string wordsAround(const engine::GameObject& object) {
  const engine::GameObject* around = object.parent();
  for (int up = 0; around && up < 3; ++up, around = around->parent()) {
    std::vector<engine::Text*> texts;
    around->getComponentsInChildren(texts);
    for (const engine::Text* t : texts) {
      // Text inside a button describes that button, so it says nothing about its neighbours.
      if (t->gameObject().getComponentInParent<engine::Button>()) continue;
      std::string words = plainText(t->text);
      for (char& c : words) {
        if (c == '\n') c = ' ';
      }
      if (!words.empty() && !isFigure(words)) return words;
    }
  }
  return {};
}

// Makes a readable name from a sprite path: "UI/btn_GetCrops" loses its folder and then one
// leading kind, and "GetCrops" becomes "Get crops".
std::string pictureWord(std::string_view sprite) {
  std::string_view name = sprite.substr(sprite.rfind('/') == std::string_view::npos ? 0 : sprite.rfind('/') + 1);
  // The kind of picture is no part of what it shows.
  for (std::string_view kind : {"btn_", "icon_", "image_", "img_", "bg_", "Btn_", "I_"}) {
    if (name.substr(0, kind.size()) == kind) {
      name.remove_prefix(kind.size());
      break;
    }
  }
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_' || c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    const bool upper = std::isupper(static_cast<unsigned char>(c));
    // Only a capital after a non-capital starts a word, so a run of capitals stays together:
    // "MyHQ" gives "My hq".
    const bool wordStarts = upper && i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]));
    if (wordStarts && !out.empty() && out.back() != ' ') out += ' ';
    out += out.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                       : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

namespace {

// A table's rows, or none when the content has no such table (a test's own small game).
const CSVTable* tableIfAny(const std::string& name) {
  const std::string path = "CSV/" + name;
  if (!engine::resources().exists(path)) return nullptr;
  return &CSVReader::Read(path);
}

// A missing column reads the same as an empty cell, so callers need a single test.
std::string cellText(const CSVRow& row, const std::string& column) {
  const CSVCell* cell = row.find(column);
  return cell ? cell->asString() : std::string();
}

// Applied both to the stored keys and to the sprite looked up, so a difference in letter case
// between a table and a sprite path does not matter.
std::string lowerPath(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The language code is used as a column suffix: "En" reads name_En, npcName_En and message_En. An
// absent table is skipped, and the lookups that would have used it fall back.
PlayerWords::PlayerWords(std::string language) {
  if (language.empty()) language = "En";
  const std::string name = "name_" + language;
  // Where each table's rows show their pictures, as the game builds the paths.
  struct Pictures {
    const char* table;
    const char* imageColumn;
    const char* nameColumn;
    std::vector<const char*> folders;
  };
  const Pictures pictures[] = {
      {"Inventory", "image", "name_", {"Icon/Inventory/I_", "Obj_Fish/"}},
      {"Furniture", "image", "name_", {"Icon/Furniture/I_", "Furniture/"}},
      {"NpcList", "npc", "npcName_", {"Icon/Npc/I_", "Npc_Dialogue/"}},
      {"RoomSkin", "image", "name_", {"Icon/RoomSkin/I_"}},
  };
  for (const Pictures& p : pictures) {
    const CSVTable* rows = tableIfAny(p.table);
    if (!rows) continue;
    for (const CSVRow& row : *rows) {
      const std::string shown = cellText(row, p.nameColumn + language);
      // A row without a usable name is left out, so pictureName finds nothing and buttonName moves
      // on to its next source.
      if (shown.empty() || shown == "none") continue;
      // The folder text is joined straight to the image cell: "Icon/Inventory/I_" and a cell
      // "Carp" are stored under "icon/inventory/i_carp". A later row with the same picture
      // replaces the earlier one.
      for (const char* folder : p.folders) pictures_[lowerPath(folder + cellText(row, p.imageColumn))] = shown;
    }
  }
  if (const CSVTable* rows = tableIfAny("MainBtn")) {
    for (const CSVRow& row : *rows) menuButtons_[cellText(row, "btnName")] = cellText(row, name);
  }
  if (const CSVTable* rows = tableIfAny("Navigation")) {
    for (const CSVRow& row : *rows) places_[cellText(row, "sceneName")] = cellText(row, name);
  }
  if (const CSVTable* rows = tableIfAny("SystemMessage")) {
    for (const CSVRow& row : *rows) {
      const CSVCell* id = row.find("id");
      if (id) messages_[id->asInt()] = cellText(row, "message_" + language);
    }
  }
}

std::optional<std::string> PlayerWords::pictureName(std::string_view sprite) const {
  // Coins and Moonstones are drawn by several pictures ("Icon/icon_Coin01", "UI/image_Money_Cash").
  const std::string path = lowerPath(sprite);
  const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  // rfind from position 0 is a starts-with test, so "Icon/icon_Coin01" matches whatever follows
  // "icon_coin". The English word serves only when the table has no text.
  if (name.rfind("icon_coin", 0) == 0 || name == "image_money_coin") return message(301, "Coins");
  if (name.rfind("icon_cash", 0) == 0 || name == "image_money_cash") return message(302, "Moonstones");
  const auto it = pictures_.find(path);
  if (it == pictures_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> PlayerWords::placeName(std::string_view scene) const {
  const auto it = places_.find(std::string(scene));
  if (it == places_.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

// A row with empty text counts as missing, so the fallback covers both cases.
std::string PlayerWords::message(int id, std::string_view fallback) const {
  const auto it = messages_.find(id);
  return it == messages_.end() || it->second.empty() ? std::string(fallback) : it->second;
}

std::string PlayerWords::buttonName(const engine::GameObject& button) const {
  if (const auto label = textOf(button)) {
    std::string shown = plainText(*label);
    for (char& c : shown) {
      if (c == '\n') c = ' ';
    }
    // A label made of nothing but tags is empty by now and must not end the search.
    if (!shown.empty()) return shown;
  }
  if (const auto it = menuButtons_.find(button.name()); it != menuButtons_.end() && !it->second.empty()) {
    return it->second;
  }
  // A button that takes the player to a place says the place's name.
  if (const auto* b = button.getComponent<engine::Button>()) {
    for (const auto& action : b->onClick) {
      const auto goTo = action.name.find(".GoTo");
      if (goTo == std::string::npos) continue;
      // ".GoTo" is five characters long, so "MySceneManager.GoToWitchFarm" asks for "WitchFarm".
      // An unknown place lets the next action try.
      if (auto place = placeName(action.name.substr(goTo + 5))) return *place;
    }
  }
  std::vector<engine::Image*> images;
  button.getComponentsInChildren(images);
  for (const engine::Image* image : images) {
    if (auto named = pictureName(image->sprite)) return *named;
  }
  if (const auto sprite = imageOf(button); sprite && !sprite->empty()) {
    // Pictures whose file names say less than the button does.
    struct Said {
      std::string_view picture;
      int message;
      std::string_view english;
    };
    // The pictures are written in lower case because they are compared with a lowered path, and by
    // prefix, so a suffixed variant matches as well.
    static constexpr Said kSaid[] = {
        {"ui/btn_orderreset", 213, "Skip"},  // an order card's round arrows: "Skip this order?"
        {"witchfarm/btn_getcrops", 0, "Harvest"},
        {"townhall/btn_getcrops", 0, "Harvest"},
        {"ui/btn_nextdialogue", 0, "Next"},
    };
    const std::string path = lowerPath(*sprite);
    for (const Said& said : kSaid) {
      if (path.rfind(said.picture, 0) == 0) return message(said.message, said.english);
    }
    return pictureWord(*sprite);
  }
  // Reached only when the button has no sprite, since the branch above returns either way.
  if (std::string around = wordsAround(button); !around.empty()) return around;
  return button.name();
}

}  // namespace driver
