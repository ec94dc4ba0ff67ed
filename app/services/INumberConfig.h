#pragma once

namespace zentrapix {

// The remote configuration's ad pacing (AdConfig): the balance steps, in yuan, above which the
// interval between interstitials becomes the step's value in seconds, and the interstitial type
// switches (a level above 0 turns that type off).
struct AdConfig {
    int ControlStep1Lv = 20;
    int ControlStep1Value = 0;
    int ControlStep2Lv = 25;
    int ControlStep2Value = 0;
    int ControlStep3Lv = 28;
    int ControlStep3Value = 0;
    int cdt123Level = 0;
    int cdt45Level = 0;
    int cdt6Level = 0;
};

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
    // Base interval in seconds between interstitials (intAdTimeDt).
    virtual int intAdTimeDt() const { return 0; }
    virtual AdConfig adConfig() const { return {}; }
};

}  // namespace zentrapix
