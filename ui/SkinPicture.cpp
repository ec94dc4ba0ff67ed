/*
 * Turns a skin and picture name into a resource path and loads it, checking first in quiet mode
 * that the file exists, so that an expected miss never reaches the loader.
 */
#include "ui/SkinPicture.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace zentrapix {

std::shared_ptr<engine::Sprite> LoadSkinPicture(SkinType skin, std::string_view picture, Miss miss) {
    engine::Resources& resources = engine::Engine::Instance().GetResources();
    const std::string path = SkinPicturePath(skin, picture);
    // The sprite loader reads PNG pictures.
    if (miss == Miss::Quiet && !resources.Exists(path, {".png"}))
        return nullptr;
    return resources.Load<engine::Sprite>(path);
}

}  // namespace zentrapix
