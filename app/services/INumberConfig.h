#pragma once

namespace zentrapix {

// The remote configuration's values that the app shell reads (NumberConfig).
class INumberConfig {
  public:
    virtual ~INumberConfig() = default;
    // The remote configuration counts as loaded.
    virtual bool isInited() const = 0;
    // Seconds in the background after which coming back shows an interstitial.
    virtual float APP_RESUME_TIME_AD() const = 0;
};

}  // namespace zentrapix
