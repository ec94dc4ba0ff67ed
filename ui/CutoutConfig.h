#pragma once

namespace zentrapix {

// How a view adapts to a screen cut-out. A placeholder until the cut-out adaptation lands; its
// fields come with it.
struct CutoutConfig {
    bool operator==(const CutoutConfig&) const = default;
};

}  // namespace zentrapix
