/*
 * Builds one fixed table of view descriptors and hands out references into it. A view is made of
 * an enumerator, a spec with its path and drawing config, and a named accessor; the accessors
 * index the table through At(), while All() and FindByName() work on the same table as a whole.
 * The table is filled on first use and not changed afterwards, so a descriptor's address can serve
 * as its identity, for instance as a map key. A new view needs its enumerator and its spec at the
 * same position.
 */
#include "ui/UIType.h"

#include <array>
#include <memory>

namespace zentrapix {

namespace {

// For "View/Dialogs/TipView" the last slash is at index 12, so the name is the text from index 13
// on, "TipView". A path without a slash is its own name, and one that ends in a slash gives an
// empty name.
std::string NameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rows of the registry, in the order they are created.
enum Row {
    // Counting starts at zero, so an enumerator is also the index of its spec and its descriptor;
    // kHomeView, for example, is 16.
    kRedPackageFlyView,
    kRedPackageView1,
    kRedPackageView2,
    kRedPackageView3,
    kRedPackageView4,
    kRedPackageView5,
    kRedPackageDialog,
    kRedPackageHistoryView,
    kBattleMainView,
    kBattleGameView,
    kBattleFailedView,
    kBattleWinView,
    kBattleHistoryView,
    kBattleNotifyView,
    kLauncherView,
    kSceneLoadingView,
    kHomeView,
    kGameView,
    kGuideView,
    kGameOverView,
    kNetworkErrorView,
    kTipView,
    kGameTipView,
    kDialogView,
    kExitAffirmView,
    kCompetedNoticeView,
    kContinueGameView,
    kPauseView,
    kSettingView,
    kHelpView,
    kResurrectionView,
    kItemHintView,
    kItemUseView,
    kNewRecordView,
    kLaunchGuideView,
    kDailyCompleteView,
    kDailyGuideView,
    kDownloadView,
    kLoadingTipView,
    kLoadingGameView,
    kTimesUpView,
    // Must stay last: it equals the number of views above it, 41, and sizes the arrays below.
    kRowCount,
};

// A UIType can be neither copied nor moved, so the descriptors live on the heap. The second array
// repeats their addresses as plain pointers, the form All() needs for its span.
struct Registry {
    std::array<std::unique_ptr<const UIType>, kRowCount> owned;
    std::array<const UIType*, kRowCount> rows{};
};

// The lambda runs once, on the first call; a function-local static also makes concurrent first
// callers wait until the table is complete.
const Registry& TheRegistry() {
    static const Registry registry = [] {
        constexpr const CanvansConfig& kNormal = CanvansConfig::NORMAL_CANVANS_CONFIG;
        constexpr const CanvansConfig& kDialog = CanvansConfig::DIALOG_CANVANS_CONFIG;
        constexpr const CanvansConfig& kOverlay = CanvansConfig::OVERLAY_CANVANS_CONFIG;
        // Needed only while the table is built, since a UIType keeps its own copies of path and
        // config. The reference member also guards the length: a spec left out would leave a
        // reference unbound, which does not compile. Two specs in swapped order do compile, and
        // their accessors would then return each other's views.
        struct Spec {
            const char* path;
            const CanvansConfig& config;
        };
        // Row order: the enum above.
        const std::array<Spec, kRowCount> specs{{
            {"View/RedPackage/RedPackageFly", kOverlay},
            {"View/RedPackage/RedPackageView1", kOverlay},
            {"View/RedPackage/RedPackageView2", kOverlay},
            {"View/RedPackage/RedPackageView3", kOverlay},
            {"View/RedPackage/RedPackageView4", kOverlay},
            {"View/RedPackage/RedPackageView5", kOverlay},
            {"View/RedPackage/RedDialogView", kOverlay},
            {"View/RedPackage/RedRedrawHistoryView", kOverlay},
            {"View/Battle/BattleMainView", kOverlay},
            {"View/Battle/BattleGameView", kOverlay},
            {"View/Battle/BattleFailedView", kOverlay},
            {"View/Battle/BattleWinView", kOverlay},
            {"View/Battle/BattleHistoryView", kOverlay},
            {"View/Battle/BattleNotifyView", kOverlay},
            {"View/LauncherView", kNormal},
            {"View/SceneLoadingView", kOverlay},
            {"View/HomeView", kNormal},
            {"View/GameView", kNormal},
            {"View/GuideView", kOverlay},
            {"View/GameOverView", kDialog},
            {"View/Dialogs/NetworkErrorView", kOverlay},
            {"View/Dialogs/TipView", kOverlay},
            {"View/Dialogs/GameTipView", kOverlay},
            {"View/Dialogs/DialogView", kOverlay},
            {"View/Dialogs/ExitAffirmView", kDialog},
            {"View/Dialogs/CompetedNoticeView", kDialog},
            {"View/Dialogs/ContinueGameView", kDialog},
            {"View/Dialogs/PauseView", kDialog},
            {"View/Dialogs/SettingView", kDialog},
            {"View/Dialogs/HelpView", kDialog},
            {"View/Dialogs/ResurrectionView", kDialog},
            {"View/Dialogs/ItemHintView", kDialog},
            {"View/Dialogs/ItemUseView", kDialog},
            {"View/Dialogs/NewRecordView", kDialog},
            {"View/LaunchGuideView", kDialog},
            {"View/Dialogs/DailyCompleteView", kDialog},
            {"View/Dialogs/DailyGuideView", kDialog},
            {"View/Dialogs/DownloadView", kOverlay},
            {"View/Dialogs/LoadingTipView", kOverlay},
            {"View/Dialogs/LoadingGameView", kOverlay},
            {"View/Dialogs/TimesUpView", kOverlay},
        }};
        Registry made;
        for (size_t i = 0; i < specs.size(); ++i) {
            made.owned[i] = std::make_unique<const UIType>(specs[i].path, specs[i].config);
            // Stays valid when the registry is returned, because moving a unique_ptr does not move
            // the object it owns.
            made.rows[i] = made.owned[i].get();
        }
        return made;
    }();
    return registry;
}

// There is no range check: the row must be below kRowCount, which itself stands for no view.
const UIType& At(Row row) {
    return *TheRegistry().rows[row];
}

}  // namespace

// Members are initialised in declaration order, Path before Name, so Name can be cut from the
// stored Path; the parameter has been moved from by then and must not be read. An absent config
// becomes a default-constructed one.
UIType::UIType(std::string path, std::optional<CanvansConfig> config, std::optional<CutoutConfig> cutout)
    : Path(std::move(path)),
      Name(NameOfPath(Path)),
      canvansConfig(config.value_or(CanvansConfig{})),
      cutoutConfig(cutout.value_or(CutoutConfig{})) {}

std::string UIType::ToString() const {
    return "path : " + Path + " name : " + Name;
}

// The span looks straight into the static table, so it stays usable after the call.
std::span<const UIType* const> UIType::All() {
    return TheRegistry().rows;
}

// Compares the whole Name, case included: "TipView" finds "View/Dialogs/TipView", while the full
// path finds nothing.
const UIType* UIType::FindByName(std::string_view name) {
    for (const UIType* type : All())
        if (type->Name == name)
            return type;
    return nullptr;
}

// clang-format off
const UIType& UIType::RedPackageFlyView() { return At(kRedPackageFlyView); }
const UIType& UIType::RedPackageView1() { return At(kRedPackageView1); }
const UIType& UIType::RedPackageView2() { return At(kRedPackageView2); }
const UIType& UIType::RedPackageView3() { return At(kRedPackageView3); }
const UIType& UIType::RedPackageView4() { return At(kRedPackageView4); }
const UIType& UIType::RedPackageView5() { return At(kRedPackageView5); }
// The Name comes from the path, not from the accessor: it is "RedDialogView", and
// FindByName("RedPackageDialog") returns null.
const UIType& UIType::RedPackageDialog() { return At(kRedPackageDialog); }
// Found by the Name "RedRedrawHistoryView", the last part of its path.
const UIType& UIType::RedPackageHistoryView() { return At(kRedPackageHistoryView); }
const UIType& UIType::BattleMainView() { return At(kBattleMainView); }
const UIType& UIType::BattleGameView() { return At(kBattleGameView); }
const UIType& UIType::BattleFailedView() { return At(kBattleFailedView); }
const UIType& UIType::BattleWinView() { return At(kBattleWinView); }
const UIType& UIType::BattleHistoryView() { return At(kBattleHistoryView); }
const UIType& UIType::BattleNotifyView() { return At(kBattleNotifyView); }
const UIType& UIType::LauncherView() { return At(kLauncherView); }
const UIType& UIType::SceneLoadingView() { return At(kSceneLoadingView); }
const UIType& UIType::HomeView() { return At(kHomeView); }
const UIType& UIType::GameView() { return At(kGameView); }
const UIType& UIType::GuideView() { return At(kGuideView); }
const UIType& UIType::GameOverView() { return At(kGameOverView); }
const UIType& UIType::NetworkErrorView() { return At(kNetworkErrorView); }
const UIType& UIType::TipView() { return At(kTipView); }
const UIType& UIType::GameTipView() { return At(kGameTipView); }
const UIType& UIType::DialogView() { return At(kDialogView); }
const UIType& UIType::ExitAffirmView() { return At(kExitAffirmView); }
const UIType& UIType::CompetedNoticeView() { return At(kCompetedNoticeView); }
const UIType& UIType::ContinueGameView() { return At(kContinueGameView); }
const UIType& UIType::PauseView() { return At(kPauseView); }
const UIType& UIType::SettingView() { return At(kSettingView); }
const UIType& UIType::HelpView() { return At(kHelpView); }
const UIType& UIType::ResurrectionView() { return At(kResurrectionView); }
const UIType& UIType::ItemHintView() { return At(kItemHintView); }
const UIType& UIType::ItemUseView() { return At(kItemUseView); }
const UIType& UIType::NewRecordView() { return At(kNewRecordView); }
const UIType& UIType::LaunchGuideView() { return At(kLaunchGuideView); }
const UIType& UIType::DailyCompleteView() { return At(kDailyCompleteView); }
const UIType& UIType::DailyGuideView() { return At(kDailyGuideView); }
const UIType& UIType::DownloadView() { return At(kDownloadView); }
const UIType& UIType::LoadingTipView() { return At(kLoadingTipView); }
const UIType& UIType::LoadingGameView() { return At(kLoadingGameView); }
const UIType& UIType::TimesUpView() { return At(kTimesUpView); }
// clang-format on

}  // namespace zentrapix
