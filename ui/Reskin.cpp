/*
 * Swaps the sprites of a view's images for same-named ones of a skin, using the last part of the
 * current sprite's path as the lookup key. Since the new sprite is looked up by name again at the
 * next showing, Apply can run repeatedly.
 */
#include "ui/Reskin.h"

#include <string_view>

#include "app/AppServices.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/SkinPicture.h"
#include "ui/SkinType.h"

namespace zentrapix {

namespace {
// "UI/DAY/btn_green" -> "btn_green".
std::string_view PictureName(const engine::Sprite& sprite) {
    // A name without a slash is used whole; one that ends in a slash gives an empty result, which
    // Apply skips.
    std::string_view path = sprite.Name();
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    return path;
}
}  // namespace

void Reskin::Apply() {
    AppServices::Instance().configeManager->Initialize();
    for (engine::Image* image : GetNode().GetComponentsInChildren<engine::Image>(true)) {
        const auto& current = image->GetSprite();
        if (!current)
            continue;
        const std::string_view name = PictureName(*current);
        if (name.empty())
            continue;
        // A picture that is in neither skin came from elsewhere on purpose: no log line for it.
        auto picture = LoadSkinPicture(SkinType::NOTEBOOK, name, Miss::Quiet);
        if (!picture)
            picture = LoadSkinPicture(SkinType::DAY, name, Miss::Quiet);
        if (picture)
            image->SetSprite(std::move(picture));
    }
}

}  // namespace zentrapix
