#pragma once

#include <string_view>

#include "app/ServiceSingleton.h"

namespace zentrapix::standins {

// Stands in for the game-sound manager until it is built: the launch brings it into being in its
// place in the order, and nothing plays through it yet.
class AudioManager : public ServiceSingleton<AudioManager> {
  public:
    static constexpr std::string_view TypeName() { return "AudioManager"; }
};

}  // namespace zentrapix::standins
