#pragma once

#include <memory>
#include <string>

#include "engine/web/WebRequest.h"

namespace engine {

// Non-blocking HTTP(S) on the libcurl multi interface, polled once per frame on the main thread.
// TLS peers and host names are always verified; a CA file can be set for a private server.
// Redirects are followed a few times, never to another scheme. Request bodies, headers and URL
// queries are never logged: they carry session tokens.
class WebClient {
  public:
    static constexpr long kMaxRedirects = 5;

    WebClient();
    // Transfers still running are cancelled: their requests end with Error() "Cancelled".
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url);
    // An empty content type leaves the Content-Type header to the caller.
    std::shared_ptr<WebRequest> Post(const std::string& url, std::string body,
                                     const std::string& contentType = "application/json");
    // Starts a request built by hand (method, url, headers, body, time-out already set). A request
    // that cannot be sent (bad URL, method or header) is done at once with the reason in Error().
    // Sending a request that is still in flight changes nothing.
    std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request);

    // A PEM bundle that verifies the servers of requests sent from now on, in place of the system
    // bundle (a private server with its own CA). Empty: the system bundle.
    void SetCaFile(std::string path) { m_CaFile = std::move(path); }
    const std::string& CaFile() const { return m_CaFile; }

    // Frame loop: moves transfers forward and completes the finished ones. Never blocks.
    void Poll();
    size_t InFlight() const;
    // Blocks the calling thread until every transfer has ended or maxSeconds passed (tools and
    // tests only). True when nothing is left in flight.
    bool WaitAll(double maxSeconds);

  private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    std::string m_CaFile;
};

}  // namespace engine
