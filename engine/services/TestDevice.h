#pragma once

// A device whose language, kind and screen a test or play script sets, and which writes down
// the pages it was asked to open instead of opening them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/Device.h"

namespace engine {

class TestDevice : public Device {
 public:
  std::string language() const override { return language_; }
  bool isMobile() const override { return mobile_; }
  ScreenSize screenSize() const override { return screen_; }
  void openUrl(std::string_view url) override { openedUrls_.emplace_back(url); }
  void requestQuit() override { quitRequested_ = true; }
  bool quitRequested() const override { return quitRequested_; }

  void setLanguage(std::string language) { language_ = std::move(language); }
  void setMobile(bool mobile) { mobile_ = mobile; }
  void setScreenSize(ScreenSize size) { screen_ = size; }
  // Every page asked for, in order.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  std::string language_ = "en";
  bool mobile_ = true;             // the game is made for phones
  ScreenSize screen_{1080, 1920};  // a common phone held upright
  std::vector<std::string> openedUrls_;
  bool quitRequested_ = false;
};

}  // namespace engine
