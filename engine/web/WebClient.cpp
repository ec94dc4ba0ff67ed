/*
 * Runs HTTP requests in the background of the caller's loop, using libcurl's multi interface. Send
 * clears and checks a request, builds a Transfer around a curl handle and files it under that
 * handle. Poll lets curl work and passes finished transfers to Complete, which takes over status
 * and headers and ends in Finish, the one place that marks a request as done. Nothing moves unless
 * Poll or WaitAll is called. The request object is shared with the caller, while the Transfer
 * belongs to the client. There is no locking, so calls on one client must not overlap.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/Log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// libcurl wants one global init before any handle exists, and a matching cleanup at the very end.
void EnsureCurlGlobal() {
    struct CurlGlobal {
        CurlGlobal() {
            if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                throw std::runtime_error("libcurl failed to initialise");
        }
        ~CurlGlobal() { curl_global_cleanup(); }
    };
    // The first call runs the constructor and later calls do nothing; the destructor runs at
    // program exit. If the constructor throws, the static counts as not initialised, so the
    // cleanup is not run and the next call tries again.
    static const CurlGlobal global;
}

// These deleters let unique_ptr release curl objects through curl's own functions, so every early
// return in Send frees what it has built so far.
struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SlistCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using EasyPtr = std::unique_ptr<CURL, EasyCleanup>;
using SlistPtr = std::unique_ptr<curl_slist, SlistCleanup>;
using MultiPtr = std::unique_ptr<CURLM, MultiCleanup>;
using UrlPtr = std::unique_ptr<CURLU, UrlCleanup>;

// RFC 9110 token: what a method or a header name may be made of. Anything else could smuggle a
// second request line or header into the exchange.
bool IsToken(std::string_view text) {
    constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    // Letters and digits are compared by range, so the result does not depend on the locale. An
    // empty text is refused. "PATCH" passes, "GET /" does not, because neither the space nor the
    // slash is allowed.
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               extra.find(c) != extra.npos;
    });
}

bool IsHeaderValue(std::string_view text) {
    // The explicit length 3 is needed: built from the bare literal, the view would end at the null
    // character and only line breaks would be found. A null matters too, since the header line is
    // later given to curl as a C string.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

// Copies the part out of the string curl allocated and frees that string. A part the URL does not
// have comes back empty; with no flags set, this includes a port that is not written out.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text)
        return {};
    std::string result(text);
    curl_free(text);
    return result;
}

// What a request's URL says once parsed, and the form of it that may be logged: no credentials,
// no query (session tokens travel there), no fragment.
struct ParsedUrl {
    std::string scheme;
    std::string loggable;
    std::string error;
};

// An empty error field means the URL can be used. The other fields may be filled even when there
// is an error, so callers have to look at the error first.
ParsedUrl ParseUrl(const std::string& text) {
    ParsedUrl parsed;
    UrlPtr url(curl_url());
    if (!url) {
        parsed.error = "out of memory";
        return parsed;
    }
    // With no flags curl does not guess a scheme, so a bare host name is refused as invalid.
    if (const CURLUcode rc = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0); rc != CURLUE_OK) {
        parsed.error = std::string("invalid URL: ") + curl_url_strerror(rc);
        return parsed;
    }
    parsed.scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    const std::string port = UrlPart(url.get(), CURLUPART_PORT);
    // A URL with a user name, port 8443, path /a and a query is logged as scheme, host, ":8443"
    // and "/a". Without a written port the colon is dropped as well.
    parsed.loggable = parsed.scheme + "://" + UrlPart(url.get(), CURLUPART_HOST) +
                      (port.empty() ? "" : ":" + port) + UrlPart(url.get(), CURLUPART_PATH);
    if (parsed.scheme != "http" && parsed.scheme != "https")
        parsed.error = "unsupported URL scheme \"" + parsed.scheme + "\" (http or https only)";
    return parsed;
}

// Why a request cannot go out as it is; empty when it can.
std::string CheckRequest(const WebRequest& request) {
    if (!IsToken(request.method))
        return "invalid HTTP method";
    for (const auto& [name, value] : request.headers) {
        // The name is tested before the value because the next message quotes it. By then it is
        // known to be a token and cannot break the log line; the value itself is not quoted.
        if (!IsToken(name))
            return "invalid header name";
        if (!IsHeaderValue(value))
            return "invalid value for header " + name;
    }
    return {};
}

// Curl calls this once for each piece of the body, which is not null-terminated. Returning any
// count other than the one received aborts the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    try {
        static_cast<std::string*>(user)->append(data, size * count);
        return size * count;
    } catch (...) {
        return 0;  // makes curl end the transfer with a write error instead of unwinding through C
    }
}

WebHeaders ReadResponseHeaders(CURL* easy) {
    WebHeaders headers;
    curl_header* previous = nullptr;
    // Request index -1: the last answer, the one after any redirects.
    while (curl_header* header = curl_easy_nextheader(easy, CURLH_HEADER, -1, previous)) {
        // A header that occurs more than once is joined into one entry: two lines with the values
        // "a" and "b" become "a, b". The text is copied, since curl's header structs do not
        // outlive the handle.
        auto [it, inserted] = headers.try_emplace(header->name, header->value);
        if (!inserted)
            it->second.append(", ").append(header->value);
        previous = header;
    }
    return headers;
}

long TimeoutMilliseconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;  // curl: no limit
    // Rounds up, because a small positive limit cut down to 0 would mean no limit at all: 0.0004
    // seconds is 0.4 ms and becomes 1 ms. The next line caps the value, since converting a double
    // too large for long is undefined.
    const double ms = std::ceil(seconds * 1000.0);
    return ms >= static_cast<double>(LONG_MAX) ? LONG_MAX : static_cast<long>(ms);
}

// One transfer in flight. Heap-held so the buffers curl points into never move.
struct Transfer {
    // Shared ownership keeps the request alive until the transfer ends, even if the caller drops
    // its own pointer.
    std::shared_ptr<WebRequest> request;
    EasyPtr easy;
    SlistPtr headerList;
    std::string body;  // a copy: the caller may change the request while it runs
    std::string response;
    std::string loggableUrl;
    // Zero-filled, so that an empty first character tells Complete that curl wrote no message.
    std::array<char, CURL_ERROR_SIZE> errorText{};
    Clock::time_point started = Clock::now();
};

}  // namespace

struct WebClient::Impl {
    MultiPtr multi;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;

    // Each handle leaves the multi handle before it is freed, as curl requires. The multi handle
    // itself is a member and goes after this body has run. Callers still holding a request see it
    // done, with the error "Cancelled".
    ~Impl() {
        for (auto& [easy, transfer] : transfers) {
            curl_multi_remove_handle(multi.get(), easy);
            Finish(*transfer, "Cancelled");
        }
        transfers.clear();
    }

    // The common end for refused, completed and cancelled requests. An empty error means success.
    // The body received so far is handed over even on failure, and once the in-flight flag is
    // cleared the same request may be sent again.
    static void Finish(Transfer& transfer, std::string error) {
        WebRequest& request = *transfer.request;
        request.m_Response = std::move(transfer.response);
        request.m_Error = std::move(error);
        request.m_Done = true;
        request.m_InFlight = false;
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - transfer.started).count();
        // A refused method may hold line breaks; keep it out of the log.
        const std::string line = "web: " + (IsToken(request.method) ? request.method : "<bad method>") + " " +
                                 transfer.loggableUrl;
        if (request.m_Error.empty())
            Log::Info(line + " -> " + std::to_string(request.m_Status) + " (" + std::to_string(ms) + " ms)");
        else
            Log::Warning(line + " failed: " + request.m_Error);
    }

    // Must run while the easy handle is still alive, since the status and the headers are read
    // from it. The status stays 0 if no answer arrived.
    void Complete(Transfer& transfer, CURLcode result) {
        CURL* easy = transfer.easy.get();
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.request->m_Status = status;
        transfer.request->m_ResponseHeaders = ReadResponseHeaders(easy);
        std::string error;
        if (result != CURLE_OK) {
            // The error buffer says more than curl_easy_strerror ("... after 200 milliseconds").
            error = transfer.errorText[0] ? transfer.errorText.data() : curl_easy_strerror(result);
            while (!error.empty() && (error.back() == '\n' || error.back() == ' '))
                error.pop_back();
        } else if (status < 200 || status >= 300) {
            // The exchange itself worked but the answer lies outside 200 to 299. A 404 gives the
            // error "HTTP 404", and the body and headers of that answer remain readable.
            error = "HTTP " + std::to_string(status);
        }
        Finish(transfer, std::move(error));
    }
};

WebClient::WebClient() : m_Impl(std::make_unique<Impl>()) {
    EnsureCurlGlobal();
    // Has to follow the global setup above, as it creates the first curl handle.
    m_Impl->multi.reset(curl_multi_init());
    if (!m_Impl->multi)
        throw std::runtime_error("libcurl could not create a multi handle");
}

// Defined here because destroying the pointer to Impl needs the complete type.
WebClient::~WebClient() = default;

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url) {
    auto request = std::make_shared<WebRequest>();
    request->url = url;
    return Send(std::move(request));
}

std::shared_ptr<WebRequest> WebClient::Post(const std::string& url, std::string body,
                                            const std::string& contentType) {
    auto request = std::make_shared<WebRequest>();
    request->method = "POST";
    request->url = url;
    request->body = std::move(body);
    // With no content type no header is added, and curl then labels the body as a URL-encoded
    // form.
    if (!contentType.empty())
        request->headers["Content-Type"] = contentType;
    return Send(std::move(request));
}

// Only a null request throws std::invalid_argument. Invalid or failed requests are reported
// through the request itself, which may therefore already be done, with its error set, when this
// returns.
std::shared_ptr<WebRequest> WebClient::Send(std::shared_ptr<WebRequest> request) {
    if (!request)
        throw std::invalid_argument("WebClient::Send: no request");
    if (request->m_InFlight) {
        Log::Warning("web: " + request->method + " " + ParseUrl(request->url).loggable +
                     " sent again while in flight; ignored");
        return request;
    }
    // Wipes the results of an earlier run so that a request object can be reused.
    request->m_Done = false;
    request->m_Status = 0;
    request->m_Error.clear();
    request->m_Response.clear();
    request->m_ResponseHeaders.clear();

    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    const ParsedUrl url = ParseUrl(request->url);
    // A URL that failed the check is not logged at all, because its credentials and query may not
    // have been stripped.
    transfer->loggableUrl = url.error.empty() ? url.loggable : "<bad URL>";
    std::string refusal = url.error.empty() ? CheckRequest(*request) : url.error;
    if (refusal.empty()) {
        transfer->easy.reset(curl_easy_init());
        if (!transfer->easy)
            refusal = "libcurl could not create a transfer";
    }
    if (!refusal.empty()) {
        Impl::Finish(*transfer, std::move(refusal));
        return request;
    }

    CURL* easy = transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->response);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request->timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding this curl can decode
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Zentrapix");

    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A redirect may not switch scheme: https must not fall back to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.scheme.c_str());

    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_CaFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, m_CaFile.c_str());

    const std::string& method = request->method;
    // Copied before curl gets a pointer to it: unlike string options, POSTFIELDS is not copied by
    // curl and has to stay valid until the transfer ends.
    transfer->body = request->body;
    if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "GET" && transfer->body.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // POST, PUT and PATCH take this path even with an empty body, so that a length of 0 is
        // sent. The size is given explicitly because a body may contain null bytes.
        if (!transfer->body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer->body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        }
        // POSTFIELDS turns the request into a POST, so other methods put their own name back here.
        // A DELETE without a body skips the block above and only has its method word replaced.
        if (method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    // curl would otherwise hold larger bodies back for a second waiting for "100 Continue".
    std::vector<std::string> lines;
    // "Expect:" with nothing after it tells curl to leave the header out. A caller who sets Expect
    // keeps that value.
    if (!request->headers.contains("Expect"))
        lines.emplace_back("Expect:");
    for (const auto& [name, value] : request->headers)
        lines.push_back(value.empty() ? name + ";" : name + ": " + value);  // "Name;" sends an empty value
    for (const std::string& line : lines) {
        // On failure the old list is untouched and still owned by the transfer, so it is freed on
        // return. On success ownership passes to the returned head without freeing the list in
        // between.
        curl_slist* grown = curl_slist_append(transfer->headerList.get(), line.c_str());
        if (!grown) {
            Impl::Finish(*transfer, "out of memory");
            return request;
        }
        (void)transfer->headerList.release();  // the same list, now one longer
        transfer->headerList.reset(grown);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList.get());

    if (const CURLMcode rc = curl_multi_add_handle(m_Impl->multi.get(), easy); rc != CURLM_OK) {
        Impl::Finish(*transfer, curl_multi_strerror(rc));
        return request;
    }
    // Set only once curl has accepted the handle. Moving the pointer into the map leaves the
    // Transfer at its address, so the buffers given to curl stay valid.
    request->m_InFlight = true;
    m_Impl->transfers.emplace(easy, std::move(transfer));
    return request;
}

// Does one step without waiting for the network, so it can be called from a frame loop and has to
// be called repeatedly.
void WebClient::Poll() {
    if (m_Impl->transfers.empty())
        return;
    int running = 0;
    if (const CURLMcode rc = curl_multi_perform(m_Impl->multi.get(), &running); rc != CURLM_OK)
        Log::Error(std::string("web: ") + curl_multi_strerror(rc));

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_Impl->multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The message dies with its handle's removal; read it first.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        auto found = m_Impl->transfers.find(easy);
        if (found == m_Impl->transfers.end())
            continue;
        // Taken out of the map first, so the request no longer counts as in flight when it is
        // completed. The local pointer keeps the handle alive through Complete and frees it at the
        // end of this pass.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        m_Impl->transfers.erase(found);
        curl_multi_remove_handle(m_Impl->multi.get(), easy);
        m_Impl->Complete(*transfer, result);
    }
}

// Counts transfers not yet collected: one that has finished on the network is included until the
// next Poll.
size_t WebClient::InFlight() const {
    return m_Impl->transfers.size();
}

// Returns true once nothing is left and false when time runs out. Unfinished transfers are not
// cancelled and go on with later calls.
bool WebClient::WaitAll(double maxSeconds) {
    // Zero, negative and NaN limits become 0, which still allows one Poll. The cap of a million
    // seconds keeps the conversion to clock ticks from overflowing.
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(maxSeconds > 0 ? std::min(maxSeconds, 1e6) : 0.0));
    for (;;) {
        Poll();
        if (m_Impl->transfers.empty())
            return true;
        // Whole milliseconds only: with 0.6 ms to go this is 0 and the wait ends. With 250 left,
        // the poll below sleeps for 100 at most and the loop comes round again.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        // Sleeps until a socket is ready or curl's next timer is due, at most 100 ms at a time.
        curl_multi_poll(m_Impl->multi.get(), nullptr, 0, static_cast<int>(std::min<long long>(left, 100)),
                        nullptr);
    }
}

}  // namespace engine
