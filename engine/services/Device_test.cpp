// The first start skips the language chooser on a Korean device, so the locale must be read the
// way desktops set it; and the device may open only the pages it was given (the options window's
// two), through the system's opener with the link as a plain argument.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/SystemDevice.h"

namespace engine {
namespace {

struct LocaleCase {
  std::map<std::string, std::string> environment;
  std::string language;
};

TEST(LocaleLanguageTest, TakesTheFirstSetVariablesLanguage) {
  const std::vector<LocaleCase> cases = {
      {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ko_KR.UTF-8"}}, "ko"},
      {{{"LANG", "ko_KR.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", ""}}, "ko"},  // empty counts as unset
      {{{"LANGUAGE", "ja:en_US"}, {"LC_ALL", "ko_KR.UTF-8"}}, "ja"},
      {{{"LANG", "DE_de"}}, "de"},
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "ko_KR.UTF-8"}}, "en"},
      {{{"LANG", "9x"}}, "en"},
      {{}, "en"},
  };
  for (const auto& c : cases) {
    const auto read = [&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    std::string described;
    for (const auto& [k, v] : c.environment) described += k + "=" + v + " ";
    EXPECT_EQ(localeLanguage(read), c.language) << described;
  }
}

class SystemDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = setLogSink([this](LogLevel level, std::string_view m) {
      logged_.push_back((level == LogLevel::Error ? "error: " : "warning: ") + std::string(m));
    });
  }
  void TearDown() override { setLogSink(previousSink_); }

  SystemDevice device(bool launchSucceeds = true) {
    return SystemDevice(links_, [this, launchSucceeds](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return launchSucceeds;
    });
  }

  std::vector<std::string> links_ = {"https://example.test/notice", "https://example.test/privacy"};
  std::vector<std::vector<std::string>> launched_;
  std::vector<std::string> logged_;

 private:
  LogSink previousSink_;
};

TEST_F(SystemDeviceTest, OpensTheGivenPagesWithTheSystemOpener) {
  SystemDevice d = device();
  d.openUrl("https://example.test/notice");
  d.openUrl("https://example.test/privacy");
  const std::vector<std::vector<std::string>> expected = {
      {"xdg-open", "https://example.test/notice"},
      {"xdg-open", "https://example.test/privacy"},
  };
  EXPECT_EQ(launched_, expected);
  EXPECT_TRUE(logged_.empty());
}

TEST_F(SystemDeviceTest, RefusesEveryOtherLink) {
  SystemDevice d = device();
  for (const char* url : {"https://example.test/notice; rm -rf ~", "https://example.test/Privacy", "file:///etc/passwd",
                          "https://example.test/notice ", "--help", ""}) {
    d.openUrl(url);
  }
  EXPECT_TRUE(launched_.empty());
  ASSERT_EQ(logged_.size(), 6u);
  EXPECT_EQ(logged_[2], "warning: refused to open \"file:///etc/passwd\": the settings name no such page");
}

TEST_F(SystemDeviceTest, AnOpenerThatCannotStartIsLogged) {
  SystemDevice d = device(false);
  d.openUrl("https://example.test/privacy");
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_EQ(logged_[0], "error: could not open \"https://example.test/privacy\"");
}

// The opener would open a file or take an option as readily as a page, so the list it may open
// holds web addresses only.
TEST_F(SystemDeviceTest, TakesOnlyWebLinksToOpen) {
  for (const char* link : {"file:///etc/passwd", "--help", "", "/home/player/privacy.html", "HTTPS://example.test"}) {
    links_ = {"https://example.test/notice", link};
    EXPECT_THROW(device(), std::invalid_argument) << '"' << link << '"';
  }
  EXPECT_TRUE(launched_.empty());
}

TEST(LaunchProgramTest, AProgramNotOnThePathIsReportedNotRun) {
  std::vector<std::string> logged;
  const LogSink previous = setLogSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
  EXPECT_FALSE(launchProgram({"moonpurr-no-such-program-on-path"}));
  setLogSink(previous);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("cannot start moonpurr-no-such-program-on-path"), std::string::npos) << logged[0];
}

}  // namespace
}  // namespace engine
