#pragma once

namespace zentrapix {

// One entry of the next-value weights: a brick value and how often it comes, relative to the others.
struct ValuePer {
    int Value = 0;
    int Per = 0;

    bool operator==(const ValuePer&) const = default;
};

}  // namespace zentrapix
