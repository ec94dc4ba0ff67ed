#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/CanvansConfig.h"
#include "ui/CutoutConfig.h"

namespace zentrapix {

// A view descriptor: where the view's template is, what the view is called and how it is drawn.
// Descriptors are compared by identity; the registry's are made together, in the order below, the
// first time any of them is used, and live for the rest of the run.
//
// Adding a view: a row here (and in UIType.cpp), a context class and a view class; push the context
// to show the view, pop its descriptor to close it.
class UIType {
  public:
    // Without a drawing mode: a camera-drawn full-screen view matched on width; without a cut-out
    // config: no image and the normal colour.
    explicit UIType(std::string path, std::optional<CanvansConfig> canvansConfig = std::nullopt,
                    std::optional<CutoutConfig> cutoutConfig = std::nullopt);
    UIType(const UIType&) = delete;
    UIType& operator=(const UIType&) = delete;

    bool operator==(const UIType& other) const { return this == &other; }

    // "path : View/HomeView name : HomeView"
    std::string ToString() const;

    // Resource path of the view template.
    const std::string Path;
    // The part of Path after its last "/": the live view object's name and the analytics page name.
    const std::string Name;
    const CanvansConfig canvansConfig;
    const CutoutConfig cutoutConfig;

    // The registry, in table order.
    static std::span<const UIType* const> All();
    // The registry's descriptor of that Name ("HomeView"), or null.
    static const UIType* FindByName(std::string_view name);

    static const UIType& RedPackageFlyView();
    static const UIType& RedPackageView1();
    static const UIType& RedPackageView2();
    static const UIType& RedPackageView3();
    static const UIType& RedPackageView4();
    static const UIType& RedPackageView5();
    static const UIType& RedPackageDialog();
    static const UIType& RedPackageHistoryView();
    static const UIType& BattleMainView();
    static const UIType& BattleGameView();
    static const UIType& BattleFailedView();
    static const UIType& BattleWinView();
    static const UIType& BattleHistoryView();
    static const UIType& BattleNotifyView();
    static const UIType& LauncherView();
    static const UIType& SceneLoadingView();
    static const UIType& HomeView();
    static const UIType& GameView();
    static const UIType& GuideView();
    static const UIType& GameOverView();
    static const UIType& NetworkErrorView();
    static const UIType& TipView();
    static const UIType& GameTipView();
    static const UIType& DialogView();
    static const UIType& ExitAffirmView();
    static const UIType& CompetedNoticeView();
    static const UIType& ContinueGameView();
    static const UIType& PauseView();
    static const UIType& SettingView();
    static const UIType& HelpView();
    static const UIType& ResurrectionView();
    static const UIType& ItemHintView();
    static const UIType& ItemUseView();
    static const UIType& NewRecordView();
    static const UIType& LaunchGuideView();
    static const UIType& DailyCompleteView();
    static const UIType& DailyGuideView();
    static const UIType& DownloadView();
    static const UIType& LoadingTipView();
    static const UIType& LoadingGameView();
    static const UIType& TimesUpView();
};

}  // namespace zentrapix
