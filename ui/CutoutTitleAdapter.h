#pragma once

#include "engine/core/Component.h"

namespace zentrapix {

// A title bar that reaches up into a screen's cut-out: on a cut-out screen its top edge moves 90
// units above its anchor and it grows by as much, so its content keeps its height below the
// cut-out. Applied each time the bar is shown.
class CutoutTitleAdapter : public engine::Component {
  public:
    // The bar's height without a cut-out (set in the template).
    float defaultHeight = 0;

    void Refresh();

  protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace zentrapix
