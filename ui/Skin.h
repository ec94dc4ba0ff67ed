#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/SkinType.h"

namespace engine {
class Image;
class Node;
class Sprite;
class Text;
}  // namespace engine

namespace zentrapix {

// A row of a skin list: the skin's picture, its price, and its use button or locked marker.
class Skin : public engine::Component {
  public:
    // Shows the skin: its picture, `useBtnIcon` on the use button and the locked marker, the price
    // in decimal, the owned or locked state, and the use text in `hexcolor` (an HTML colour such as
    // "#RRGGBB"; white when it cannot be read).
    void Init(std::shared_ptr<engine::Sprite> image, std::shared_ptr<engine::Sprite> useBtnIcon,
              SkinType type, int skinPrice, const std::string& hexcolor, bool unlock);
    // Owned (`unlock`): the use button; not owned: the locked marker, and the attention dot when the
    // player can pay for the skin.
    void SkinState(bool unlock);

    engine::Handle<engine::Image> m_Image;
    engine::Handle<engine::Image> m_UseBtn;
    engine::Handle<engine::Node> m_Use;     // shown when owned
    engine::Handle<engine::Node> m_Unlock;  // shown when not owned
    engine::Handle<engine::Text> m_Price;
    SkinType m_Type = SkinType::NOTEBOOK;
    engine::Handle<engine::Node> m_Red;  // attention dot
    engine::Handle<engine::Text> m_UseText;
    int m_SkinPrice = 0;
};

}  // namespace zentrapix
