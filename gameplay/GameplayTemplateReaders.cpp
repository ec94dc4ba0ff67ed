/*
 * Registers a reader for each gameplay component under the name templates use for it. A reader
 * fills the component's members field by field: Read takes values, Reference fills links to other
 * objects. The quoted field names are the contract with the templates, so renaming a member in C++
 * leaves templates working, while changing a string breaks the match.
 */
#include "gameplay/GameplayTemplateReaders.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Brick.h"
#include "gameplay/BricksFactoryManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Next.h"
#include "gameplay/TextTweener.h"
#include "ui/LocalizedText.h"

namespace zentrapix {

void RegisterGameplayTemplateReaders(engine::ComponentRegistry& registry) {
    registry.Register<GamePlayManager>("GamePlayManager", [](GamePlayManager& c, engine::FieldReader& f) {
        f.Read("m_MaxValue", c.m_MaxValue);
        f.Read("m_GiveMoneyForCombineTimes", c.m_GiveMoneyForCombineTimes);
        f.Reference("m_Canvas", c.m_Canvas);
        f.Reference("m_Content", c.m_Content);
        f.Reference("m_ContentRoot", c.m_ContentRoot);
        f.Reference("m_Next", c.m_Next);
        f.Reference("m_warningFrame", c.m_warningFrame);
        f.Reference("hand", c.hand);
        f.Reference("m_TextTweener", c.m_TextTweener);
        f.Reference("m_HitText", c.m_HitText);
        f.Reference("UI_ComboBox", c.UI_ComboBox);
        // The template holds paths but the member holds loaded sprites, so the paths go through a
        // temporary list first. If the read reports false, the current sprites stay as they are.
        if (std::vector<std::string> paths; f.Read("TextEffect_image", paths)) {
            c.TextEffect_image.clear();
            // The list was cleared first, so the sprites replace the old ones and keep the order
            // of the paths: with three paths, the second one ends up at index 1.
            for (const std::string& path : paths)
                c.TextEffect_image.push_back(
                    engine::Engine::Instance().GetResources().Load<engine::Sprite>(path));
        }
        f.Reference("m_levelBg", c.m_levelBg);
        f.Reference("m_LevelUpTweenr", c.m_LevelUpTweenr);
        f.Reference("m_LevelUpText", c.m_LevelUpText);
        f.Reference("m_ScoreText", c.m_ScoreText);
        f.Reference("m_MaxScoreText", c.m_MaxScoreText);
    });
    registry.Register<Brick>("Brick", [](Brick& c, engine::FieldReader& f) {
        f.Reference("m_Image", c.m_Image);
        f.Read("m_Time", c.m_Time);
    });
    registry.Register<Next>("Next",
                            [](Next& c, engine::FieldReader& f) { f.Reference("m_Image", c.m_Image); });
    registry.Register<BricksFactoryManager>("BricksFactoryManager",
                                            [](BricksFactoryManager& c, engine::FieldReader& f) {
                                                // Read as a value, unlike the images of Brick and
                                                // Next, which are references.
                                                f.Read("m_BrickTemplate", c.m_BrickTemplate);
                                            });
}

}  // namespace zentrapix
