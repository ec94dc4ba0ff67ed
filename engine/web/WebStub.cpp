// Placeholder so the engine links until the libcurl client lands.
#include "engine/web/WebClient.h"

namespace engine {
struct WebClient::Impl {};
WebClient::WebClient() = default;
WebClient::~WebClient() = default;
void WebClient::Poll() {}
}  // namespace engine
