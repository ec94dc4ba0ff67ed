#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/core/Component.h"
#include "engine/web/WebClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

namespace {

using engine::WebClient;
using engine::WebRequest;
using testing_support::LoopbackServer;

bool Contains(std::string text, std::string part) {
    const auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(text);
    lower(part);
    return text.find(part) != std::string::npos;
}

// Polls the way the frame loop does, never sleeping; the wall-clock bound only stops a hung test.
bool PollUntilDone(WebClient& client, const WebRequest& request, double maxSeconds = 20) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp)
        client.Poll();
    return request.IsDone();
}

// Answers with what it received: the body as the body, the rest in X-Echo-* headers.
void Echo(const httplib::Request& req, httplib::Response& res) {
    res.set_header("X-Echo-Method", req.method);
    res.set_header("X-Echo-Token", req.get_header_value("X-Token"));
    res.set_header("X-Echo-Content-Type", req.get_header_value("Content-Type"));
    res.set_header("X-Echo-Query", req.get_param_value("q"));
    res.set_header("X-Repeated", "a");
    res.set_header("X-Repeated", "b");
    res.set_content(req.body, "text/plain");
}

void AddEchoRoutes(LoopbackServer& server) {
    server->Get("/echo", Echo);
    server->Post("/echo", Echo);
    server->Put("/echo", Echo);
    server->Patch("/echo", Echo);
    server->Delete("/echo", Echo);
    server->Options("/echo", Echo);
}

class WebClientTest : public ::testing::Test {
  protected:
    WebClientTest() {
        AddEchoRoutes(server);
        server->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("nope", "text/plain");
        });
        server->Post(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
        });
        server->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_Mutex);
            m_ReleaseSignal.wait(lock, [this] { return m_Released; });
            res.set_content("late", "text/plain");
        });
        server->Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/echo?q=moved");
        });
        server->Get("/loop",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server.Start();
    }
    ~WebClientTest() override {
        // Blocked handlers must return before the server can stop.
        {
            std::lock_guard lock(m_Mutex);
            m_Released = true;
        }
        m_ReleaseSignal.notify_all();
    }

    LoopbackServer server;
    WebClient client;  // last: gone (connections closed) before the server stops

  private:
    std::mutex m_Mutex;
    std::condition_variable m_ReleaseSignal;
    bool m_Released = false;
};

TEST_F(WebClientTest, GetSendsHeadersAndQueryAndReadsTheWholeAnswer) {
    auto request = std::make_shared<WebRequest>();
    request->url = server.Url("/echo?q=hello%20world");
    request->headers["X-Token"] = "abc123";
    client.Send(request);
    EXPECT_FALSE(request->IsDone()) << "nothing completes before the client is polled";
    ASSERT_TRUE(client.WaitAll(20));

    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseText(), "");
    const auto& headers = request->ResponseHeaders();
    EXPECT_EQ(headers.at("x-echo-method"), "GET") << "header names match in any case";
    EXPECT_EQ(headers.at("X-Echo-Token"), "abc123");
    EXPECT_EQ(headers.at("X-Echo-Query"), "hello world");
    EXPECT_EQ(headers.at("X-Repeated"), "a, b");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(WebClientTest, EachMethodCarriesItsBody) {
    struct Case {
        std::string method;
        std::string body;
        std::string expectedBody;  // what comes back
    };
    const std::vector<Case> cases = {
        {"POST", R"({"coins":5})", R"({"coins":5})"},
        {"PUT", "replace", "replace"},
        {"PATCH", "", ""},
        {"DELETE", "", ""},
        {"OPTIONS", "", ""},
        {"HEAD", "", ""},  // no body in an answer to HEAD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        auto request = std::make_shared<WebRequest>();
        request->method = c.method;
        request->url = server.Url("/echo");
        request->body = c.body;
        client.Send(request);
        ASSERT_TRUE(client.WaitAll(20));
        EXPECT_TRUE(request->Succeeded()) << request->Error();
        EXPECT_EQ(request->ResponseHeaders().at("X-Echo-Method"), c.method);
        EXPECT_EQ(request->ResponseText(), c.expectedBody);
    }

    auto post = client.Post(server.Url("/echo"), "a=1", "application/x-www-form-urlencoded");
    auto json = client.Post(server.Url("/echo"), "{}");
    ASSERT_TRUE(client.WaitAll(20));
    EXPECT_EQ(post->ResponseHeaders().at("X-Echo-Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(json->ResponseHeaders().at("X-Echo-Content-Type"), "application/json");
    EXPECT_EQ(json->ResponseText(), "{}");
}

TEST_F(WebClientTest, ErrorStatusCompletesAsAFailureWithTheAnswerKept) {
    for (const int code : {400, 404, 500, 503}) {
        SCOPED_TRACE(code);
        auto request = client.Get(server.Url("/status/" + std::to_string(code)));
        ASSERT_TRUE(client.WaitAll(20));
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Status(), code);
        EXPECT_EQ(request->Error(), "HTTP " + std::to_string(code));
        EXPECT_EQ(request->ResponseText(), "nope") << "an error answer's body often says why";
    }
}

TEST_F(WebClientTest, TimeOutEndsAHungExchange) {
    auto request = std::make_shared<WebRequest>();
    request->url = server.Url("/slow");
    request->timeoutSeconds = 0.2;
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_TRUE(Contains(request->Error(), "timed out")) << request->Error();
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(WebClientTest, RefusedConnectionReportsCurlsReason) {
    const int port = testing_support::ClosedLoopbackPort();
    auto request = client.Get("http://127.0.0.1:" + std::to_string(port) + "/echo");
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_TRUE(Contains(request->Error(), "connect")) << request->Error();

    // The same request may be sent again; nothing of the failed attempt stays.
    request->url = server.Url("/echo?q=retry");
    client.Send(request);
    ASSERT_TRUE(client.WaitAll(20));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->ResponseHeaders().at("X-Echo-Query"), "retry");
}

TEST_F(WebClientTest, RedirectsAreFollowedWithinALimit) {
    auto moved = client.Get(server.Url("/moved"));
    auto loop = client.Get(server.Url("/loop"));
    ASSERT_TRUE(client.WaitAll(20));
    EXPECT_TRUE(moved->Succeeded()) << moved->Error();
    EXPECT_EQ(moved->ResponseHeaders().at("X-Echo-Query"), "moved") << "headers are the final answer's";

    EXPECT_FALSE(loop->Succeeded());
    EXPECT_EQ(loop->Status(), 302);
    EXPECT_TRUE(Contains(loop->Error(), "redirect")) << loop->Error();
}

TEST_F(WebClientTest, RequestsThatCannotGoOutAreRefusedUnsent) {
    struct Case {
        std::string name;
        std::function<void(WebRequest&)> spoil;
        std::string expectedError;
    };
    const std::string echo = server.Url("/echo");
    const std::vector<Case> cases = {
        {"request line smuggled in the method", [](WebRequest& r) { r.method = "GET /admin HTTP/1.1\r\nX:"; },
         "invalid HTTP method"},
        {"empty method", [](WebRequest& r) { r.method = ""; }, "invalid HTTP method"},
        {"header smuggled in a name", [](WebRequest& r) { r.headers["X-Token\r\nX-Admin"] = "1"; },
         "invalid header name"},
        {"header smuggled in a value", [](WebRequest& r) { r.headers["X-Token"] = "a\r\nX-Admin: 1"; },
         "invalid value for header X-Token"},
        {"ftp", [](WebRequest& r) { r.url = "ftp://127.0.0.1/file"; }, "unsupported URL scheme"},
        {"local file", [](WebRequest& r) { r.url = "file:///etc/passwd"; }, "unsupported URL scheme"},
        {"no scheme", [](WebRequest& r) { r.url = "127.0.0.1/echo"; }, "invalid URL"},
        {"empty URL", [](WebRequest& r) { r.url = ""; }, "invalid URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = std::make_shared<WebRequest>();
        request->url = echo;
        c.spoil(*request);
        client.Send(request);
        EXPECT_TRUE(request->IsDone()) << "refused at once";
        EXPECT_EQ(client.InFlight(), 0u);
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Status(), 0);
        EXPECT_TRUE(Contains(request->Error(), c.expectedError)) << request->Error();
    }
}

TEST_F(WebClientTest, ManyTransfersInFlightKeepTheirOwnAnswers) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 16; ++i)
        requests.push_back(client.Post(server.Url("/echo"), "body-" + std::to_string(i)));
    EXPECT_EQ(client.InFlight(), requests.size());
    ASSERT_TRUE(client.WaitAll(30));
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_TRUE(requests[i]->Succeeded()) << requests[i]->Error();
        EXPECT_EQ(requests[i]->ResponseText(), "body-" + std::to_string(i));
    }
}

TEST_F(WebClientTest, SecretsNeverReachTheLog) {
    std::vector<std::string> lines;
    engine::Log::SetObserver([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    const std::string port = std::to_string(server.Port());

    auto withToken = std::make_shared<WebRequest>();
    withToken->url = server.Url("/echo?session=SECRET-QUERY#SECRET-FRAGMENT");
    withToken->headers["X-Token"] = "SECRET-HEADER";
    client.Send(withToken);
    client.Post(server.Url("/status/403?token=SECRET-QUERY"), R"({"token":"SECRET-BODY"})");
    client.Get("http://player:SECRET-PASSWORD@127.0.0.1:" + port + "/echo");
    client.Get("http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) +
               "/x?t=SECRET-QUERY");
    auto refused = std::make_shared<WebRequest>();
    refused->url = server.Url("/echo?t=SECRET-QUERY");
    refused->headers["X-Token"] = "SECRET-HEADER\r\n";
    client.Send(refused);
    auto badMethod = std::make_shared<WebRequest>();
    badMethod->url = server.Url("/echo");
    badMethod->method = "GET\r\nSECRET-METHOD";
    client.Send(badMethod);
    const bool finished = client.WaitAll(20);
    engine::Log::SetObserver(nullptr);

    ASSERT_TRUE(finished);
    ASSERT_GE(lines.size(), 6u) << "each request ends with a line";
    for (const std::string& line : lines)
        EXPECT_FALSE(Contains(line, "SECRET")) << line;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return Contains(l, "GET http://127.0.0.1:" + port + "/echo");
    })) << "the URL without its query is what identifies a request";
}

TEST_F(WebClientTest, DestroyingTheClientCancelsWhatIsStillRunning) {
    auto running = std::make_unique<WebClient>();
    auto request = running->Get(server.Url("/slow"));
    for (int frame = 0; frame < 5; ++frame)
        running->Poll();
    running->Send(request);  // still in flight: not started twice
    EXPECT_EQ(running->InFlight(), 1u);

    running.reset();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "Cancelled");
}

// --- TLS ------------------------------------------------------------------------------------------

TEST(WebClientTlsTest, PeerAndHostAreVerified) {
    enum class Trust { TestCa, SystemBundle, OtherCa, MissingFile };
    struct Case {
        std::string name;
        std::vector<std::string> certifiedNames;
        Trust trust;
        bool succeeds;
    };
    const std::vector<Case> cases = {
        {"server signed by the CA file", {"127.0.0.1", "localhost"}, Trust::TestCa, true},
        {"private CA unknown to the system bundle", {"127.0.0.1", "localhost"}, Trust::SystemBundle, false},
        {"CA file of another CA", {"127.0.0.1", "localhost"}, Trust::OtherCa, false},
        {"certificate for another host", {"localhost"}, Trust::TestCa, false},
        {"CA file that does not exist", {"127.0.0.1"}, Trust::MissingFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir tmp;
        const auto certificates =
            testing_support::MakeTestCertificates(tmp.Path() / "server", c.certifiedNames);
        LoopbackServer tls(certificates.certFile, certificates.keyFile);
        AddEchoRoutes(tls);
        tls.Start();

        WebClient client;
        switch (c.trust) {
            case Trust::TestCa:
                client.SetCaFile(certificates.caFile);
                break;
            case Trust::SystemBundle:
                break;
            case Trust::OtherCa:
                client.SetCaFile(testing_support::MakeTestCertificates(tmp.Path() / "other").caFile);
                break;
            case Trust::MissingFile:
                client.SetCaFile(tmp.File("absent.pem"));
                break;
        }
        auto request = client.Post(tls.Url("/echo"), "over tls");
        ASSERT_TRUE(client.WaitAll(20));
        if (c.succeeds) {
            EXPECT_TRUE(request->Succeeded()) << request->Error();
            EXPECT_EQ(request->ResponseText(), "over tls");
        } else {
            EXPECT_FALSE(request->Succeeded());
            EXPECT_EQ(request->Status(), 0) << "no answer without a verified peer";
            EXPECT_TRUE(Contains(request->Error(), "certificate")) << request->Error();
        }
    }
}

TEST(WebClientTlsTest, RedirectsNeverSwitchScheme) {
    testing_support::TempDir tmp;
    const auto certificates = testing_support::MakeTestCertificates(tmp.Path());
    LoopbackServer plain;
    LoopbackServer tls(certificates.certFile, certificates.keyFile);
    std::atomic<int> landings = 0;
    const auto land = [&](const httplib::Request&, httplib::Response& res) {
        ++landings;
        res.set_content("landed", "text/plain");
    };
    plain->Get("/landing", land);
    tls->Get("/landing", land);
    plain->Get("/to-https", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(tls.Url("/landing"));
    });
    tls->Get("/to-http", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(plain.Url("/landing"));
    });
    plain.Start();
    tls.Start();

    WebClient client;
    client.SetCaFile(certificates.caFile);
    auto direct = client.Get(tls.Url("/landing"));  // the target itself is reachable
    ASSERT_TRUE(client.WaitAll(20));
    ASSERT_TRUE(direct->Succeeded()) << direct->Error();

    auto upgrade = client.Get(plain.Url("/to-https"));
    auto downgrade = client.Get(tls.Url("/to-http"));
    ASSERT_TRUE(client.WaitAll(20));
    for (const auto& request : {upgrade, downgrade}) {
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Status(), 302);
        EXPECT_FALSE(request->Error().empty());
    }
    EXPECT_EQ(landings, 1) << "only the direct request landed";
}

// --- from a routine in the running engine ---------------------------------------------------------

class FetchOnStart : public engine::Component {
  public:
    explicit FetchOnStart(std::string url) : m_Url(std::move(url)) {}

    std::shared_ptr<WebRequest> request;
    bool resumed = false;
    bool doneWhenResumed = false;

  protected:
    void Start() override { StartRoutine(Fetch()); }

  private:
    engine::Routine Fetch() {
        request = engine::Engine::Instance().Web().Post(m_Url, "from a routine");
        co_await request;
        resumed = true;
        doneWhenResumed = request->IsDone();
    }

    std::string m_Url;
};

// A base of its own so the server outlives the engine, whose client holds connections to it.
struct ServerOutlivingTheEngine {
    LoopbackServer server;
};

class WebRoutineTest : public ServerOutlivingTheEngine, public testing_support::EngineTest {
  protected:
    WebRoutineTest() {
        AddEchoRoutes(server);
        server.Start();
    }
};

TEST_F(WebRoutineTest, RoutineAwaitsARequestWhileFramesRun) {
    auto& fetch = ActiveScene().CreateNode("fetch").AddComponent<FetchOnStart>(server.Url("/echo"));
    Step();
    ASSERT_NE(fetch.request, nullptr);
    EXPECT_FALSE(fetch.resumed) << "the routine waits; the frame does not block";

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int frames = 1;
    while (!fetch.resumed && std::chrono::steady_clock::now() < giveUp) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(fetch.resumed) << "after " << frames << " frames";
    EXPECT_TRUE(fetch.doneWhenResumed);
    EXPECT_TRUE(fetch.request->Succeeded()) << fetch.request->Error();
    EXPECT_EQ(fetch.request->ResponseText(), "from a routine");
}

}  // namespace
