#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace zentrapix {

// An image that shows one of a few named pictures (a state icon), in colour or greyed out.
class StatuImage : public engine::Component {
  public:
    // The pictures, found by name: a picture's name is its file name ("icon_lock" for
    // "Sprites/Icons/icon_lock"); the full resource path matches too.
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;

    // Shows the picture of that name, or none when there is no such picture. Nothing changes
    // while the image already shows it.
    void SetSprite(std::string_view name);
    // The grey look, or the normal one.
    void SetGray(bool gray);

    // The picture of that name, or null.
    std::shared_ptr<engine::Sprite> Find(std::string_view name) const;

  protected:
    void Awake() override;

  private:
    engine::Image* GetImage();

    engine::Handle<engine::Image> m_Image;
};

}  // namespace zentrapix
