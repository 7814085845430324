// Grouped amounts: a separator in the wrong place makes a price read ten times too high.

#include "Scripts/Global/Progress/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(NumberFormat, GroupsThousandsWithoutDecimals) {
  struct Case {
    std::int64_t value;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {10000, "10,000"},
      {11500, "11,500"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-1500, "-1,500"},
      {-999, "-999"},
      {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::N0(c.value), c.shown) << c.value;
}

}  // namespace
