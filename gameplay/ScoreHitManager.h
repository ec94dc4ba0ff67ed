#pragma once

#include <memory>
#include <string>

#include "app/SceneSingleton.h"
#include "engine/core/Vector.h"

namespace engine {
class Template;
}

namespace zentrapix {

class ScoreTweener;

// Shows the floating score marks of merges, as children of its own object. That object lies in the
// frame of the board's content root's parent: a mark goes at a brick's position plus the content
// root's position.
//
// It belongs to the game scene (a scene singleton): an app-lifetime service would be moved to the
// survive-scene-loads root and take the marks out of the board's canvas.
class ScoreHitManager : public SceneSingleton<ScoreHitManager> {
  public:
    static constexpr char kDefaultTemplate[] = "Prefabs/ScoreHit";

    // A new mark showing "+score" at `position`; null (logged once) when the template is missing.
    ScoreTweener* ShowScore(int score, engine::Vec2 position);

    // The floating-score template (its root carries a ScoreTweener).
    std::string m_ScoreHit = kDefaultTemplate;

  private:
    std::shared_ptr<engine::Template> m_Loaded;
    std::string m_LoadedPath;
    bool m_Reported = false;
};

}  // namespace zentrapix
