/*
 * Removes repeated names from an event's parameters and passes the event to the hub, if there is
 * one.
 */
#include "analytics/AnalyticsTool.h"

#include <algorithm>

#include "app/AppServices.h"

namespace zentrapix {

namespace {
// For example a=1, b=2, a=3 becomes a=3, b=2. A name is moved out only after the search has
// compared it.
AnalyticsParams KeepLastValueOfEachName(AnalyticsParams params) {
    AnalyticsParams unique;
    unique.reserve(params.size());
    for (auto& [name, value] : params) {
        const auto kept = std::find_if(unique.begin(), unique.end(),
                                       [&](const auto& param) { return param.first == name; });
        if (kept != unique.end())
            kept->second = std::move(value);
        else
            unique.emplace_back(std::move(name), std::move(value));
    }
    return unique;
}
}  // namespace

AnalyticsTool::AnalyticsTool()
    : AnalyticsTool([]() -> IThirdSDK* { return AppServices::Instance().thirdSDK.get(); }) {}

void AnalyticsTool::EventBuild(const std::string& eventType, AnalyticsParams eventParams) {
    // An empty locator is treated like a null hub, since calling it would throw.
    if (IThirdSDK* hub = m_Hub ? m_Hub() : nullptr)
        hub->SendAnalyticsEvent(eventType, KeepLastValueOfEachName(std::move(eventParams)));
}

}  // namespace zentrapix
