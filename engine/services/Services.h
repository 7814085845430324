#pragma once

// The services every manager asks instead of the operating system. Each has a real and a test
// implementation; the front-end decides which ones a world gets. A pointer left empty means the
// service is not available in this run (unit tests of the object model need none).

namespace engine {

class Store;
class Resources;
class Clock;
class Random;
class Audio;
class Device;
class RewardedAds;
struct Settings;

struct Services {
  Store* store = nullptr;
  Resources* resources = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  Audio* audio = nullptr;
  Device* device = nullptr;
  RewardedAds* ads = nullptr;
  const Settings* settings = nullptr;
};

// The services of the running game, for code that has no world at hand (a table read from a
// static helper). The front-end installs them once at start-up and again on a relaunch.
Services& services();
void installServices(const Services& installed);


}  // namespace engine
