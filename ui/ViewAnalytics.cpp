#include "ui/ViewAnalytics.h"

namespace zentrapix {

ViewAnalytics::Sink& ViewAnalytics::CurrentSink() {
    static Sink sink;
    return sink;
}

void ViewAnalytics::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void ViewAnalytics::Send(const std::string& event, AnalyticsParams params) {
    // A copy: the sink may replace itself while it runs.
    if (Sink sink = CurrentSink())
        sink(event, std::move(params));
}

}  // namespace zentrapix
