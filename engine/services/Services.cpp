#include "engine/services/Services.h"

namespace engine {
namespace {
Services& current() {
  static Services installed;
  return installed;
}
}  // namespace

Services& services() { return current(); }
void installServices(const Services& installed) { current() = installed; }

}  // namespace engine
