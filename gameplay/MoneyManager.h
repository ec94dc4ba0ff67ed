#pragma once

#include "app/SceneSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace zentrapix {

// The money token: one pick-up that the merge pass may put in the free cell under a column's last
// brick. It slides up when its column loses bricks and is collected by a shot into its column.
//
// It belongs to the game scene (a scene singleton), with the token in the bricks' frame.
class MoneyManager : public SceneSingleton<MoneyManager> {
  public:
    // Puts the token out in the cell (array, index) at once.
    void Show(int array, int index);
    // Slides the token to the cell (array, index) over m_Time seconds.
    void MoveTarget(int array, int index);
    // Takes the token off the board.
    void Hide();
    // The pick-up: the token goes as it does on Hide.
    void ShowTweener() { Hide(); }

    int Array() const { return m_Array; }
    int Index() const { return m_Index; }
    // The token is out.
    bool State() const { return m_State; }
    // The token is sliding.
    bool Tween() const { return m_Tween; }

    // The token picture on the board, in the bricks' frame.
    engine::Handle<engine::Node> m_Money;
    // Seconds of a slide.
    float m_Time = 1.0f;

  protected:
    void Awake() override;

  private:
    int m_Array = 0;
    int m_Index = 0;
    bool m_State = false;
    bool m_Tween = false;
    engine::Tween m_Slide;
};

}  // namespace zentrapix
