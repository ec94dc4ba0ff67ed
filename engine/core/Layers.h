#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Render layers. Views on "ForwardUI" are drawn by the UI camera; hidden views are moved to "OutUI".
namespace Layer {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int ForwardUI = 8;
inline constexpr int OutUI = 9;

constexpr int NameToLayer(std::string_view name) {
    if (name == "Default")
        return Default;
    if (name == "UI")
        return UI;
    if (name == "ForwardUI")
        return ForwardUI;
    if (name == "OutUI")
        return OutUI;
    return -1;
}
constexpr std::string_view LayerToName(int layer) {
    switch (layer) {
        case Default:
            return "Default";
        case UI:
            return "UI";
        case ForwardUI:
            return "ForwardUI";
        case OutUI:
            return "OutUI";
        default:
            return "";
    }
}
constexpr uint32_t Mask(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}
}  // namespace Layer

}  // namespace engine
