#pragma once

#include "engine/core/Component.h"

namespace zentrapix {

// Re-skins a view each time it is shown: every image under it (inactive ones included) that shows a
// picture takes the picture of the same name from the NOTEBOOK skin, or else from DAY; an image
// whose picture neither skin has keeps it.
class Reskin : public engine::Component {
  public:
    void Apply();

  protected:
    void OnEnable() override { Apply(); }
};

}  // namespace zentrapix
