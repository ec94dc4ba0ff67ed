#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/services/IAdTool.h"

namespace zentrapix::standins {

// Stands in for the ad facade: shows no ad, but records every request and every interstitial it
// was asked to show, so the app's ad decisions can be checked. Like the real facade it calls
// `onClose` exactly once, here at once.
class AdTool final : public IAdTool {
  public:
    struct Request {
        std::string kind;  // "Default" or "Int"
        std::string source;
        bool operator==(const Request&) const = default;
    };
    struct Show {
        IntType intType;
        std::string source;
        bool operator==(const Show&) const = default;
    };

    void Init() override { ++initCalls; }
    void RequestDefault(const std::string& source) override { requests.push_back({"Default", source}); }
    void RequestIntDefault(const std::string& source) override { requests.push_back({"Int", source}); }
    void ShowIntAd(IntType intType, const std::string& source, std::function<void()> onClose,
                   std::function<void()> /*onShow*/) override {
        shows.push_back({intType, source});
        if (onClose)
            onClose();
    }
    bool IsRewardAvaiable(bool /*isTip*/) override { return rewardReady; }
    // Plays a "watched" video at once when one is ready.
    bool ShowVideo(const std::string& source, std::function<void()> onReward,
                   std::function<void()> onClosedOrFail, std::function<void()> /*onShow*/,
                   std::function<void()> /*onFailed*/, bool /*isResume*/) override {
        if (!rewardReady)
            return false;
        videos.push_back(source);
        if (onReward)
            onReward();
        if (onClosedOrFail)
            onClosedOrFail();
        return true;
    }
    bool IsShowing() const override { return showing; }
    void UnlockAd() override { ++unlockAdCalls; }

    int initCalls = 0;
    int unlockAdCalls = 0;
    std::vector<Request> requests;
    std::vector<Show> shows;
    std::vector<std::string> videos;
    // Pretend that a rewarded video is loaded.
    bool rewardReady = false;
    // Pretend that an ad is on screen.
    bool showing = false;
};

}  // namespace zentrapix::standins
