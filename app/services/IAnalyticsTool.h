#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "analytics/AnalyticsDictionary.h"
#include "engine/app/Log.h"
#include "ui/ViewAnalytics.h"

namespace zentrapix {

// The one way to report an analytics event (AnalyticsTool.inst.EventBuild). Its three forms (no
// parameters, alternating names and values, a map) all end in the pairs form that implementations
// provide, so every implementation treats them alike.
class IAnalyticsTool {
  public:
    virtual ~IAnalyticsTool() = default;
    // Sends the event with its parameter pairs, in order.
    virtual void EventBuild(const std::string& eventType, AnalyticsParams eventParams = {}) = 0;

    // Names and values alternating, in any container of texts: {"name1", "value1", "name2", "value2"}.
    // An odd count is a sender's mistake: nothing is sent (and the log says so). A template, so that a
    // braced list of pairs still means the pairs form.
    template <std::ranges::input_range Texts>
    requires std::convertible_to<std::ranges::range_reference_t<const Texts&>, std::string_view>
    void EventBuild(const std::string& eventType, const Texts& eventParams) {
        AnalyticsParams pairs;
        std::optional<std::string> name;
        for (std::string_view text : eventParams) {
            if (name)
                pairs.emplace_back(std::move(*std::exchange(name, std::nullopt)), std::string(text));
            else
                name.emplace(text);
        }
        if (name) {
            engine::Log::Warning("Analytics event " + eventType + " not sent: " +
                                 std::to_string(pairs.size() * 2 + 1) + " names and values do not pair up");
            return;
        }
        EventBuild(eventType, std::move(pairs));
    }
    // Every value as its text.
    void EventBuild(const std::string& eventType, const AnalyticsDictionary& eventParameter) {
        EventBuild(eventType, eventParameter.ToParams());
    }

    // The reusable map, emptied: fill it and pass it to EventBuild straight away (main thread only).
    AnalyticsDictionary& GetTempDic() {
        tempDictionary.Clear();
        return tempDictionary;
    }

  private:
    AnalyticsDictionary tempDictionary;
};

}  // namespace zentrapix
