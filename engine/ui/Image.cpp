/*
 * Turns a sprite, or a plain colour, into quads or triangles inside the node's rectangle. Draw
 * settles the colour, texture and target rectangle, then picks nine-slice quads, a cropped quad, a
 * whole quad or, for the radial fills, a triangle fan built by DrawRadial. Local y runs up while
 * texture rows run down, so code that maps one to the other has to flip. CoversOpaquely repeats
 * Draw's decisions without drawing, so a change to what Draw leaves unpainted must be reflected
 * there.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/NineSlice.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Where a ray from `from` (inside or on the rectangle) leaves it.
Vec2 RayExit(const Rect& r, Vec2 from, float degrees) {
    const float dx = std::cos(degrees * kPi / 180), dy = std::sin(degrees * kPi / 180);
    // The cosine of 90 degrees comes out close to zero rather than exactly zero; such a direction
    // counts as parallel to the side, so no division by a tiny number takes place.
    constexpr float kEps = 1e-6f;
    float t = INFINITY;
    if (dx > kEps)
        t = std::min(t, (r.x + r.width - from.x) / dx);
    if (dx < -kEps)
        t = std::min(t, (r.x - from.x) / dx);
    if (dy > kEps)
        t = std::min(t, (r.y + r.height - from.y) / dy);
    if (dy < -kEps)
        t = std::min(t, (r.y - from.y) / dy);
    if (!std::isfinite(t))
        t = 0;
    return {from.x + dx * t, from.y + dy * t};
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its argument: -450 gives -90, which becomes 270.
    degrees = std::fmod(degrees, 360.f);
    return degrees < 0 ? degrees + 360.f : degrees;
}
}  // namespace

void Image::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
    if (!m_Sprite)
        return;
    Node& node = GetNode();
    node.SetAnchorMax(node.AnchorMin());
    node.SetSizeDelta(m_Sprite->Size());
}

// A square sprite in a 200 by 100 rectangle with pivot 0.5 gets width 100 and moves right by 50.
// Sliced images keep the full rectangle.
Rect Image::DrawRect() const {
    Rect r = GetNode().LocalRect();
    if (!m_PreserveAspect || !m_Sprite || m_Type == Type::Sliced)
        return r;
    const Vec2 size = m_Sprite->Size();
    // Either aspect ratio would be meaningless or divide by zero here.
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    const float spriteAspect = size.x / size.y, rectAspect = r.width / r.height;
    // Shrink one side around the pivot so the sprite keeps its shape.
    const Vec2 pivot = GetNode().Pivot();
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::Draw(const DrawContext& context) {
    const Color color = DrawColor(context);
    if (color.a <= 0)
        return;
    // A null texture and an empty source stand for a plain coloured shape.
    Texture* texture = nullptr;
    Rect source{};
    if (m_Sprite && m_Sprite->GetTexture()) {
        texture = m_Sprite->GetTexture().get();
        if (Material() == GraphicMaterial::Grey)
            texture = &texture->Grey();
        source = m_Sprite->TextureRect();
    }
    const Rect rect = DrawRect();
    std::vector<TexturedQuad> quads;

    if (m_Type == Type::Sliced && m_Sprite && !m_Sprite->Border().IsZero()) {
        AppendNineSlice(rect, source, m_Sprite->Border(), 1.f / m_Sprite->PixelsPerUnit(), m_FillCenter,
                        quads);
    } else if (m_Type == Type::Filled && m_FillAmount < 1) {
        if (m_FillAmount <= 0)
            return;
        const float f = m_FillAmount;
        switch (m_FillMethod) {
            // Rectangle and source are cut by the same fraction, so the picture is cropped, not
            // squeezed. At 0.25 from the right, a width of 200 becomes 50 and x moves by 150.
            case FillMethod::Horizontal: {
                Rect local = rect, src = source;
                local.width *= f;
                src.width *= f;
                if (m_FillOrigin == Right) {
                    local.x += rect.width - local.width;
                    src.x += source.width - src.width;
                }
                quads.push_back({local, src});
                break;
            }
            case FillMethod::Vertical: {
                Rect local = rect, src = source;
                local.height *= f;
                src.height *= f;
                // The top part of the picture is its first rows, so only the rectangle moves;
                // filling from the bottom moves only the source.
                if (m_FillOrigin == Top)
                    local.y += rect.height - local.height;
                else
                    src.y += source.height - src.height;  // the bottom of the picture: its last rows
                quads.push_back({local, src});
                break;
            }
            default:
                DrawRadial(context, texture, rect, source, color);
                return;
        }
    } else {
        quads.push_back({rect, source});
    }
    // Repeats the test of the nine-slice branch above; the two must stay the same, or the stretch
    // mode will not suit the quads.
    const bool sliced = m_Type == Type::Sliced && m_Sprite && !m_Sprite->Border().IsZero();
    context.renderer.DrawQuads(texture, quads, context.toScreen, color,
                               sliced ? Renderer::Stretch::Uniform : Renderer::Stretch::Smooth);
}

bool Image::CoversOpaquely(const DrawContext& context, const Rect& screen) const {
    // A false answer only costs the renderer some drawing, while a wrong true would leave pixels
    // unpainted, so doubtful cases return false.
    if (DrawColor(context).a < 1 || (m_Type == Type::Filled && m_FillAmount < 1) ||
        (m_Type == Type::Sliced && !m_FillCenter))
        return false;
    if (m_Sprite && (!m_Sprite->GetTexture() || !m_Sprite->GetTexture()->IsOpaque(m_Sprite->TextureRect())))
        return false;
    const Affine2D& m = context.toScreen;
    // Under rotation or shear the rectangle's edges no longer line up with the screen's, and the
    // comparison below would not hold.
    if (m.b != 0 || m.c != 0)
        return false;
    const Rect r = DrawRect();
    // A negative scale swaps the edges, hence the minimum and maximum.
    const float x0 = std::min(m.a * r.x, m.a * (r.x + r.width)) + m.tx;
    const float x1 = std::max(m.a * r.x, m.a * (r.x + r.width)) + m.tx;
    const float y0 = std::min(m.d * r.y, m.d * (r.y + r.height)) + m.ty;
    const float y1 = std::max(m.d * r.y, m.d * (r.y + r.height)) + m.ty;
    // Half a pixel of slack: edges snap to whole pixels when drawn.
    return x0 <= screen.x + 0.5f && y0 <= screen.y + 0.5f && x1 >= screen.x + screen.width - 0.5f &&
           y1 >= screen.y + screen.height - 0.5f;
}

// Builds a fan from the pie's centre to points on the rectangle's outline: where the sweep begins,
// each corner it passes, and where it ends.
void Image::DrawRadial(const DrawContext& context, Texture* texture, const Rect& rect, const Rect& source,
                       Color color) {
    // The pie's centre, the total angle the fill sweeps, and where a clockwise fill starts.
    Vec2 center = rect.Center();
    float total = 360, clockwiseStart = 0;
    // SetFillOrigin accepts any integer, and this one indexes the tables below.
    const int origin = std::clamp(m_FillOrigin, 0, 3);
    if (m_FillMethod == FillMethod::Radial360) {
        constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        clockwiseStart = kStart[origin];
    } else if (m_FillMethod == FillMethod::Radial180) {
        total = 180;
        // For the bottom edge the side is -90, so a clockwise fill starts at -180, which points
        // left, and passes over the top to the right.
        constexpr float kSide[4] = {-90, 180, 90, 0};  // the edge the pie stands on
        const float side = kSide[origin];
        center = center + Vec2{std::cos(side * kPi / 180) * rect.width / 2,
                               std::sin(side * kPi / 180) * rect.height / 2};
        clockwiseStart = side - 90;
    } else {
        total = 90;
        const Vec2 corners[4] = {
            rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
        constexpr float kStart[4] = {90, 0, -90, 180};
        center = corners[origin];
        clockwiseStart = kStart[origin];
    }
    const float sweep = total * m_FillAmount;
    // A counter-clockwise fill begins at the other end of the same arc. For a quarter pie at the
    // bottom left, half filled, clockwise covers 45 to 90 degrees and counter-clockwise 0 to 45.
    const float start = m_FillClockwise ? clockwiseStart : clockwiseStart - total;
    const float end = start + (m_FillClockwise ? -sweep : sweep);
    // The fan runs counter-clockwise from `from` to `to`.
    const float from = m_FillClockwise ? end : start;

    std::vector<std::pair<float, Vec2>> boundary;  // angle past `from`, point
    boundary.emplace_back(0.f, RayExit(rect, center, from));
    const Vec2 corners[4] = {
        rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
    // Without the corners inside the sweep, the fan would cut straight across them.
    for (const Vec2& k : corners) {
        const Vec2 d = k - center;
        // A quarter pie is centred on a corner, which then has no direction from the centre.
        if (std::abs(d.x) < 1e-4f && std::abs(d.y) < 1e-4f)
            continue;
        const float past = Wrap360(std::atan2(d.y, d.x) * 180 / kPi - from);
        // Corners at either end of the sweep are left out, as the ray exits already supply those
        // points.
        if (past > 1e-3f && past < sweep - 1e-3f)
            boundary.emplace_back(past, k);
    }
    boundary.emplace_back(sweep, RayExit(rect, center, from + sweep));
    std::sort(boundary.begin(), boundary.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    auto toVertex = [&](Vec2 p) {
        const float u = rect.width > 0 ? (p.x - rect.x) / rect.width : 0;
        const float v = rect.height > 0 ? (p.y - rect.y) / rect.height : 0;
        return ScreenVertex{context.toScreen.Apply(p),
                            color,
                            {source.x + u * source.width, source.y + (1 - v) * source.height}};
    };
    std::vector<ScreenVertex> vertices{toVertex(center)};
    for (const auto& b : boundary)
        vertices.push_back(toVertex(b.second));
    std::vector<int> indices;
    // Vertex 0 is the centre. A half fill clockwise from the top has four outline points (top, two
    // right corners, bottom) and so three triangles.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    context.renderer.DrawTriangles(texture, vertices, indices);
}

}  // namespace engine
