/*
 * Connects the skin components to the template system. Each registered reader copies named fields
 * into a component, with nested readers for lists of objects, while skin names and picture paths
 * go through the shared name table and ReadPicture. Skin records take a detour through
 * BindSkinInfoFields, because SkinInfo can only be filled by its constructor.
 */
#include "ui/SkinTemplateReaders.h"

#include <array>
#include <memory>
#include <string>

#include "data/SkinTable.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Reskin.h"
#include "ui/Skin.h"
#include "ui/SkinComponent.h"
#include "ui/SkinInfo.h"
#include "ui/SkinType.h"

namespace zentrapix {

namespace {

using engine::EnumName;
using engine::FieldReader;

// Takes each name from SkinTypeName, so templates, picture folders and ParseSkinType share one
// spelling.
template <SkinType... Skins>
constexpr std::array<EnumName<SkinType>, sizeof...(Skins)> SkinNames() {
    return {EnumName<SkinType>{SkinTypeName(Skins), Skins}...};
}
// A skin added to the enum must be listed here too, or this table will not contain its name.
constexpr auto kSkinTypes =
    SkinNames<SkinType::unkown, SkinType::DAY, SkinType::NIGHT, SkinType::NEON, SkinType::NOTEBOOK,
              SkinType::CoolSummer, SkinType::OuterSpace, SkinType::Wooden>();

// A picture by resource path; "" is none.
bool ReadPicture(FieldReader& f, std::string_view key, std::shared_ptr<engine::Sprite>& out) {
    // When the read fails, the caller's picture stays untouched; an empty path that was read
    // clears it.
    std::string path;
    if (!f.Read(key, path))
        return false;
    out = path.empty() ? nullptr : engine::Engine::Instance().GetResources().Load<engine::Sprite>(path);
    return true;
}

}  // namespace

void BindSkinInfoFields(SkinInfo& info, FieldReader& f) {
    // These locals hold the defaults for fields that the record leaves out.
    SkinType type = SkinType::DAY;
    SkinType defType = SkinType::DAY;
    int price = 0;
    SkinInfo::Picture storeTexture;
    SkinInfo::Picture storeUseIcon;
    std::string hexcolor;
    f.Read("m_Type", type, kSkinTypes);
    f.Read("m_DefType", defType, kSkinTypes);
    f.Read("m_Price", price);
    // The result is ignored because a picture left out simply stays null.
    ReadPicture(f, "m_StoreTexture", storeTexture);
    ReadPicture(f, "m_StoreUseIcon", storeUseIcon);
    f.Read("m_hexcolor", hexcolor);
    // Replaces the whole object, so pictures already cached in `info` are dropped with it.
    info =
        SkinInfo(type, defType, price, std::move(storeTexture), std::move(storeUseIcon), std::move(hexcolor));
}

void RegisterSkinTemplateReaders(engine::ComponentRegistry& registry) {
    // Fills only the item lists; the lookup maps that UseSkin searches come from
    // SkinComponent::Init, which Awake calls.
    registry.Register<SkinComponent>("SkinComponent", [](SkinComponent& c, FieldReader& f) {
        f.Read("m_Type", c.m_Type, kSkinTypes);
        f.ReadObjects<SkinObject>("m_List", c.m_List, [](FieldReader& o, SkinObject& object) {
            o.Reference("m_Texture", object.m_Texture);
            o.ReadObjects<SkinItem>("m_SkinInfos", object.m_SkinInfos, [](FieldReader& i, SkinItem& item) {
                i.Read("m_Type", item.m_Type, kSkinTypes);
                ReadPicture(i, "m_Icon", item.m_Icon);
            });
        });
    });
    // Binds the widgets and starting values only; pictures and texts are set by Skin::Init.
    registry.Register<Skin>("Skin", [](Skin& c, FieldReader& f) {
        f.Reference("m_Image", c.m_Image);
        f.Reference("m_UseBtn", c.m_UseBtn);
        f.Reference("m_Use", c.m_Use);
        f.Reference("m_Unlock", c.m_Unlock);
        f.Reference("m_Price", c.m_Price);
        f.Read("m_Type", c.m_Type, kSkinTypes);
        f.Reference("m_Red", c.m_Red);
        f.Reference("m_UseText", c.m_UseText);
        f.Read("m_SkinPrice", c.m_SkinPrice);
    });
    registry.Register<Reskin>("Reskin");
    registry.Register<SkinTable>("SkinTable", [](SkinTable& c, FieldReader& f) {
        // The list reader passes the field reader first, while BindSkinInfoFields takes the record
        // first.
        f.ReadObjects<SkinInfo>("m_ConfigList", c.m_ConfigList,
                                [](FieldReader& r, SkinInfo& info) { BindSkinInfoFields(info, r); });
    });
}

}  // namespace zentrapix
