#pragma once

namespace zentrapix {

// The remote configuration's values that the app shell and the notice ticker read (NumberConfig).
class INumberConfig {
  public:
    virtual ~INumberConfig() = default;
    // The remote configuration counts as loaded.
    virtual bool isInited() const = 0;
    // Seconds in the background after which coming back shows an interstitial.
    virtual float APP_RESUME_TIME_AD() const = 0;
    // The scrolling withdrawal notice may run (KorvexConfig.ActiveNotice).
    virtual bool ActiveNotice() const = 0;
    // Amount range in yuan of the scrolling withdrawal notice (KorvexConfig.RedPackMinValue and
    // RedPackMaxValue).
    virtual double RedPackMinValue() const = 0;
    virtual double RedPackMaxValue() const = 0;
};

}  // namespace zentrapix
