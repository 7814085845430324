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

// The services of the running game.
Services& services();
void installServices(const Services& installed);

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
