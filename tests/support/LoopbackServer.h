#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

// An HTTP or HTTPS server on 127.0.0.1 at a free port, served from a background thread for the
// length of one test. Add routes through -> before Start(); it stops when the object goes.
// Handlers run on the server's threads: share state with the test through atomics or a mutex.
class LoopbackServer {
  public:
    LoopbackServer() : m_Server(std::make_unique<httplib::Server>()), m_Scheme("http") { Configure(); }
    // HTTPS with a PEM certificate chain and its private key.
    LoopbackServer(const std::string& certFile, const std::string& keyFile)
        : m_Server(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())),
          m_Scheme("https") {
        if (!m_Server->is_valid())
            throw std::runtime_error("LoopbackServer: cannot load " + certFile + " / " + keyFile);
        Configure();
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server* operator->() { return m_Server.get(); }

    void Start() {
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        if (m_Port <= 0)
            throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
        // httplib listens with a backlog of 5: a burst of parallel connects beyond it waits a
        // second for the SYN to be resent. Listening again on Linux just raises the backlog.
        if (m_ListenSocket >= 0)
            ::listen(m_ListenSocket, SOMAXCONN);
        m_Thread = std::thread([this] {
            m_Server->listen_after_bind();
            m_Exited = true;
        });
        // httplib ignores stop() until its accept loop runs; the socket already listens, so
        // clients may connect meanwhile.
        while (!m_Server->is_running() && !m_Exited)
            std::this_thread::yield();
    }
    void Stop() {
        if (!m_Thread.joinable())
            return;
        m_Server->stop();
        m_Thread.join();
    }

    int Port() const { return m_Port; }
    // "http://127.0.0.1:<port><path>"; the path starts with '/'.
    std::string Url(std::string_view path = "/") const {
        return m_Scheme + "://127.0.0.1:" + std::to_string(m_Port) + std::string(path);
    }

  private:
    void Configure() {
        // httplib gives each open connection a worker thread, and clients keep idle connections
        // open: enough workers that a test's parallel requests never queue behind idle ones, and
        // a short keep-alive so Stop() is quick. (httplib owns the pool it is handed.)
        m_Server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        m_Server->set_keep_alive_timeout(1);
        m_Server->set_tcp_nodelay(true);  // answers go out at once, not after a delayed ACK
        m_Server->set_socket_options([this](socket_t socket) {
            httplib::default_socket_options(socket);
            m_ListenSocket = socket;
        });
    }

    static constexpr size_t kWorkers = 32;

    std::unique_ptr<httplib::Server> m_Server;
    std::string m_Scheme;
    int m_Port = 0;
    socket_t m_ListenSocket = -1;
    std::atomic<bool> m_Exited = false;
    std::thread m_Thread;
};

// A loopback port that was bound and closed again, so connecting to it is refused.
inline int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("ClosedLoopbackPort: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(fd);
    if (!bound)
        throw std::runtime_error("ClosedLoopbackPort: cannot bind 127.0.0.1");
    return ntohs(address.sin_port);
}

}  // namespace testing_support
