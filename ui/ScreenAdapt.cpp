/*
 * Compares the parent's height with a threshold and shrinks the block if it is exceeded.
 */
#include "ui/ScreenAdapt.h"

#include "engine/app/Log.h"

namespace zentrapix {

void ScreenAdapt::Adapt() {
    if (!m_Parent || !m_Mine) {
        engine::Log::Warning("ScreenAdapt on " + GetNode().Path() + " needs both m_Parent and m_Mine");
        return;
    }
    const float height = m_Parent->LocalRect().height;
    if (height > TRIGGER_HEIGHT) {
        // A height of 1420 gives 1136 / 1420 = 0.8.
        const float scale = TARGET_HEIGHT / height;
        m_Mine->SetLocalScale({scale, scale, scale});
    }
}

}  // namespace zentrapix
