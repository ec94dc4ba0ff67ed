/*
 * Keeps a lookup map for each image, built by Init from the template's item lists, and swaps
 * sprites from it in UseSkin. Items changed later have no effect until Init runs again.
 */
#include "ui/SkinComponent.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace zentrapix {

void SkinComponent::Init() {
    for (SkinObject& object : m_List) {
        object.m_SkinDic.clear();
        for (const SkinItem& item : object.m_SkinInfos)
            object.m_SkinDic.insert_or_assign(item.m_Type, item.m_Icon);
    }
}

void SkinComponent::UseSkin(SkinType type) {
    // A fresh component holds DAY, so asking for DAY first leaves the images as they are.
    if (type == m_Type)
        return;
    m_Type = type;
    for (const SkinObject& object : m_List) {
        if (!object.m_Texture)
            continue;
        auto entry = object.m_SkinDic.find(type);
        if (entry == object.m_SkinDic.end())
            entry = object.m_SkinDic.find(SkinType::DAY);
        if (entry != object.m_SkinDic.end())
            object.m_Texture->SetSprite(entry->second);
    }
}

}  // namespace zentrapix
