#include "ui/TipContext.h"

#include "ui/ContextManager.h"

namespace zentrapix {

namespace {
// Tips are made on the main thread only.
int s_NextTipId = 0;
}  // namespace

TipContext::TipContext(const std::string& content, float duration, const UIType& uiType)
    : BaseContext(uiType),
      id(s_NextTipId++),
      content(ContextManager::Instance().Translate(content)),
      duration(duration) {}

}  // namespace zentrapix
