#pragma once

// The markup the game writes into labels: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <size=N> ... </size> and <b> ... </b>, nested in any order, and line feeds. Tags pair up as a
// label renderer pairs them: a closing tag ends the latest open tag of its kind. A tag that is
// never closed, a closing tag with nothing open, and anything else between '<' and '>' (a
// misspelt tag, a colour that is not #RRGGBB) are shown as written, so a broken text is visible
// as broken rather than silently restyled.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace app {

struct MarkupStyle {
  engine::Color color;
  int size = 28;
  bool bold = false;
  friend bool operator==(const MarkupStyle&, const MarkupStyle&) = default;
};

// A stretch of text in one style; it may hold line feeds. Neighbouring spans differ in style.
struct MarkupSpan {
  std::string text;
  MarkupStyle style;
  friend bool operator==(const MarkupSpan&, const MarkupSpan&) = default;
};

// "\r\n" and a lone "\r" count as one line feed each.
std::vector<MarkupSpan> parseMarkup(std::string_view text, const MarkupStyle& base);

}  // namespace app
