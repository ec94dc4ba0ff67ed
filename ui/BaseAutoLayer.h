#pragma once

#include "engine/core/Component.h"

namespace zentrapix {

// A component inside a view whose sorting follows the view's drawing order: the view loader calls
// RefreshLayer with the view's sorting order whenever it re-sorts the views, inactive parts included.
class BaseAutoLayer : public engine::Component {
  public:
    // Finds what the component sorts when its fields leave it unset.
    virtual void OnValidate() = 0;
    virtual void RefreshLayer(int targetLayer) = 0;

  protected:
    void Awake() override { OnValidate(); }
};

}  // namespace zentrapix
