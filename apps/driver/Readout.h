#pragma once

// What a player would read off an object: its label, its picture, its tint. Scripts check these
// and `dump` prints them.

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace driver {

// The object's own label, else the only label below it (a button's caption).
std::optional<std::string> textOf(const engine::GameObject& object);
// The sprite of its image, its button's image or its world sprite.
std::optional<std::string> imageOf(const engine::GameObject& object);
// The tint of its image or world sprite, else of its label.
std::optional<engine::Color> colorOf(const engine::GameObject& object);

// Where a finger would touch the object: the centre of its UI rectangle, or of its touch area
// (else its position) as the main camera shows it. False when it is in the world and no camera
// sees the world.
bool screenPointOf(engine::World& world, const engine::GameObject& object, engine::Vec2& point);

// Text without its markup tags (<color=...>, <size=...>, <b> and their ends), as a player reads it.
std::string plainText(std::string_view text);

// Every visible object, indented by depth, with tag, label, picture and button state.
void dumpVisible(engine::World& world, std::ostream& out);

// Whether a label is only a figure ("10,000", "0/44", "12:30"): it needs words beside it to say
// what it counts.
bool isFigure(std::string_view text);

// The words of the nearest group around an object that are not on a button: the neighbour's
// name on an order card, "Tap to start" for the title's screen-wide button. Empty when none.
std::string wordsAround(const engine::GameObject& object);

// A short word for what a picture shows, from its file name: "UI/btn_FullScreen" is "Full
// screen", "UI/btn_OrderReset" "Order reset".
std::string pictureWord(std::string_view sprite);

// The names the tables give what the player sees, in the player's language: the menu's buttons
// (MainBtn), the places (Navigation), items, furniture, cat poses and neighbours by their
// pictures, and the system texts. Content without a table names nothing from it.
class PlayerWords {
 public:
  // `language` is the saved language code ("Ko", "En"); empty reads as English.
  explicit PlayerWords(std::string language);

  // What the button says to a player: its label, else the name the tables give it (a menu
  // button, a place it goes to, the item its picture shows), else a word for its picture; a
  // button with no picture is named by the words around it, else by its object's name.
  std::string buttonName(const engine::GameObject& button) const;
  // The table's name for the thing a picture shows ("Minnow" for "Icon/Inventory/I_FI_Minnow").
  std::optional<std::string> pictureName(std::string_view sprite) const;
  // A place by its scene ("Witch Farm" for "WitchFarm").
  std::optional<std::string> placeName(std::string_view scene) const;
  // System text `id` in the language, else `fallback`.
  std::string message(int id, std::string_view fallback) const;

 private:
  std::map<std::string, std::string> menuButtons_;
  std::map<std::string, std::string> places_;
  std::map<std::string, std::string> pictures_;
  std::map<int, std::string> messages_;
};

}  // namespace driver
