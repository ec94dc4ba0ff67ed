#pragma once

#include <functional>

#include "app/services/ILangProxy.h"

namespace zentrapix {

// The launch's handle on the text table: the AppServices slot holds this, and it hands the work to
// the LangProxy service of the running engine. Everything else reaches LangProxy::Instance().
class LangProxySlot final : public ILangProxy {
  public:
    void Init(std::function<void()> onComplete) override;
};

}  // namespace zentrapix
