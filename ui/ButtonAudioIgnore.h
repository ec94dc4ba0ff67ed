#pragma once

#include "engine/core/Component.h"

namespace zentrapix {

// Marks a button that plays no click sound: the view loader gives it no ButtonAudio.
class ButtonAudioIgnore : public engine::Component {};

}  // namespace zentrapix
