/*
 * Cuts the target rectangle and the source picture along the same insets and appends a textured
 * quad for each grid cell that has an area. The insets are scaled to local units for the target
 * but stay in texels for the source, so corners shrunk on screen still show their whole part of
 * the picture.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {

void AppendNineSlice(const Rect& rect, const Rect& source, const SpriteBorder& border, float unitsPerTexel,
                     bool fillCenter, std::vector<TexturedQuad>& out) {
    float left = border.left * unitsPerTexel, right = border.right * unitsPerTexel;
    float bottom = border.bottom * unitsPerTexel, top = border.top * unitsPerTexel;
    const float w = std::max(0.f, rect.width), h = std::max(0.f, rect.height);
    // Insets of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5, which leaves the
    // middle column no width.
    if (left + right > w && left + right > 0) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0) {
        const float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float x[4] = {rect.x, rect.x + left, rect.x + w - right, rect.x + w};
    const float y[4] = {rect.y, rect.y + bottom, rect.y + h - top, rect.y + h};
    const float s[4] = {source.x, source.x + border.left, source.x + source.width - border.right,
                        source.x + source.width};
    // Texel rows run downward: local bottom is the source's last row.
    const float t[4] = {source.y + source.height, source.y + source.height - border.bottom,
                        source.y + border.top, source.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter)
                continue;
            // Cells without area are dropped, such as the left column when its inset is 0. The t
            // values fall as j rises, so their test runs the other way.
            if (x[i + 1] <= x[i] || y[j + 1] <= y[j] || s[i + 1] <= s[i] || t[j] <= t[j + 1])
                continue;
            out.push_back({{x[i], y[j], x[i + 1] - x[i], y[j + 1] - y[j]},
                           {s[i], t[j + 1], s[i + 1] - s[i], t[j] - t[j + 1]}});
        }
}

}  // namespace engine
