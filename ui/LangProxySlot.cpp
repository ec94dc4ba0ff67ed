#include "ui/LangProxySlot.h"

#include <utility>

#include "ui/LangProxy.h"

namespace zentrapix {

void LangProxySlot::Init(std::function<void()> onComplete) {
    if (LangProxy* proxy = LangProxy::Instance()) {
        proxy->Init(std::move(onComplete));
        return;
    }
    // No engine, or the app is quitting: there is nothing to load into, and the caller must go on.
    if (onComplete)
        onComplete();
}

}  // namespace zentrapix
