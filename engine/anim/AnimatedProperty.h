#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What an animation track drives on its node. Values travel as up to four float channels.
enum class AnimatedProperty {
    AnchoredPosition,  // x, y
    LocalPosition,     // x, y, z
    LocalScale,        // x, y, z
    Rotation,          // degrees about z
    Alpha,             // the node's CanvasGroup alpha, or its Graphic's alpha when it has no group
    Color,             // r, g, b, a of the node's Graphic
    Active,            // the node's own active flag; steps, never blends
    FillAmount,        // of the node's Image
};

int ChannelCount(AnimatedProperty property);
std::string_view PropertyName(AnimatedProperty property);

// The channels of a property one track animates: "anchoredPosition.y" is channel 1 alone,
// "localScale" channels 0..2.
struct PropertyChannels {
    AnimatedProperty property = AnimatedProperty::AnchoredPosition;
    int first = 0;
    int count = 1;

    uint8_t Mask() const { return static_cast<uint8_t>(((1u << count) - 1u) << first); }
    // "anchoredPosition.y"
    std::string Name() const;
    bool operator==(const PropertyChannels&) const = default;
};

// Reads "anchoredPosition", "anchoredPosition.x", "localScale.y", "color.a", "alpha", "active", ...
std::optional<PropertyChannels> ParsePropertyChannels(std::string_view name);

}  // namespace engine
