#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zentrapix {

// The magnet item's button: the count the player owns, "watch a video" while there is none. A tap
// uses one (after the video when there is none, which earns it); the first use explains the item
// in a dialog first. Using sends USE_ITEM; the count is not lowered here.
class BtnUseItem : public engine::Component {
  public:
    static constexpr char kVideoSource[] = "BtnUseItem";

    // --- fields (set by the template) -----------------------------------------------------------
    // Shown while the player has no magnet, and while it shows a tap asks for a video.
    engine::Handle<engine::Node> adGroup;
    // Shown while the player has at least one.
    engine::Handle<engine::Node> freeGroup;
    engine::Handle<engine::Text> cntTxt;

    // --- runtime --------------------------------------------------------------------------------
    // The button on the component's own object.
    engine::Handle<engine::Button> btn;

    void Refresh();
    void OnClick();
    void UseItem();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool m_Listening = false;
};

}  // namespace zentrapix
