#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

// One HTTP(S) exchange. Created by WebClient; `co_await` it from a routine or poll IsDone().
class WebRequest {
public:
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    double timeoutSeconds = 15;

    // --- results, valid once IsDone() -----------------------------------------------------------
    bool IsDone() const { return m_Done; }
    // True for a completed exchange with a 2xx status.
    bool Succeeded() const { return m_Done && m_Error.empty() && m_Status >= 200 && m_Status < 300; }
    long Status() const { return m_Status; }  // 0 when no answer arrived
    // Empty on success; else what went wrong ("HTTP/1.1 404 Not Found", "Timeout was reached", ...).
    const std::string& Error() const { return m_Error; }
    const std::string& ResponseText() const { return m_Response; }
    const std::map<std::string, std::string>& ResponseHeaders() const { return m_ResponseHeaders; }

private:
    friend class WebClient;
    bool m_Done = false;
    long m_Status = 0;
    std::string m_Error;
    std::string m_Response;
    std::map<std::string, std::string> m_ResponseHeaders;
};

}  // namespace engine
