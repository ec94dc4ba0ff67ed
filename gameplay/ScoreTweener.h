#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace zentrapix {

// A floating score mark ("+64") shown where a merge happened: it pops in, drifts by m_Offset over
// m_time seconds and destroys itself when it gets there.
class ScoreTweener : public engine::Component {
  public:
    // Writes "+number", puts the mark at `position` (its parent's frame) at scale 1, and flies.
    void Show(int number, engine::Vec2 position);

    // The text that shows the number and flies.
    engine::Handle<engine::Text> m_Score;
    // Seconds of the flight.
    float m_time = 1.0f;
    // How far the text drifts, in the mark's frame; zero leaves it where it appeared.
    engine::Vec3 m_Offset{};

    // Looks of the template, all optional. The outline and shadow texts drawn under m_Score carry the
    // same number and fly along; the texts grow from m_PopScale to 1 as they appear; the mark's group
    // fades out over the last m_FadeTime seconds of the flight.
    std::vector<engine::Handle<engine::Text>> m_Shadows;
    float m_PopScale = 1.0f;
    float m_FadeTime = 0.0f;

  private:
    void Tweener();
};

}  // namespace zentrapix
