#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "ads/AdCardView.h"
#include "ads/IMopubWrapper.h"
#include "ads/MainThreadPoster.h"
#include "ads/SponsorCardView.h"
#include "engine/core/Handle.h"

namespace zentrapix {

class MopubWrapper;

// The ad SDK simulated on a desktop, so every ad path of the game can be seen and tested without a
// host: loads finish after a short real-time latency; interstitials and rewarded videos open a
// full-screen AdCardView; banners and card natives draw a SponsorCardView in their slot's rectangle.
// Results travel as the same callback texts the host plugin sends, through MopubWrapper, on the main
// thread. The fill mode (build setting ADS_MODE, or `--ads`) makes loads succeed, fail or never
// answer. Full-screen and banner native ads are not simulated: their loads fail.
class DefaultWrapper final : public IMopubWrapper {
  public:
    enum class FillMode { Fill, Fail, NoFill };
    // Seconds from a load to its answer.
    static constexpr double kLoadLatency = 0.5;

    // The fill mode of the build settings (ADS_MODE "fill", "fail" or "nofill"; fill when unset).
    explicit DefaultWrapper(MopubWrapper& receiver);
    DefaultWrapper(MopubWrapper& receiver, FillMode mode);
    ~DefaultWrapper() override;

    static std::optional<FillMode> ParseFillMode(std::string_view text);
    FillMode Mode() const { return m_Mode; }

    // What the simulated SDK has on screen now (null when nothing).
    AdCardView* ShownCard() const { return m_Card.Get(); }
    SponsorCardView* ShownSponsor(const std::string& key) const;

    void Init(const std::string& key) override;
    void LoadInterstitial(const std::string& key) override;
    void ShowInterstitial(const std::string& key) override;
    bool IsInterstitialLoaded(const std::string& key) override;
    void LoadRewardVideo(const std::string& key) override;
    void ShowRewardVideo(const std::string& key) override;
    bool IsRewardVideoLoaded(const std::string& key) override;
    void LoadNativeBanner(const std::string& key) override;
    void ShowNativeBanner(const std::string& key, engine::Rect rect) override;
    bool IsNativeBannerLoaded(const std::string& key) override;
    void HideNativeBanner(const std::string& key) override;
    void LoadBanner(const std::string& key) override;
    void ShowBanner(const std::string& key, engine::Rect rect) override;
    bool IsBannerLoaded(const std::string& key) override;
    void HideBanner(const std::string& key) override;
    void LoadNativeFull(const std::string& key) override;
    void ShowNativeFull(const std::string& key) override;
    bool IsNativeFullLoaded(const std::string& key) override;
    void HideNativeFull(const std::string& key) override;
    void SetMaxNativeFullClick(int count) override;
    void LoadNativeCard(const std::string& key) override;
    void ShowNativeCard(const std::string& key, engine::Rect rect) override;
    bool IsNativeCardLoaded(const std::string& key) override;
    void HideNativeCard(const std::string& key) override;

  private:
    // The plugin's callback method names of one ad kind.
    struct Kind {
        const char* load;
        const char* fail;
        const char* impression;
        const char* click;
        const char* close;
    };
    static const Kind kInterstitial, kReward, kBanner, kNative;
    using Unit = std::pair<const Kind*, std::string>;

    void Load(const Kind& kind, const std::string& key);
    bool IsLoaded(const Kind& kind, const std::string& key) const { return m_Loaded.contains({&kind, key}); }
    void Answer(const char* method, const std::string& key, const char* member = nullptr,
                const std::string& value = {});
    void OpenCard(AdCardView::Mode mode, const Kind& kind, const std::string& key);
    void DrawSponsor(const char* templatePath, const Kind& kind, const std::string& key, engine::Rect rect);
    bool RemoveSponsor(const std::string& key);
    bool CardOnScreen() const { return m_Card && !m_Card->GetNode().IsDestroying(); }

    MopubWrapper& m_Receiver;
    FillMode m_Mode;
    std::set<Unit> m_Loaded;
    std::set<Unit> m_Loading;
    engine::Handle<AdCardView> m_Card;
    std::map<std::string, engine::Handle<SponsorCardView>> m_Sponsors;
    MainThreadPoster m_Poster;
};

}  // namespace zentrapix
