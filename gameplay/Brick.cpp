/*
 * Gives a numbered brick its value, picture and movements. Init sets the grid position, cap and
 * number, and the move methods then start linear tweens on the brick's node. Each move raises
 * m_Tween at once and returns; the flag drops in the completion callback. Those callbacks hold a
 * Handle and test it, because the brick can be destroyed while a tween is running.
 */
#include "gameplay/Brick.h"

#include <algorithm>
#include <string>

#include "data/ConfigeManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenFactories.h"
#include "engine/ui/Image.h"
#include "gameplay/BoardGeometry.h"
#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

constexpr float kPopScale = 1.5f;
constexpr float kTriggerRedDelay = 0.1f;
constexpr float kDeepFallSeconds = 0.5f;

engine::Vec3 At(engine::Vec2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

void Brick::Awake() {
    if (!m_Image)
        m_Image = GetNode().GetComponent<engine::Image>();
}

void Brick::Init(int array, int index, int number, int maxvalue) {
    // A node without a positive size keeps the 182 x 182 default, because size.y is the pitch of
    // the moves and a zero would leave all rows on one spot.
    const engine::Vec2 rect = GetNode().SizeDelta();
    if (rect.x > 0 && rect.y > 0)
        size = rect;
    m_Array = array;
    m_Index = index;
    m_MaxValue = maxvalue;
    SetNumber(number);
    if (engine::Image* image = m_Image.Get())
        image->SetRaycastTarget(false);
    ShowIcon();
    GetNode().SetName(std::to_string(array) + "x" + std::to_string(index));
}

void Brick::SetNumber(int number) {
    m_Number = std::min(number, m_MaxValue);
}

void Brick::RefreshNumber(int maxvalue) {
    m_MaxValue = maxvalue;
    // A count beyond the cap's doublings saturates; shifting further would overflow.
    const int count = std::clamp(m_Count, 0, 30);
    // Widened to 64 bits because 8192 << 30 does not fit an int. A brick of 4 with a count of 2
    // becomes 16; 4096 with a count of 3 gives 32768, which is cut to maxvalue.
    const long long grown = static_cast<long long>(m_Number) << count;
    SetNumber(static_cast<int>(std::min<long long>(grown, maxvalue)));
    m_Count = 0;
    ShowIcon();
}

void Brick::RefreshNumber(int number, int maxvalue) {
    m_MaxValue = maxvalue;
    SetNumber(number);
    ShowIcon();
}

void Brick::ShowIcon() {
    engine::Image* image = m_Image.Get();
    if (!image)
        return;
    // The icon keeps the brick's own rectangle: the row pitch of the moves is read from it.
    if (ConfigeManager* config = ConfigeManager::Instance())
        image->SetSprite(config->GetValueIcon(m_Number));
}

void Brick::PlaceAtSlot() {
    // With a pitch of 182, column 1 and row 2 land at (-182, -455).
    GetNode().SetLocalPosition(At(BoardGeometry::Slot(m_Array, m_Index, size.y)));
}

void Brick::MoveTarget() {
    m_Tween = true;
    engine::Handle<Brick> self(this);
    engine::tween::LocalMove(GetNode(), At(BoardGeometry::Slot(m_Array, m_Index, size.y)), m_Time)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self)
                self->m_Tween = false;
        });
}

void Brick::MoveToCombine(int dir) {
    switch (dir) {
        case kLeft:
            return MoveBy({-1, 0}, m_Time, true);
        case kRight:
            return MoveBy({1, 0}, m_Time, true);
        case kUp:
            return MoveBy({0, 1}, m_Time, true);
        case kDown:
            return MoveBy({0, -1}, m_Time, true);
        default:
            return;
    }
}

void Brick::MoveBy(engine::Vec2 dir, float duration, bool remove) {
    m_Tween = true;
    const engine::Vec3 from = GetNode().LocalPosition();
    // The vertical size serves as the step sideways too, so kLeft on a 182 brick lowers x by 182.
    const engine::Vec3 to{from.x + dir.x * size.y, from.y + dir.y * size.y, from.z};
    engine::Handle<Brick> self(this);
    engine::tween::LocalMove(GetNode(), to, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, remove] {
            if (!self)
                return;
            self->m_Tween = false;
            // Set only once the step has ended. Unlike MoveToDeep, this brick does not destroy
            // itself; it stays until the holder acts on the flag.
            self->m_Destory = remove;
        });
}

void Brick::ShowCombine() {
    m_Tween = true;
    // Last among its siblings, the brick is drawn over its neighbours while it grows to 1.5 times
    // its size.
    GetNode().SetAsLastSibling();
    engine::Handle<Brick> self(this);
    engine::tween::Scale(GetNode(), kPopScale, m_Time).SetEase(engine::Ease::Linear).OnComplete([self] {
        // Posted before the handle test, so the message goes out even when the brick has died by
        // then.
        engine::Engine::Instance().GetDispatcher().PostAfter(kTriggerRedDelay,
                                                             [] { Message::Send(MsgType::ON_TRIGGER_RED); });
        if (!self)
            return;
        self->GetNode().SetLocalScale(engine::Vec3::One());
        self->m_Tween = false;
    });
}

void Brick::MoveToDeep(float delay) {
    m_Tween = true;
    // The index changes at once, not after the delay: row 2 becomes row 9, and the target y is
    // -1729.
    m_Index += BoardGeometry::kDeepRows;
    engine::Handle<Brick> self(this);
    engine::tween::LocalMove(GetNode(), At(BoardGeometry::Slot(m_Array, m_Index, size.y)), kDeepFallSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .OnComplete([self] {
            if (!self)
                return;
            self->m_Tween = false;
            engine::Destroy(self->GetNode());
        });
}

}  // namespace zentrapix
