#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
}

namespace zentrapix {

// One numbered brick of the board, with its moves: the flight into its slot, the step into a partner
// it merges with, the merge pop, and the fall off the board. `m_Tween` is true while any of them
// runs, so the play controller can wait for a still board.
class Brick : public engine::Component {
  public:
    // Directions of MoveToCombine.
    static constexpr int kLeft = 1, kRight = 2, kUp = 3, kDown = 4;

    void Init(int array, int index, int number, int maxvalue);

    int Number() const { return m_Number; }
    // Stores the number capped at the board's largest value.
    void SetNumber(int number);

    // Applies the pending merge: number × 2^m_Count (capped), then the count is spent.
    void RefreshNumber(int maxvalue);
    void RefreshNumber(int number, int maxvalue);
    void SetCount(int count) { m_Count = count; }

    // Slides to the slot of (m_Array, m_Index).
    void MoveTarget();
    // Puts the brick into the slot of (m_Array, m_Index) at once.
    void PlaceAtSlot();
    // One pitch towards the partner it merges into (kLeft … kDown), then it is marked for removal.
    void MoveToCombine(int dir);
    // The pop of the brick that absorbs the others; raises ON_TRIGGER_RED 0.1 s after it ends.
    void ShowCombine();
    // Falls seven rows off the board after `delay` seconds and destroys itself.
    void MoveToDeep(float delay);

    int m_Array = 0;
    int m_Index = 0;
    engine::Handle<engine::Image> m_Image;
    bool m_Tween = false;
    bool m_Destory = false;
    int m_Count = 0;
    float m_Time = 0.5f;
    engine::Vec2 size{182, 182};

  protected:
    void Awake() override;

  private:
    void MoveBy(engine::Vec2 dir, float duration, bool remove);
    void ShowIcon();

    int m_Number = 0;
    int m_MaxValue = 8192;
};

}  // namespace zentrapix
