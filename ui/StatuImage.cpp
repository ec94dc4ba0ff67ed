/*
 * Swaps the picture of the image on its own node by name and switches that image between its
 * normal and grey material. SetSprite and SetGray both reach the image through GetImage, so they
 * work before Awake has run. SetSprite leaves a matching picture alone and otherwise hands the
 * result of Find to the image.
 */
#include "ui/StatuImage.h"

#include "engine/app/Log.h"

namespace zentrapix {

namespace {

// "Sprites/Icons/icon_lock" -> "icon_lock"
std::string_view FileName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    // A path without a slash is already a file name and comes back whole.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool Named(const engine::Sprite& sprite, std::string_view name) {
    return sprite.Name() == name || FileName(sprite.Name()) == name;
}

}  // namespace

void StatuImage::Awake() {
    m_Image = GetNode().GetComponent<engine::Image>();
}

engine::Image* StatuImage::GetImage() {
    // Asked before the node first woke (it starts hidden): the image is taken now.
    if (!m_Image)
        m_Image = GetNode().GetComponent<engine::Image>();
    return m_Image.Get();
}

// The first match in list order wins; empty slots are skipped.
std::shared_ptr<engine::Sprite> StatuImage::Find(std::string_view name) const {
    for (const auto& sprite : Sprites)
        if (sprite && Named(*sprite, name))
            return sprite;
    return nullptr;
}

void StatuImage::SetSprite(std::string_view name) {
    engine::Image* image = GetImage();
    if (!image) {
        engine::Log::Warning("StatuImage on " + GetNode().Path() + " has no image");
        return;
    }
    const std::shared_ptr<engine::Sprite>& shown = image->GetSprite();
    if (shown && Named(*shown, name))
        return;
    image->SetSprite(Find(name));
}

void StatuImage::SetGray(bool gray) {
    if (engine::Image* image = GetImage())
        image->SetMaterial(gray ? engine::GraphicMaterial::Grey : engine::GraphicMaterial::Default);
}

}  // namespace zentrapix
