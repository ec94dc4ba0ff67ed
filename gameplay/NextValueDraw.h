#pragma once

#include <span>

#include "gameplay/GameRandom.h"
#include "gameplay/ValuePer.h"

namespace zentrapix {

// The weighted draw of the next brick value. Only entries up to `maxValue` take part in the total;
// the walk then goes over the whole list in order, so with the entries in ascending order of value
// an allowed value comes with probability Per / total. An empty list (or all weights 0 and no entry
// left) gives 0.
int DrawNextValue(std::span<const ValuePer> weights, int maxValue, GameRandom& random);

}  // namespace zentrapix
