#pragma once

// A dialogue page types itself out one character at a time, and a character is counted as the
// phone's text does: in 16-bit units, so a Korean syllable is one step and an emoji two. Our
// texts are UTF-8; these helpers measure and cut them in those units without ever splitting a
// character's bytes.

#include <string>
#include <string_view>

// The length of a UTF-8 text in 16-bit units (a character beyond the basic plane counts two).
int Utf16Length(std::string_view text);

// The first `units` 16-bit units of the text. A cut through the middle of a two-unit character
// leaves that character out until the next step shows it whole.
std::string Utf16Prefix(std::string_view text, int units);
