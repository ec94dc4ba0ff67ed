/*
 * Maps animated properties to their text names and channels, in both directions. One table holds
 * the name and channel letters of a property; the lookups index it by enum value, while
 * ParsePropertyChannels searches it by name.
 */
#include "engine/anim/AnimatedProperty.h"

#include <array>

namespace engine {

namespace {
struct PropertyInfo {
    AnimatedProperty property;
    std::string_view name;
    std::string_view channelNames;  // one letter per channel; empty for a single value
};

// Rows must stand in the order of the enum, since Info uses the enum value as the index.
constexpr std::array<PropertyInfo, 8> kProperties = {{
    {AnimatedProperty::AnchoredPosition, "anchoredPosition", "xy"},
    {AnimatedProperty::LocalPosition, "localPosition", "xyz"},
    {AnimatedProperty::LocalScale, "localScale", "xyz"},
    {AnimatedProperty::Rotation, "rotation", ""},
    {AnimatedProperty::Alpha, "alpha", ""},
    {AnimatedProperty::Color, "color", "rgba"},
    {AnimatedProperty::Active, "active", ""},
    {AnimatedProperty::FillAmount, "fillAmount", ""},
}};

const PropertyInfo& Info(AnimatedProperty property) {
    return kProperties[static_cast<size_t>(property)];
}
}  // namespace

int ChannelCount(AnimatedProperty property) {
    const auto letters = Info(property).channelNames.size();
    return letters == 0 ? 1 : static_cast<int>(letters);
}

std::string_view PropertyName(AnimatedProperty property) {
    return Info(property).name;
}

std::string PropertyChannels::Name() const {
    std::string name(PropertyName(property));
    const std::string_view letters = Info(property).channelNames;
    // Only a single channel gets a letter: first 1 of "localScale" gives "localScale.y". A
    // narrowed range such as x and y gives the bare name.
    if (count == 1 && !letters.empty())
        name.append(".").push_back(letters[static_cast<size_t>(first)]);
    return name;
}

std::optional<PropertyChannels> ParsePropertyChannels(std::string_view name) {
    const size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    for (const PropertyInfo& info : kProperties) {
        if (info.name != base)
            continue;
        if (dot == std::string_view::npos)
            return PropertyChannels{info.property, 0, ChannelCount(info.property)};
        const std::string_view channel = name.substr(dot + 1);
        const size_t index = info.channelNames.find(channel);
        // The size test is needed because find also accepts "" and "xy", both at index 0. A
        // property without letters, as in "alpha.x", finds nothing and is refused.
        if (channel.size() != 1 || index == std::string_view::npos)
            return std::nullopt;
        return PropertyChannels{info.property, static_cast<int>(index), 1};
    }
    return std::nullopt;
}

}  // namespace engine
