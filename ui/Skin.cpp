/*
 * Fills one row of a skin list. Init sets the pictures, price and colour and hands the owned state
 * to SkinState, which can also be called alone later. Each widget handle is optional and skipped
 * when empty.
 */
#include "ui/Skin.h"

#include "app/AppServices.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtil.h"

namespace zentrapix {

void Skin::Init(std::shared_ptr<engine::Sprite> image, std::shared_ptr<engine::Sprite> useBtnIcon,
                SkinType type, int skinPrice, const std::string& hexcolor, bool unlock) {
    // Set before SkinState runs, which asks about buying by m_Type.
    m_Type = type;
    m_SkinPrice = skinPrice;
    if (m_Image)
        m_Image->SetSprite(std::move(image));
    // Copied rather than moved, since the locked marker below shows the same icon.
    if (m_UseBtn)
        m_UseBtn->SetSprite(useBtnIcon);
    if (m_Unlock)
        if (auto* marker = m_Unlock->GetComponent<engine::Image>())
            marker->SetSprite(useBtnIcon);
    if (m_Price)
        m_Price->SetText(std::to_string(skinPrice));
    SkinState(unlock);
    if (m_UseText)
        m_UseText->SetColor(ColorUtil::ParseHtmlColor(hexcolor).value_or(engine::Color::White()));
}

void Skin::SkinState(bool unlock) {
    if (m_Use)
        m_Use->SetActive(unlock);
    if (m_Unlock)
        m_Unlock->SetActive(!unlock);
    // The game data is consulted only for a skin that is not owned.
    if (m_Red)
        m_Red->SetActive(!unlock && AppServices::Instance().gameDataManager->SkinMeetBuyCondition(m_Type));
}

}  // namespace zentrapix
