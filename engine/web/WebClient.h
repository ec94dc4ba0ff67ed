#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/web/WebRequest.h"

namespace engine {

// Non-blocking HTTP(S) on the libcurl multi interface, polled once per frame on the main thread.
// TLS peers are always verified; a CA file can be set for a private server.
class WebClient {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url);
    std::shared_ptr<WebRequest> Post(const std::string& url, std::string body,
                                     const std::string& contentType = "application/json");
    // Starts a request built by hand (method, url, headers, body, time-out already set).
    std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request);

    void SetCaFile(std::string path) { m_CaFile = std::move(path); }
    // Frame loop: moves transfers forward and completes the finished ones.
    void Poll();
    size_t InFlight() const;
    // Blocks the calling thread until every transfer has ended (tools and tests only).
    void WaitAll(double maxSeconds);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    std::string m_CaFile;
};

}  // namespace engine
