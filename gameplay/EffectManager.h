#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/SceneSingleton.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "ui/SkinType.h"

namespace engine {
class Template;
}

namespace zentrapix {

// The merge bursts in the colours of the skin and the brick's value, and the fireworks of a new
// best score.
//
// It belongs to the game scene (a scene singleton): its objects are the board's.
class EffectManager : public SceneSingleton<EffectManager> {
  public:
    static constexpr char kDefaultEffect[] = "Prefabs/EffectBurst";
    static constexpr int kMinValue = 2;
    static constexpr int kMaxValue = 8192;
    // How long a burst copy lives, and how long the fireworks show.
    static constexpr float kEffectSeconds = 2.0f;

    // A burst for a brick of value `num` at `position` in the bricks' frame (m_EffectRoot lies in
    // it); the copy, or null when nothing is shown (a value outside 2 … 8192, no template, or a
    // template whose first child has no particle system).
    engine::Node* PlayEffect(engine::Vec2 position, int num);
    // Shows the fireworks for two seconds (from the start again when they are already showing).
    void PlayFireworksDisplay();

    // The burst colour of a value in a skin: the table's entry parsed, white when the skin has no
    // table or the value no entry.
    engine::Color BurstColor(SkinType skin, int num) const;

    // Parent of the burst copies.
    engine::Handle<engine::Node> m_EffectRoot;
    // The burst template; its first child carries the particle system that takes the colour (and so
    // do the systems below it).
    std::string m_Effect = kDefaultEffect;
    engine::Handle<engine::Node> m_FireEffect;
    // Burst colour per skin and brick value, as HTML colour strings.
    std::map<SkinType, std::map<int, std::string>> skinEffectColor;

  protected:
    void Awake() override;

  private:
    const engine::Template* EffectTemplate();

    std::shared_ptr<engine::Template> m_Loaded;
    std::string m_LoadedPath;
    engine::Tween m_FireTimer;
};

}  // namespace zentrapix
