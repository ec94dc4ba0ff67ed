/*
 * Serves each setting from a public field, so code holding the object can change a value and the
 * next read returns it.
 */
#pragma once

#include "app/services/INumberConfig.h"

namespace zentrapix::standins {

// Stands in for the remote configuration with its built-in defaults (never fetched).
class NumberConfig final : public INumberConfig {
  public:
    bool isInited() const override { return inited; }
    float APP_RESUME_TIME_AD() const override { return resumeTimeAd; }
    bool ActiveNotice() const override { return activeNotice; }
    double RedPackMinValue() const override { return redPackMinValue; }
    double RedPackMaxValue() const override { return redPackMaxValue; }
    int intAdTimeDt() const override { return adTimeDt; }
    AdConfig adConfig() const override { return ad; }

    // Stays false until set from outside, though the other getters return their values regardless.
    bool inited = false;
    float resumeTimeAd = 5;
    bool activeNotice = true;
    double redPackMinValue = 100;
    double redPackMaxValue = 150;
    int adTimeDt = 0;
    // Its steps start at 20, 25 and 28 yuan, each with an interval of 0 seconds.
    AdConfig ad;
};

}  // namespace zentrapix::standins
