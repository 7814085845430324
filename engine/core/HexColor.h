#pragma once

// Colours as designers and the game's texts write them: "#RRGGBB" (opaque) or "#RRGGBBAA", in
// either letter case ("#aeaeae" and "#E7E1D2" both appear in price labels).

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

std::optional<Color> parseHexColor(std::string_view text);

}  // namespace engine
