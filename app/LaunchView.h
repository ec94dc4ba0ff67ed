#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zentrapix {

// The progress view of the launch scene (not a view of the context stack). The launch reports
// percentages; the view counts its number up to each one over a second, a new leg starting from
// the number on screen, and fills its bar alike. The step label is not shown: the text reads
// "加载中 ..." throughout.
class LaunchView : public engine::Component {
  public:
    static constexpr char kLoadingText[] = "加载中 ...";
    static constexpr float kLegSeconds = 1.0f;

    // --- fields (all optional: without its texts the view still tracks the percentage) ---------
    engine::Handle<engine::Text> contextTxt;
    engine::Handle<engine::Text> progressTxt;
    // The bar's fill, which follows the number: a filled image's fill amount, or else the node's
    // right anchor (so any graphic stretched from the left grows with it).
    engine::Handle<engine::Node> progressFill;

    // Animates the live launch view's percentage towards `progress`; nothing without a live view.
    static void SetProgress(const std::string& context, int progress);
    // With false, destroys the live launch view and forgets it; true does nothing.
    static void SetActive(bool value);
    // The live launch view, or null.
    static LaunchView* Live() { return s_Live.Get(); }

    // The percentage on screen now, and the one the running leg heads for.
    int curProgress() const { return m_CurProgress; }
    int targetProgress() const { return m_TargetProgress; }
    // A leg is under way.
    bool IsCounting() const { return m_ProgressTween.IsActive(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void AnimateTo(int progress);
    void Show(int value);

    int m_CurProgress = 0;
    int m_TargetProgress = 0;
    engine::Tween m_ProgressTween;

    // The one live launch view; a handle, so it turns null with the view's object.
    static inline engine::Handle<LaunchView> s_Live;
};

}  // namespace zentrapix
