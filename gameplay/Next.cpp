/*
 * Shows a value's icon under a column and keeps the image out of raycasts.
 */
#include "gameplay/Next.h"

#include "data/ConfigeManager.h"
#include "engine/ui/Image.h"
#include "gameplay/BoardGeometry.h"

namespace zentrapix {

void Next::Awake() {
    if (!m_Image)
        m_Image = GetNode().GetComponent<engine::Image>();
    GetNode().SetLocalPosition({0, 0, 0});
    if (engine::Image* image = m_Image.Get())
        image->SetRaycastTarget(false);
}

void Next::Init(int index, int value) {
    m_Index = index;
    m_Value = value;
    if (engine::Image* image = m_Image.Get())
        if (ConfigeManager* config = ConfigeManager::Instance())
            image->SetSprite(config->GetValueIcon(value));
    // Index 2 is the centre: it gives x = 0, while index 0 stands two cells to the left and index
    // 4 two to the right.
    GetNode().SetLocalPosition({static_cast<float>((index - 2) * BoardGeometry::CELL_SIZE), 0, 0});
    GetNode().SetActive(true);
}

}  // namespace zentrapix
