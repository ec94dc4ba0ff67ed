#include "ui/UIEffect.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenFactories.h"
#include "engine/ui/EventSystem.h"

namespace zentrapix {

void UIEffect::Start() {
    // A press before the first frame has taken the scale already.
    if (m_Started)
        return;
    m_StartScale = GetNode().LocalScale();
    m_Started = true;
}

void UIEffect::OnPointerDown(const engine::PointerEventData& event) {
    Follow();
    ForwardToOthers(event, &engine::IPointerDownHandler::OnPointerDown);
}

void UIEffect::OnPointerUp(const engine::PointerEventData& event) {
    // The event system still counts the pointer as down while it delivers the release.
    Release();
    ForwardToOthers(event, &engine::IPointerUpHandler::OnPointerUp);
}

template <class Handler>
void UIEffect::ForwardToOthers(const engine::PointerEventData& event,
                               void (Handler::*call)(const engine::PointerEventData&)) {
    engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        engine::Component* other = node.ComponentAt(i);
        if (other == this || !other->Enabled())
            continue;
        if (auto* handler = dynamic_cast<Handler*>(other))
            (handler->*call)(event);
    }
}

void UIEffect::Follow() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const bool held =
        events && events->IsPointerPressed() && events->Pointer().pointerPress.Get() == &GetNode();
    if (held && !m_Pressed)
        Press();
    else if (!held && m_Pressed)
        Release();
}

void UIEffect::Press() {
    m_Pressed = true;
    if (type != Type::Zoom)
        return;
    if (!m_Started)
        Start();
    engine::Engine::Instance().Tweens().KillTarget(&GetNode());
    engine::tween::Scale(GetNode(), m_StartScale * kPressedScale, kPressTime);
}

void UIEffect::Release() {
    if (!m_Pressed)
        return;
    m_Pressed = false;
    if (type != Type::Zoom)
        return;
    engine::Engine::Instance().Tweens().KillTarget(&GetNode());
    GetNode().SetLocalScale(m_StartScale);
}

void UIEffect::OnDisable() {
    // A view closed while its button is held must not keep the button shrunk.
    Release();
}

}  // namespace zentrapix
