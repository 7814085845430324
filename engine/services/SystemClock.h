#pragma once

// The wall clock of the machine the game runs on, in its local time zone.

#include "engine/services/Clock.h"

namespace engine {

class SystemClock : public Clock {
 public:
  LocalDateTime now() const override;
};

}  // namespace engine
