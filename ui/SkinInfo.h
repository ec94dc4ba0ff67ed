#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/SkinType.h"

namespace engine {
class Sprite;
}

namespace zentrapix {

// The description of one skin, as the skin records of a scene give it, with the caches of the
// pictures looked up in it. The caches grow on use and are never cleared.
class SkinInfo {
  public:
    using Picture = std::shared_ptr<engine::Sprite>;

    SkinInfo() = default;
    SkinInfo(SkinType type, SkinType defType, int price, Picture storeTexture, Picture storeUseIcon,
             std::string hexcolor);

    SkinType Type() const { return m_Type; }
    // The skin that pictures missing from this one come from.
    SkinType DefType() const { return m_DefType; }
    // In the game's coins.
    int Price() const { return m_Price; }
    const Picture& StorTexture() const { return m_StoreTexture; }
    const Picture& StoreUseIcon() const { return m_StoreUseIcon; }
    // HTML colour of the use-button text in a skin list.
    const std::string& Hexcolor() const { return m_hexcolor; }

    // The picture of that name in this skin, else in its default skin, else null. Every answer is
    // cached, a miss too: a name is looked up on disk once.
    Picture GetSpriteByName(const std::string& name);

    // The brick-picture cache. AddIcon keeps the first picture of a value (and returns false when
    // the value already had one).
    bool AddIcon(int value, Picture picture);
    Picture GetValueIcon(int value) const;

  private:
    SkinType m_Type = SkinType::DAY;
    SkinType m_DefType = SkinType::DAY;
    int m_Price = 0;
    Picture m_StoreTexture;
    Picture m_StoreUseIcon;
    std::string m_hexcolor;
    std::map<int, Picture> m_ValueImageDic;
    std::map<std::string, Picture, std::less<>> m_SpriteList;
};

}  // namespace zentrapix
