/*
 * Holds one skin's record and two separate picture caches: one filled by name on demand, the other
 * by value through AddIcon.
 */
#include "ui/SkinInfo.h"

#include "engine/render/Sprite.h"
#include "ui/SkinPicture.h"

namespace zentrapix {

SkinInfo::SkinInfo(SkinType type, SkinType defType, int price, Picture storeTexture, Picture storeUseIcon,
                   std::string hexcolor)
    : m_Type(type),
      m_DefType(defType),
      m_Price(price),
      m_StoreTexture(std::move(storeTexture)),
      m_StoreUseIcon(std::move(storeUseIcon)),
      m_hexcolor(std::move(hexcolor)) {}

SkinInfo::Picture SkinInfo::GetSpriteByName(const std::string& name) {
    // Tests for the entry, not for a picture, so a remembered miss returns null here without
    // another load.
    if (const auto cached = m_SpriteList.find(name); cached != m_SpriteList.end())
        return cached->second;
    // Only the last place looked in reports a miss: a picture that is nowhere.
    const bool hasFallback = m_DefType != m_Type;
    // A skin that is its own default has nowhere else to look, so its first lookup is the logged
    // one.
    Picture picture = LoadSkinPicture(m_Type, name, hasFallback ? Miss::Quiet : Miss::Logged);
    if (!picture && hasFallback)
        picture = LoadSkinPicture(m_DefType, name, Miss::Logged);
    // Stored under the requested name even when the default skin supplied the picture.
    m_SpriteList.emplace(name, picture);
    return picture;
}

bool SkinInfo::AddIcon(int value, Picture picture) {
    // emplace leaves an existing entry alone, and its flag tells whether this one went in.
    return m_ValueImageDic.emplace(value, std::move(picture)).second;
}

SkinInfo::Picture SkinInfo::GetValueIcon(int value) const {
    // Null means either no entry or an entry added with a null picture.
    const auto cached = m_ValueImageDic.find(value);
    return cached != m_ValueImageDic.end() ? cached->second : nullptr;
}

}  // namespace zentrapix
