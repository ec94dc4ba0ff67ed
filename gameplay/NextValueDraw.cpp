/*
 * Draws r from the allowed total and subtracts weights in list order until it turns negative.
 */
#include "gameplay/NextValueDraw.h"

namespace zentrapix {

int DrawNextValue(std::span<const ValuePer> weights, int maxValue, GameRandom& random) {
    int sum = 0;
    for (const ValuePer& entry : weights)
        if (entry.Value <= maxValue)
            sum += entry.Per;
    int r = sum > 0 ? random.Range(0, sum) : 0;
    for (const ValuePer& entry : weights) {
        // Weights 30 and 70: r = 30 leaves 0, so the second entry wins.
        r -= entry.Per;
        if (r < 0)
            return entry.Value;
    }
    return 0;
}

}  // namespace zentrapix
