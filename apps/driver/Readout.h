#pragma once

// What a player would read off an object: its label, its picture, its tint. Scripts check these
// and `dump` prints them.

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

}  // namespace driver
