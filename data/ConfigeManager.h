#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ServiceSingleton.h"
#include "ui/SkinInfo.h"
#include "ui/SkinType.h"

namespace zentrapix {

// The index of the skin descriptions, and the pictures of the skin in use (bricks and named
// pictures), with a fallback to each skin's default skin. The skin in use is the game-data
// manager's.
class ConfigeManager : public ServiceSingleton<ConfigeManager> {
  public:
    using Picture = SkinInfo::Picture;

    static constexpr std::string_view TypeName() { return "ConfigeManager"; }
    // The scene template whose SkinTable holds the game's skin records.
    static constexpr char kSkinTableTemplate[] = "Scenes/Main";

    // Indexes the skin list by skin type, the first description of a type winning. Without a list
    // of its own yet, the manager first reads the skin records of kSkinTableTemplate (once).
    void Initialize() override;

    // The skin list, in its order.
    const std::vector<SkinInfo>& Config() const { return m_ConfigList; }
    // Replaces the skin list; the index is empty again until the next Initialize.
    void SetConfig(std::vector<SkinInfo> list);
    // The description that the index holds for `type`; null when there is none.
    SkinInfo* FindSkin(SkinType type);

    // The picture of the brick `value` ("UI/<skin>/note<value>") in the skin in use, else in that
    // skin's default skin, cached under the skin in use; null when neither has it or the skin in use
    // has no description.
    Picture GetValueIcon(int value);
    // The picture of that name in the skin in use (see SkinInfo::GetSpriteByName); null when the skin
    // has no description.
    Picture GetSpriteByName(const std::string& name);

  private:
    static SkinType UseSkinType();

    bool m_HasConfig = false;  // a list was given or read; the template is not read again
    std::vector<SkinInfo> m_ConfigList;
    std::map<SkinType, size_t> m_ConfigDic;  // index into m_ConfigList
};

}  // namespace zentrapix
