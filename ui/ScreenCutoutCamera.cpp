/*
 * Chooses one of two viewports by the cut-out test and hands it to the camera.
 */
#include "ui/ScreenCutoutCamera.h"

#include "engine/app/Log.h"
#include "ui/ScreenCutout.h"

namespace zentrapix {

void ScreenCutoutCamera::Awake() {
    m_Camera = GetNode().GetComponent<engine::Camera>();
}

void ScreenCutoutCamera::RefreshViewRect() {
    m_ViewRect = ScreenCutout::IsCutoutScreen() ? cutoutSize : normalSize;
    // Looks again if Awake found none or has not run; m_ViewRect is already updated either way.
    if (!m_Camera)
        m_Camera = GetNode().GetComponent<engine::Camera>();
    if (m_Camera)
        m_Camera->SetViewportRect(m_ViewRect);
    else
        engine::Log::Warning("ScreenCutoutCamera on " + GetNode().Path() + " has no camera beside it");
}

}  // namespace zentrapix
