/*
 * Keeps the skin descriptions in a list and finds them through a map from skin type to list
 * position. Picture requests ask the game data manager for the skin type on each call, then search
 * that skin and, for bricks, its default skin. SetConfig empties the map, so lookups find nothing
 * until Initialize runs again.
 */
#include "data/ConfigeManager.h"

#include "app/AppServices.h"
#include "data/SkinTable.h"
#include "engine/render/Sprite.h"
#include "ui/SkinPicture.h"

namespace zentrapix {

void ConfigeManager::Initialize() {
    if (!m_HasConfig) {
        m_ConfigList = SkinTable::ReadFromTemplate(kSkinTableTemplate);
        m_HasConfig = true;
    }
    // try_emplace leaves an existing key alone: for types A, B, A the map holds A at 0 and B at 1,
    // and a repeated Initialize changes nothing.
    for (size_t i = 0; i < m_ConfigList.size(); ++i)
        m_ConfigDic.try_emplace(m_ConfigList[i].Type(), i);
}

void ConfigeManager::SetConfig(std::vector<SkinInfo> list) {
    m_ConfigList = std::move(list);
    // The stored positions belong to the old list and could point past the end of a shorter one.
    m_ConfigDic.clear();
    m_HasConfig = true;
}

SkinInfo* ConfigeManager::FindSkin(SkinType type) {
    const auto entry = m_ConfigDic.find(type);
    return entry != m_ConfigDic.end() ? &m_ConfigList[entry->second] : nullptr;
}

ConfigeManager::Picture ConfigeManager::GetValueIcon(int value) {
    SkinInfo* skin = FindSkin(UseSkinType());
    if (!skin)
        return nullptr;
    if (Picture cached = skin->GetValueIcon(value))
        return cached;
    const std::string name = "note" + std::to_string(value);
    // Only the last place looked in reports a miss: a brick without any picture.
    const bool hasFallback = skin->DefType() != skin->Type();
    Picture picture = LoadSkinPicture(skin->Type(), name, hasFallback ? Miss::Quiet : Miss::Logged);
    if (!picture && hasFallback)
        picture = LoadSkinPicture(skin->DefType(), name, Miss::Logged);
    // A miss is not stored, so the next request for the same brick searches again.
    if (picture)
        skin->AddIcon(value, picture);
    return picture;
}

ConfigeManager::Picture ConfigeManager::GetSpriteByName(const std::string& name) {
    SkinInfo* skin = FindSkin(UseSkinType());
    return skin ? skin->GetSpriteByName(name) : nullptr;
}

SkinType ConfigeManager::UseSkinType() {
    return AppServices::Instance().gameDataManager->UseSkinType();
}

}  // namespace zentrapix
