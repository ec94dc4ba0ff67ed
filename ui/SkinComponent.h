#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/SkinType.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace zentrapix {

// One skin's picture for an image.
struct SkinItem {
    SkinType m_Type = SkinType::DAY;
    std::shared_ptr<engine::Sprite> m_Icon;
};

// An image on screen and its picture in each skin.
struct SkinObject {
    engine::Handle<engine::Image> m_Texture;
    std::vector<SkinItem> m_SkinInfos;
    std::map<SkinType, std::shared_ptr<engine::Sprite>> m_SkinDic;  // built from m_SkinInfos by Init
};

// Switches the pictures of some images of a view between skins.
class SkinComponent : public engine::Component {
  public:
    // Builds every object's skin map from its items; a later item of a skin replaces an earlier one.
    void Init();
    // Gives every image its picture for `type`, or its DAY picture when it has none for `type` (and
    // keeps its picture when it has neither). Nothing happens when `type` is already in use.
    void UseSkin(SkinType type);

    SkinType m_Type = SkinType::DAY;
    std::vector<SkinObject> m_List;

  protected:
    void Awake() override { Init(); }
};

}  // namespace zentrapix
