#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its node to the node's rectangle (its screen-aligned bounds).
class RectMask2D : public Component {};

}  // namespace engine
