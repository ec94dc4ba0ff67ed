/*
 * Translates the ad operations into static Java calls on the host plugin. Loads, shows, hides and
 * settings go through Call, which queues them; readiness questions go through Query, which asks
 * the host directly and returns its answer. Results travel back as a method name and a text, which
 * the host's message receiver passes to MopubWrapper::PostMessage. The ad unit key is carried
 * along in the arguments, so no load state is kept here.
 */
#include "ads/AndroidWrapper.h"

#include <cmath>

#include "ads/ADDefine.h"
#include "ads/MopubWrapper.h"
#include "data/GameUtil.h"

namespace zentrapix {

namespace {

// Gives digits without a decimal point: 12.5 becomes "12", 13.5 becomes "14".
std::string WholeNumber(float value) {
    // lrint rounds in the current mode, which is to-nearest with halves to even.
    return std::to_string(std::lrint(value));
}

}  // namespace

// The receiver is kept by reference inside the host's callback, so it has to outlive the host's
// last message.
AndroidWrapper::AndroidWrapper(MopubWrapper& receiver, std::unique_ptr<IAndroidAdHost> host)
    : m_Host(std::move(host)) {
    // An instance of each plugin class is created before the message receiver is set and before
    // any static call is queued.
    for (const char* javaClass : {kAdManagerClass, kInterstitialClass, kRewardVideoClass, kBannerClass,
                                  kNativeBannerClass, kNativeCardClass, kNativeVideoClass})
        m_Host->CreateInstance(javaClass);
    m_Host->SetMessageReceiver([&receiver](std::string method, std::string text) {
        receiver.PostMessage(std::move(method), std::move(text));
    });
}

// Keys and values alternate in the list, so a new entry needs both. A rect of 10.4, 20.5, 300, 50
// gives the texts "10", "20", "300", "50".
std::string AndroidWrapper::RectJson(engine::Rect rect) {
    return GameUtil::ConvertKeyValue2Json({"posX", WholeNumber(rect.x), "posY", WholeNumber(rect.y), "sizeX",
                                           WholeNumber(rect.width), "sizeY", WholeNumber(rect.height)});
}

// The two names are captured as bare pointers and read when the queue runs, so they must be
// literals or the class constants, never the c_str of a temporary. The arguments are moved in, so
// they do not depend on the caller's strings.
void AndroidWrapper::Call(const char* javaClass, const char* method,
                          std::vector<IAndroidAdHost::Argument> args) {
    m_Poster.Post([host = m_Host.get(), javaClass, method, args = std::move(args)]() mutable {
        host->CallStatic(javaClass, method, std::move(args));
    });
}

// Skips the queue because the caller needs the result now. A query made right after a load can
// therefore reach the plugin before that load does.
bool AndroidWrapper::Query(const char* javaClass, const std::string& key) {
    return m_Host->CallStaticBool(javaClass, "IsLoaded", {key});
}

void AndroidWrapper::Init(const std::string& key) {
    Call(kAdManagerClass, "Init", {key});
}

void AndroidWrapper::LoadInterstitial(const std::string& key) {
    Call(kInterstitialClass, "Load", {key});
}
void AndroidWrapper::ShowInterstitial(const std::string& key) {
    Call(kInterstitialClass, "Show", {key});
}
bool AndroidWrapper::IsInterstitialLoaded(const std::string& key) {
    return Query(kInterstitialClass, key);
}

void AndroidWrapper::LoadRewardVideo(const std::string& key) {
    Call(kRewardVideoClass, "Load", {key});
}
void AndroidWrapper::ShowRewardVideo(const std::string& key) {
    Call(kRewardVideoClass, "Show", {key});
}
bool AndroidWrapper::IsRewardVideoLoaded(const std::string& key) {
    return Query(kRewardVideoClass, key);
}

void AndroidWrapper::LoadNativeBanner(const std::string& key) {
    Call(kNativeBannerClass, "Load", {key});
}
void AndroidWrapper::ShowNativeBanner(const std::string& key, engine::Rect rect) {
    Call(kNativeBannerClass, "Show", {key, RectJson(rect)});
}
bool AndroidWrapper::IsNativeBannerLoaded(const std::string& key) {
    return Query(kNativeBannerClass, key);
}
void AndroidWrapper::HideNativeBanner(const std::string& key) {
    // Hiding a native ad is a method of the manager class, with the kind in the method name; a
    // plain banner is hidden by its own class.
    Call(kAdManagerClass, "HideNativeBanner", {key});
}

void AndroidWrapper::LoadBanner(const std::string& key) {
    Call(kBannerClass, "Load", {key});
}
void AndroidWrapper::ShowBanner(const std::string& key, engine::Rect rect) {
    Call(kBannerClass, "Show", {key, RectJson(rect)});
}
bool AndroidWrapper::IsBannerLoaded(const std::string& key) {
    return Query(kBannerClass, key);
}
void AndroidWrapper::HideBanner(const std::string& key) {
    Call(kBannerClass, "Hide", {key});
}

void AndroidWrapper::LoadNativeFull(const std::string& key) {
    Call(kNativeVideoClass, "Load", {key});
}
void AndroidWrapper::ShowNativeFull(const std::string& key) {
    // Key and layout type travel as one argument joined by a bar, unlike the rect shows, which
    // pass two.
    Call(kNativeVideoClass, "Show", {key + "|" + ADDefine::FULL_LAYOUT_TYPE});
}
bool AndroidWrapper::IsNativeFullLoaded(const std::string& key) {
    return Query(kNativeVideoClass, key);
}
void AndroidWrapper::HideNativeFull(const std::string& key) {
    Call(kAdManagerClass, "HideNativeFull", {key});
}
void AndroidWrapper::SetMaxNativeFullClick(int count) {
    // The count is passed as a number, not as text.
    Call(kNativeVideoClass, "SetMaxClickCnt", {count});
}

void AndroidWrapper::LoadNativeCard(const std::string& key) {
    Call(kNativeCardClass, "Load", {key});
}
void AndroidWrapper::ShowNativeCard(const std::string& key, engine::Rect rect) {
    Call(kNativeCardClass, "Show", {key, RectJson(rect)});
}
bool AndroidWrapper::IsNativeCardLoaded(const std::string& key) {
    return Query(kNativeCardClass, key);
}
void AndroidWrapper::HideNativeCard(const std::string& key) {
    Call(kAdManagerClass, "HideNativeCard", {key});
}

}  // namespace zentrapix
