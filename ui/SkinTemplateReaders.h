#pragma once

namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace zentrapix {

class SkinInfo;

// One skin record: "m_Type", "m_DefType" (skin names, default DAY), "m_Price", "m_StoreTexture",
// "m_StoreUseIcon" (picture paths) and "m_hexcolor".
void BindSkinInfoFields(SkinInfo& info, engine::FieldReader& fields);

// Registers the skin components: "SkinComponent" ("m_Type"; "m_List" of {"m_Texture": image path,
// "m_SkinInfos": [{"m_Type", "m_Icon": picture path}]}), "Skin" (its images, nodes and labels by
// path, "m_Type", "m_SkinPrice"), "Reskin", and "SkinTable" ("m_ConfigList" of skin records).
void RegisterSkinTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
