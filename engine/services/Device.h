#pragma once

// The device the game runs on: its language (the first start skips the language chooser on a
// Korean device), whether it is a phone (touch rather than mouse controls), its screen, a web
// page opened in the browser, and the request to quit.

#include <string>
#include <string_view>

namespace engine {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  // Two lowercase letters, as locales name languages: "ko", "en".
  virtual std::string language() const = 0;
  virtual bool isMobile() const = 0;
  virtual ScreenSize screenSize() const = 0;
  virtual void openUrl(std::string_view url) = 0;
  // The front-end ends the run at the end of the frame in which this was asked.
  virtual void requestQuit() = 0;
  virtual bool quitRequested() const = 0;
};

}  // namespace engine
