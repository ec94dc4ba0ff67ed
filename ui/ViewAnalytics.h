#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zentrapix {

// Parameters of an analytics event, in the order they were given.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// Where the view layer's analytics events ("Page_Show", "Page_Close", "Button_Click") go. The app
// points the sink at the analytics facade once that exists; until then events go nowhere. Tests set
// a sink to read them. Main thread only.
class ViewAnalytics {
  public:
    using Sink = std::function<void(const std::string& event, AnalyticsParams params)>;

    // An empty sink drops events.
    static void SetSink(Sink sink);
    static void Send(const std::string& event, AnalyticsParams params = {});

  private:
    static Sink& CurrentSink();
};

}  // namespace zentrapix
