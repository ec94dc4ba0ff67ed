#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// Reads and writes the component of a vector along an axis.
inline float Along(Vec2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
inline void SetAlong(Vec2& v, Axis axis, float value) {
    (axis == Axis::Horizontal ? v.x : v.y) = value;
}

// What a node asks of the layout that places it, along one axis. Flexible is a share of the space
// left once everyone has their preferred size (0: none).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// A cheap fingerprint of everything a layout reads, so that it reruns only when one changed.
class LayoutStamp {
  public:
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { AddBytes(&value, sizeof value); }
    void Add(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    uint64_t Value() const { return m_Hash; }

  private:
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            m_Hash = (m_Hash ^ bytes[i]) * 1099511628211ull;  // FNV-1a
    }
    uint64_t m_Hash = 1469598103934665603ull;
};

// One layout pass over the tree of layout groups and size fitters that starts at a node: every
// controlled width first (bottom-up sizes, then top-down placing), then every height, since a
// wrapped text's height depends on the width it was given.
class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(Node& root);
    // A fingerprint of the settings, children, sizes and contents the layout under root reads.
    static uint64_t InputStamp(const Node& root);

    // What a node asks of its layout along an axis: its layout group's totals, or its graphics'
    // preferred sizes, overridden by a LayoutElement. Cached for the pass.
    LayoutSizes Sizes(const Node& node, Axis axis);

  private:
    LayoutRebuilder() = default;
    void SetLayout(Node& node, Axis axis);
    static void StampNode(const Node& node, LayoutStamp& stamp);

    std::unordered_map<const Node*, LayoutSizes> m_Sizes[2];
};

}  // namespace engine
