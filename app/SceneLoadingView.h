#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/BaseView.h"

namespace zentrapix {

// The full-screen cover shown while a scene loads: shows itself on enter, hides itself on exit.
// While shown, its label's dots count up so that the player sees it is working.
class SceneLoadingView : public BaseView {
  public:
    static constexpr char kLabel[] = "加载中";

    engine::Handle<engine::Text> loadingTxt;

    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;

  protected:
    void Update() override;

  private:
    double m_ShownAt = 0;
};

}  // namespace zentrapix
