#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// HTTP header names are case-insensitive, so "content-type" finds "Content-Type".
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
                const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
                return lower(x) < lower(y);
            });
    }
};
using WebHeaders = std::map<std::string, std::string, HeaderNameLess>;

// One HTTP(S) exchange. Created by WebClient (or by hand and given to WebClient::Send);
// `co_await` it from a routine or poll IsDone(). A finished request may be sent again to retry it.
class WebRequest {
  public:
    std::string method = "GET";  // any HTTP method token: GET, POST, PUT, DELETE, HEAD, ...
    std::string url;             // http:// or https:// only
    WebHeaders headers;
    std::string body;
    double timeoutSeconds = 15;  // whole exchange; zero, negative or not finite: no limit

    // --- results, valid once IsDone() -----------------------------------------------------------
    bool IsDone() const { return m_Done; }
    // True for a completed exchange with a 2xx status.
    bool Succeeded() const { return m_Done && m_Error.empty() && m_Status >= 200 && m_Status < 300; }
    long Status() const { return m_Status; }  // 0 when no answer arrived
    // Empty on success; else what went wrong: "HTTP 404" for a non-2xx answer, curl's text for a
    // transport failure ("Operation timed out after 200 milliseconds ...", "SSL certificate problem:
    // ..."), "Cancelled" when the client went away first, or why the request was refused unsent.
    const std::string& Error() const { return m_Error; }
    // The body that arrived (also for an error status, whose body often says why).
    const std::string& ResponseText() const { return m_Response; }
    // Headers of the final answer (after redirects); repeated headers are joined with ", ".
    const WebHeaders& ResponseHeaders() const { return m_ResponseHeaders; }

  private:
    friend class WebClient;
    bool m_Done = false;
    bool m_InFlight = false;
    long m_Status = 0;
    std::string m_Error;
    std::string m_Response;
    WebHeaders m_ResponseHeaders;
};

}  // namespace engine
