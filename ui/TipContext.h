#pragma once

#include <string>

#include "ui/BaseContext.h"

namespace zentrapix {

// A short message shown by a tip view for `duration` seconds. The view hides itself afterwards; the
// context stays on the stack until the next tip replaces it.
class TipContext : public BaseContext {
  public:
    TipContext(const UIType& viewType, std::string content, float duration)
        : BaseContext(viewType), content(std::move(content)), duration(duration) {}

    std::string content;  // already translated
    float duration;
};

}  // namespace zentrapix
