#pragma once

#include <array>
#include <string_view>

namespace engine {

// The named sorting layers of canvases, in drawing order: a later layer draws above an earlier one
// whatever the sorting orders. The id of a layer is its position in this list.
namespace SortingLayer {
inline constexpr std::array<std::string_view, 2> kNames = {"Default", "ForwardUI"};
inline constexpr int Default = 0;
inline constexpr int ForwardUI = 1;

// -1 for a name that is not a sorting layer.
constexpr int IdFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<int>(i);
    return -1;
}
constexpr std::string_view NameFromId(int id) {
    return id >= 0 && id < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(id)]
                                                           : std::string_view{};
}
}  // namespace SortingLayer

}  // namespace engine
