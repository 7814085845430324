#pragma once

// Numbers the player reads (balances, prices, counts, rewards) are grouped in thousands with no
// decimals: 10000 coins read "10,000". Every label that shows an amount goes through here, so the
// money display, the bag and the reward window always agree.

#include <cstdint>
#include <string>

namespace NumberFormat {

// The whole number with "," between each group of three digits ("-1,500", "0").
std::string N0(std::int64_t value);

}  // namespace NumberFormat
