/*
 * Simulates the ad SDK with cards drawn by the engine. A load waits kLoadLatency and then, by fill
 * mode, marks the unit as loaded or reports a failure; a show opens a full-screen card or places a
 * sponsor card. Each outcome is sent by Answer as a callback name with a JSON text, the same path
 * the real plugin's messages take into MopubWrapper. Loaded and loading units are tracked in two
 * sets keyed by kind and ad key. Cards hold callbacks into this object, so they are detached
 * before it goes or a card is dropped.
 */
#include "ads/DefaultWrapper.h"

#include "ads/MopubWrapper.h"
#include "app/BuildSettings.h"
#include "app/SingletonSupport.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"

namespace zentrapix {

// Callback names in the order load, fail, impression, click, close. The address of a Kind also
// serves as its identity in Unit and in OpenCard, so a copy would not match.
const DefaultWrapper::Kind DefaultWrapper::kInterstitial{"OnInterstitialLoad", "OnInterstitialFail",
                                                         "OnInterstitialImpression", "OnInterstitialClick",
                                                         "OnInterstitialClose"};
const DefaultWrapper::Kind DefaultWrapper::kReward{"OnRewardAdLoad", "OnRewardAdFail", "OnRewardAdImpression",
                                                   "OnRewardAdClick", "OnRewardAdClose"};
const DefaultWrapper::Kind DefaultWrapper::kBanner{"OnBannerLoad", "OnBannerFail", "OnBannerImpression",
                                                   "OnBannerClick", "OnBannerClose"};
// These begin with a lower-case "on", unlike the other kinds; Answer passes them on unchanged.
const DefaultWrapper::Kind DefaultWrapper::kNative{"onNativeLoad", "onNativeFail", "onNativeImpression",
                                                   "onNativeClick", "onNativeClose"};

namespace {

// A missing setting means fill. An unknown text also fills, but with a warning, so a typing
// mistake does not stop the ads.
DefaultWrapper::FillMode ModeOfSettings() {
    const std::string text = BuildSettings::Current().Get("ADS_MODE", "fill");
    if (auto mode = DefaultWrapper::ParseFillMode(text))
        return *mode;
    engine::Log::Warning("Mopub simulated SDK: ADS_MODE wants fill, fail or nofill; filling");
    return DefaultWrapper::FillMode::Fill;
}

// Ads live under the survive-scene-loads root: a scene change does not take one off the screen.
engine::Node* InstantiateOverlay(const char* templatePath) {
    engine::Engine* engine = engine::Engine::TryInstance();
    // No card is added once the engine is shutting down; callers treat null as having no card.
    if (!engine || singleton_detail::ShuttingDown(*engine))
        return nullptr;
    return engine::Template::InstantiateFrom(templatePath, engine->Scenes().PersistentScene().Root());
}

// A card may already be on its way out when it is dropped, so a node being destroyed is not
// destroyed again.
void DestroyIfAlive(engine::Node* node) {
    if (node && !node->IsDestroying())
        engine::Destroy(*node);
}

}  // namespace

// The match is exact and case-sensitive: "Fill" gives nullopt, which ModeOfSettings turns into a
// warning.
std::optional<DefaultWrapper::FillMode> DefaultWrapper::ParseFillMode(std::string_view text) {
    if (text == "fill")
        return FillMode::Fill;
    if (text == "fail")
        return FillMode::Fail;
    if (text == "nofill")
        return FillMode::NoFill;
    return std::nullopt;
}

DefaultWrapper::DefaultWrapper(MopubWrapper& receiver) : DefaultWrapper(receiver, ModeOfSettings()) {}

DefaultWrapper::DefaultWrapper(MopubWrapper& receiver, FillMode mode) : m_Receiver(receiver), m_Mode(mode) {}

DefaultWrapper::~DefaultWrapper() {
    // Without an engine there are no nodes to detach or destroy.
    if (!engine::Engine::TryInstance())
        return;
    // The cards go at the frame's end; until then they must not call back into this object.
    if (AdCardView* card = m_Card.Get()) {
        card->Forget();
        DestroyIfAlive(&card->GetNode());
    }
    for (auto& [key, sponsor] : m_Sponsors) {
        if (!sponsor)
            continue;
        sponsor->SetOnClick(nullptr);
        DestroyIfAlive(&sponsor->GetNode());
    }
}

// Null covers both a key that was never drawn and a card whose node has since gone.
SponsorCardView* DefaultWrapper::ShownSponsor(const std::string& key) const {
    auto found = m_Sponsors.find(key);
    return found == m_Sponsors.end() ? nullptr : found->second.Get();
}

// Values are sent as text, so a finished video gives {"unitId": key, "isRewarded": "true"}. With a
// null member the text holds the unit id alone.
void DefaultWrapper::Answer(const char* method, const std::string& key, const char* member,
                            const std::string& value) {
    const std::string text = member ? GameUtil::ConvertKeyValue2Json({"unitId", key, member, value})
                                    : GameUtil::ConvertKeyValue2Json({"unitId", key});
    m_Receiver.PostMessage(method, text);
}

void DefaultWrapper::Load(const Kind& kind, const std::string& key) {
    const Unit unit{&kind, key};
    // One answer per load under way; a loaded ad stays loaded until it is shown.
    if (m_Loaded.contains(unit) || m_Loading.contains(unit))
        return;
    m_Loading.insert(unit);
    // The unit stays in m_Loading, so in this mode no answer ever comes and repeated loads stop at
    // the check above.
    if (m_Mode == FillMode::NoFill)
        return;
    // The unit is copied into the lambda; its Kind pointer stays valid because the kinds are
    // static constants.
    m_Poster.PostAfter(kLoadLatency, [this, unit] {
        // The sets are updated before the answer goes out, so a listener that asks at once sees
        // the unit as loaded, or is free to load again after a failure.
        m_Loading.erase(unit);
        if (m_Mode == FillMode::Fill) {
            m_Loaded.insert(unit);
            Answer(unit.first->load, unit.second);
        } else {
            Answer(unit.first->fail, unit.second, "errorMsg", "simulated network error");
        }
    });
}

void DefaultWrapper::OpenCard(AdCardView::Mode mode, const Kind& kind, const std::string& key) {
    engine::Node* node = InstantiateOverlay(AdCardView::kTemplatePath);
    AdCardView* card = node ? node->GetComponent<AdCardView>() : nullptr;
    if (!card) {
        engine::Log::Error("Mopub simulated SDK: no ad card to show");
        // The show still ends, so whoever waits for the close goes on.
        if (&kind == &kReward)
            Answer(kind.close, key, "isRewarded", "false");
        else
            Answer(kind.close, key);
        return;
    }
    // Stored before Open, so the destructor can find the card and make it forget its callbacks.
    m_Card = card;
    const bool isReward = &kind == &kReward;
    card->Open(
        mode,
        [this, key, isReward](bool rewarded) {
            // The reward close carries isRewarded, here and in the failure path above; the
            // interstitial close has no such member.
            if (isReward)
                Answer(kReward.close, key, "isRewarded", rewarded ? "true" : "false");
            else
                Answer(kInterstitial.close, key);
        },
        [this, key, &kind] { Answer(kind.click, key); });
    // The kind captured by reference in the click handler is one of the static constants, so it
    // outlives the card.
    Answer(kind.impression, key);
}

void DefaultWrapper::DrawSponsor(const char* templatePath, const Kind& kind, const std::string& key,
                                 engine::Rect rect) {
    // There is one card per key, so a banner shown again replaces the old card instead of stacking
    // on it. The map is keyed by the ad key alone, so a banner and a native card must not share
    // one.
    RemoveSponsor(key);
    engine::Node* node = InstantiateOverlay(templatePath);
    SponsorCardView* sponsor = node ? node->GetComponent<SponsorCardView>() : nullptr;
    if (!sponsor) {
        engine::Log::Error(std::string("Mopub simulated SDK: no sponsor card in ") + templatePath);
        return;
    }
    sponsor->Place(rect);
    sponsor->SetOnClick([this, key, &kind] { Answer(kind.click, key); });
    m_Sponsors[key] = sponsor;
    Answer(kind.impression, key);
}

// The result tells whether the key had an entry, even if its node is already gone. HideNativeCard
// relies on this to report one close per shown card.
bool DefaultWrapper::RemoveSponsor(const std::string& key) {
    auto found = m_Sponsors.find(key);
    if (found == m_Sponsors.end())
        return false;
    if (SponsorCardView* sponsor = found->second.Get()) {
        // The node lives on until the end of the frame, and a click in that time must not be
        // answered.
        sponsor->SetOnClick(nullptr);
        DestroyIfAlive(&sponsor->GetNode());
    }
    m_Sponsors.erase(found);
    return true;
}

void DefaultWrapper::Init(const std::string&) {
    // Indexed by the mode's number, so the names must follow the order of FillMode's enumerators.
    static constexpr const char* kModes[] = {"fill", "fail", "nofill"};
    engine::Log::Info(std::string("Mopub simulated SDK started, loads: ") + kModes[static_cast<int>(m_Mode)]);
}

void DefaultWrapper::LoadInterstitial(const std::string& key) {
    Load(kInterstitial, key);
}

void DefaultWrapper::ShowInterstitial(const std::string& key) {
    // One full-screen ad at a time, as on a phone.
    if (CardOnScreen() || !m_Loaded.erase({&kInterstitial, key})) {
        // Nothing to show: the show ends at once, as an ad closed straight away would.
        Answer(kInterstitial.close, key);
        return;
    }
    OpenCard(AdCardView::Mode::Interstitial, kInterstitial, key);
}

bool DefaultWrapper::IsInterstitialLoaded(const std::string& key) {
    return IsLoaded(kInterstitial, key);
}

void DefaultWrapper::LoadRewardVideo(const std::string& key) {
    Load(kReward, key);
}

void DefaultWrapper::ShowRewardVideo(const std::string& key) {
    // A refusal here is a failure rather than a close, since a close would have to state a reward.
    // Testing the screen before the erase keeps the loaded video for a later try.
    if (CardOnScreen()) {
        Answer(kReward.fail, key, "errorMsg", "another ad is on screen");
        return;
    }
    if (!m_Loaded.erase({&kReward, key})) {
        Answer(kReward.fail, key, "errorMsg", "no video loaded");
        return;
    }
    OpenCard(AdCardView::Mode::RewardedVideo, kReward, key);
}

bool DefaultWrapper::IsRewardVideoLoaded(const std::string& key) {
    return IsLoaded(kReward, key);
}

void DefaultWrapper::LoadBanner(const std::string& key) {
    Load(kBanner, key);
}

void DefaultWrapper::ShowBanner(const std::string& key, engine::Rect rect) {
    // A loaded banner keeps refreshing itself in the SDK: it stays loaded while it is shown.
    if (IsLoaded(kBanner, key))
        DrawSponsor(SponsorCardView::kBannerTemplatePath, kBanner, key, rect);
}

bool DefaultWrapper::IsBannerLoaded(const std::string& key) {
    return IsLoaded(kBanner, key);
}

void DefaultWrapper::HideBanner(const std::string& key) {
    // The result is ignored: hiding a banner sends no close.
    RemoveSponsor(key);
}

void DefaultWrapper::LoadNativeCard(const std::string& key) {
    Load(kNative, key);
}

void DefaultWrapper::ShowNativeCard(const std::string& key, engine::Rect rect) {
    // Showing uses the loaded ad up, so the next card needs a fresh load. If nothing is loaded,
    // nothing is drawn and no answer is sent.
    if (m_Loaded.erase({&kNative, key}))
        DrawSponsor(SponsorCardView::kCardTemplatePath, kNative, key, rect);
}

bool DefaultWrapper::IsNativeCardLoaded(const std::string& key) {
    return IsLoaded(kNative, key);
}

void DefaultWrapper::HideNativeCard(const std::string& key) {
    if (RemoveSponsor(key))
        Answer(kNative.close, key);
}

// Full-screen and banner native ads are not simulated: a load answers with a failure.
void DefaultWrapper::LoadNativeBanner(const std::string& key) {
    // Fails even in fill mode. These loads are not entered in m_Loading, so two calls give two
    // failures; in no-fill mode they stay silent like the others.
    if (m_Mode != FillMode::NoFill)
        m_Poster.PostAfter(kLoadLatency, [this, key] {
            Answer(kNative.fail, key, "errorMsg", "not offered by the desktop SDK");
        });
}
// Nothing can be loaded for this kind, so showing and hiding have nothing to do.
void DefaultWrapper::ShowNativeBanner(const std::string&, engine::Rect) {}
bool DefaultWrapper::IsNativeBannerLoaded(const std::string&) {
    return false;
}
void DefaultWrapper::HideNativeBanner(const std::string&) {}

void DefaultWrapper::LoadNativeFull(const std::string& key) {
    // The same failure, carrying the full-screen unit's key.
    LoadNativeBanner(key);
}
void DefaultWrapper::ShowNativeFull(const std::string&) {}
bool DefaultWrapper::IsNativeFullLoaded(const std::string&) {
    return false;
}
void DefaultWrapper::HideNativeFull(const std::string&) {}
void DefaultWrapper::SetMaxNativeFullClick(int) {}

}  // namespace zentrapix
