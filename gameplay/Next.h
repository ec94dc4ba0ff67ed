#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

namespace zentrapix {

// The preview of the brick to shoot, standing under the column it will go into.
class Next : public engine::Component {
  public:
    void Init(int index, int value);

    int Index() const { return m_Index; }
    int Value() const { return m_Value; }

    int m_Index = 2;
    int m_Value = 0;
    engine::Handle<engine::Image> m_Image;

  protected:
    void Awake() override;
};

}  // namespace zentrapix
