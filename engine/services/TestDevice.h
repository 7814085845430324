#pragma once

// A device whose language, kind and screen a test or play script sets, and which writes down
// the pages it was asked to open instead of opening them. Given the pages its maker allows, it
// keeps the desktop's rule: any other link is refused, and written down as refused.

#include <algorithm>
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
  void openUrl(std::string_view url) override {
    const bool allowed = !limited_ || std::find(allowedLinks_.begin(), allowedLinks_.end(), url) != allowedLinks_.end();
    (allowed ? openedUrls_ : refusedUrls_).emplace_back(url);
  }
  void requestQuit() override { quitRequested_ = true; }
  bool quitRequested() const override { return quitRequested_; }

  void setLanguage(std::string language) { language_ = std::move(language); }
  void setMobile(bool mobile) { mobile_ = mobile; }
  void setScreenSize(ScreenSize size) { screen_ = size; }
  // From now on only these pages open, each matched exactly.
  void setAllowedLinks(std::vector<std::string> links) {
    allowedLinks_ = std::move(links);
    limited_ = true;
  }
  // Every page opened, in order, and every link refused.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  const std::vector<std::string>& refusedUrls() const { return refusedUrls_; }

 private:
  std::string language_ = "en";
  bool mobile_ = true;             // the game is made for phones
  ScreenSize screen_{1080, 1920};  // a common phone held upright
  std::vector<std::string> allowedLinks_;
  bool limited_ = false;
  std::vector<std::string> openedUrls_;
  std::vector<std::string> refusedUrls_;
  bool quitRequested_ = false;
};

}  // namespace engine
