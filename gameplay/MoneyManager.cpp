/*
 * Tracks the token's cell and moves its picture to match. The cell and flags are kept even when
 * there is no picture, and each change of place first kills the running slide, so an old tween
 * cannot pull the token away.
 */
#include "gameplay/MoneyManager.h"

#include "engine/tween/TweenFactories.h"
#include "gameplay/BoardGeometry.h"

namespace zentrapix {

void MoneyManager::Awake() {
    if (m_Money)
        m_Money->SetActive(false);
    m_State = false;
}

void MoneyManager::Show(int array, int index) {
    m_Slide.Kill();
    m_Tween = false;
    m_Array = array;
    m_Index = index;
    m_State = true;
    if (!m_Money)
        return;
    m_Money->SetLocalPosition(engine::Vec3(BoardGeometry::Slot(array, index), m_Money->LocalPosition().z));
    m_Money->SetActive(true);
}

void MoneyManager::MoveTarget(int array, int index) {
    m_Tween = true;
    // The cell becomes the target at once, while the picture is still on its way.
    m_Array = array;
    m_Index = index;
    m_Slide.Kill();
    if (!m_Money) {
        // No slide starts here, so no completion would ever clear the flag.
        m_Tween = false;
        return;
    }
    const engine::Vec3 target(BoardGeometry::Slot(array, index), m_Money->LocalPosition().z);
    engine::Handle<MoneyManager> self(*this);
    m_Slide = engine::tween::LocalMove(*m_Money, target, m_Time).OnComplete([self] {
        if (self)
            self->m_Tween = false;
    });
}

void MoneyManager::Hide() {
    // A token taken off mid-slide stops sliding, so it never reports a slide that is not there.
    m_Slide.Kill();
    m_Tween = false;
    m_State = false;
    if (m_Money)
        m_Money->SetActive(false);
}

}  // namespace zentrapix
