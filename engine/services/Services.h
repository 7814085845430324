#pragma once

// The services every manager asks instead of the operating system. Each has a real and a test
// implementation; the front-end decides which ones the game gets and installs them once per
// launch. A pointer left empty means the service is not available in this run (unit tests of the
// object model need none); the accessors below say which one is missing instead of crashing.

namespace engine {

class Store;
class Resources;
class Clock;
class Random;
class Audio;
class Device;
class RewardedAds;
class Settings;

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

// The services of the running game: the one channel through which the game and the engine
// reach them. The game's process installs them at each launch.
Services& services();
void installServices(const Services& installed);

// Installs services for its lifetime and puts back the ones it found (a test's own world).
class ScopedServices {
 public:
  explicit ScopedServices(const Services& installed) : saved_(services()) { installServices(installed); }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;
  ~ScopedServices() { installServices(saved_); }

 private:
  Services saved_;
};

// Each installed service; a run that has none of it throws std::logic_error naming the service.
Store& store();
Resources& resources();
Clock& clock();
Random& random();
Audio& audio();
Device& device();
RewardedAds& ads();
const Settings& settings();

}  // namespace engine
