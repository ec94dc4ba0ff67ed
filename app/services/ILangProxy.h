#pragma once

#include <functional>

namespace zentrapix {

// The localisation table (LangProxy): loaded right after the game configuration.
class ILangProxy {
  public:
    virtual ~ILangProxy() = default;
    // Loads the table, then calls `onComplete` exactly once (also when loading failed).
    virtual void Init(std::function<void()> onComplete) = 0;
};

}  // namespace zentrapix
