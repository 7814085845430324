/*
 * Keeps one process-wide set of service pointers and hands them out by reference. Each accessor
 * looks its pointer up anew, so a later install takes effect on the next call.
 */
#include "engine/services/Services.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

Services& current() {
  // Built on first use, with every pointer null until something is installed.
  static Services installed;
  return installed;
}

template <class T>
T& required(T* service, const char* what) {
  if (!service) throw std::logic_error(std::string("no ") + what + " is installed for this run");
  return *service;
}

}  // namespace

Services& services() { return current(); }
// Copies the pointers, not the services, so those must outlive their installation.
void installServices(const Services& installed) { current() = installed; }

Store& store() { return required(current().store, "saved-state store"); }
Resources& resources() { return required(current().resources, "resource loader"); }
Clock& clock() { return required(current().clock, "clock"); }
Random& random() { return required(current().random, "random source"); }
Audio& audio() { return required(current().audio, "audio output"); }
Device& device() { return required(current().device, "device"); }
RewardedAds& ads() { return required(current().ads, "rewarded-ad service"); }
const Settings& settings() { return required(current().settings, "build settings"); }

}  // namespace engine
