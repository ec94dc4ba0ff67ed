#pragma once

#include <functional>

#include "app/services/ILangProxy.h"

namespace zentrapix::standins {

// Stands in for the localisation table until it is built: done at once; texts show as written.
class LangProxy final : public ILangProxy {
  public:
    void Init(std::function<void()> onComplete) override {
        ++initCalls;
        if (onComplete)
            onComplete();
    }

    int initCalls = 0;
};

}  // namespace zentrapix::standins
