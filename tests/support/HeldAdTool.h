#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/services/IAdTool.h"

namespace testing_support {

// An ad facade whose interstitial stays on screen until the test closes it, so a test can see what
// waits for the ad and what happens once it closes. It has no rewarded video.
class HeldAdTool final : public zentrapix::IAdTool {
  public:
    struct Show {
        IntType intType;
        std::string source;
        bool operator==(const Show&) const = default;
    };
    void Init() override {}
    void RequestDefault(const std::string&) override {}
    void RequestIntDefault(const std::string&) override {}
    void ShowIntAd(IntType intType, const std::string& source, std::function<void()> onClose,
                   std::function<void()>) override {
        shows.push_back({intType, source});
        pendingClose = std::move(onClose);
    }
    bool IsRewardAvaiable(bool) override { return false; }
    bool ShowVideo(const std::string&, std::function<void()>, std::function<void()>, std::function<void()>,
                   std::function<void()>, bool) override {
        return false;
    }
    bool IsShowing() const override { return static_cast<bool>(pendingClose); }
    void UnlockAd() override {}
    void Close() {
        if (auto close = std::exchange(pendingClose, nullptr))
            close();
    }

    std::vector<Show> shows;
    std::function<void()> pendingClose;
};

}  // namespace testing_support
