// A maintainer reading standard error must see which program wrote each line, and the program,
// not the engine, says what it is called.

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string stderrOf(void (*write)()) {
  ::testing::internal::CaptureStderr();
  write();
  return ::testing::internal::GetCapturedStderr();
}

TEST(LogTest, EachLineIsLedByTheProgramsNameOnceItIsGiven) {
  EXPECT_EQ(stderrOf([] { logWarning("the save is read-only"); }), "warning: the save is read-only\n");
  setLogProgram("nightowl");
  EXPECT_EQ(stderrOf([] { logError("no display"); }), "nightowl error: no display\n");
  EXPECT_EQ(stderrOf([] { logInfo("ready"); }), "nightowl info: ready\n");
  setLogProgram("");
  EXPECT_EQ(stderrOf([] { logInfo("ready"); }), "info: ready\n");
}

}  // namespace
}  // namespace engine
