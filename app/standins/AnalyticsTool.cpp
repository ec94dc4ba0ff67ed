/*
 * Flattens each event and its parameters into one log line, then appends the event to a public
 * list that Named searches by exact name.
 */
#include "app/standins/AnalyticsTool.h"

#include "engine/app/Log.h"

namespace zentrapix::standins {

void AnalyticsTool::EventBuild(const std::string& eventType, AnalyticsParams eventParams) {
    std::string line = "Analytics event " + eventType;
    for (const auto& [name, value] : eventParams)
        line += " " + name + "=" + value;
    engine::Log::Info(line);
    // The parameters are moved only now, after the loop has read them for the log line.
    events.push_back({eventType, std::move(eventParams)});
}

// Returns copies, so a result stays valid while further events are recorded.
std::vector<AnalyticsTool::Event> AnalyticsTool::Named(const std::string& name) const {
    std::vector<Event> found;
    for (const Event& event : events)
        if (event.name == name)
            found.push_back(event);
    return found;
}

}  // namespace zentrapix::standins
