#pragma once

#include <initializer_list>
#include <string_view>

namespace zentrapix::ThirdInnerSdk {

// Logs, by key name only, each build setting of a channel that is not set: the channel still runs
// (its records are what matter on a desktop), but an operator sees the build is missing an id.
void WarnIfUnset(std::string_view channel, std::initializer_list<std::string_view> keys);

}  // namespace zentrapix::ThirdInnerSdk
