/*
 * Turns shapes into per-pixel coverage and derives grown, blurred and shifted copies of it. Of and
 * Soft both go through Rasterise, which hands the edge distance of scanned pixels to a falloff
 * function and stores the result with Set. The shared bookkeeping is m_Region: Dilated, Blurred
 * and Shifted return early when it is empty and otherwise work from it, so a value stored outside
 * it would be missed. They return a new picture of the same size and leave their source unchanged.
 */
#include "tools/zentrapix-assets/Coverage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/zentrapix-assets/ShapeScan.h"

namespace zentrapix {

namespace {

using Region = Coverage::Region;

// An empty region has to be skipped: joining the default {0, 0, 0, 0} with a first pixel at (50,
// 60) would otherwise stretch the region back to the corner.
Region Joined(const Region& a, const Region& b) {
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Region Grown(const Region& r, int by) {
    return r.Empty() ? r : Region{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// `reach` must be no smaller than the distance at which `coverage` falls to zero, or the soft edge
// is cut off. The scanned rectangle is clamped to the picture because Set does not check its
// coordinates.
template <class CoverageOfDistance>
Coverage Rasterise(const Shape& shape, int width, int height, float reach, CoverageOfDistance coverage) {
    Coverage out(width, height);
    const PixelBounds b = shape.Bounds().Grown(reach);
    ScanShape(
        shape, std::max(0, static_cast<int>(std::floor(b.left)) - 1),
        std::max(0, static_cast<int>(std::floor(b.top)) - 1),
        std::min(width, static_cast<int>(std::ceil(b.right)) + 1),
        std::min(height, static_cast<int>(std::ceil(b.bottom)) + 1), reach,
        [&](int x, int y, float distance) {
            // Zero values are not stored, since Set would grow the region for them too.
            if (const float value = coverage(distance); value > 0)
                out.Set(x, y, value);
        },
        [&](int x, int y) { out.Set(x, y, 1); });
    return out;
}

// One pass of a running-sum box blur along the rows (horizontal) or the columns of a region.
void BoxBlur(const std::vector<float>& in, std::vector<float>& out, int width, const Region& r, int radius,
             bool horizontal) {
    const int lineFrom = horizontal ? r.top : r.left, lineTo = horizontal ? r.bottom : r.right;
    const int from = horizontal ? r.left : r.top, to = horizontal ? r.right : r.bottom;
    const auto at = [&](int line, int i) -> size_t {
        return horizontal ? static_cast<size_t>(line) * width + i : static_cast<size_t>(i) * width + line;
    };
    const float scale = 1.f / static_cast<float>(2 * radius + 1);
    for (int line = lineFrom; line < lineTo; ++line) {
        float sum = 0;
        for (int i = from - radius; i <= from + radius; ++i)
            sum += (i >= from && i < to) ? in[at(line, i)] : 0.f;
        for (int i = from; i < to; ++i) {
            out[at(line, i)] = sum * scale;
            // The window slides instead of being summed again: with radius 1, after pixel 5 (sum
            // of 4 to 6) pixel 4 leaves and 7 enters. Pixels outside the region count as zero.
            const int leaving = i - radius, entering = i + radius + 1;
            if (leaving >= from)
                sum -= in[at(line, leaving)];
            if (entering < to)
                sum += in[at(line, entering)];
        }
    }
}

}  // namespace

// The vector is sized before the body runs, so negative sizes are raised to 0 there; cast to
// size_t they would ask for a huge allocation before the exception is reached.
Coverage::Coverage(int width, int height)
    : m_Width(width),
      m_Height(height),
      m_Values(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0)) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a picture needs a positive size");
}

Coverage::Region Coverage::Clamped(Region r) const {
    r = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, m_Width), std::min(r.bottom, m_Height)};
    return r.Empty() ? Region{} : r;
}

void Coverage::Set(int x, int y, float value) {
    m_Values[Index(x, y)] = value;
    m_Region = Joined(m_Region, {x, y, x + 1, y + 1});
}

Coverage Coverage::Of(const Shape& shape, int width, int height) {
    return Rasterise(shape, width, height, 1, [](float d) { return std::clamp(0.5f - d, 0.f, 1.f); });
}

// With softness 4, a pixel 4 inside the edge gets 1, one on the edge 0.5 and one 2 outside about
// 0.16. The minimum of 0.5 also keeps the division away from zero.
Coverage Coverage::Soft(const Shape& shape, int width, int height, float softness) {
    const float s = std::max(softness, 0.5f);
    return Rasterise(shape, width, height, s, [s](float d) {
        const float t = std::clamp((s - d) / (2 * s), 0.f, 1.f);
        return t * t * (3 - 2 * t);  // smoothstep
    });
}

float Coverage::Sample(int x, int y) const {
    return (x < 0 || y < 0 || x >= m_Width || y >= m_Height) ? 0.f : At(x, y);
}

Coverage Coverage::Dilated(float radius) const {
    Coverage out(m_Width, m_Height);
    if (m_Region.Empty())
        return out;
    // Weights reach zero at radius + 0.5, so radius 3 needs offsets up to 4; there an offset of
    // (3, 0) weighs 0.5 and (2, 0) weighs 1.
    const int reach = static_cast<int>(std::ceil(radius + 0.5f));
    // The disc as offsets with the share of each offset pixel inside it, so the grown rim stays smooth.
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> disc;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const float weight =
                std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
            if (weight > 0)
                disc.push_back({dx, dy, weight});
        }
    // Heaviest taps first, so a pixel deep inside stops at the first full one.
    std::stable_sort(disc.begin(), disc.end(),
                     [](const Tap& a, const Tap& b) { return a.weight > b.weight; });
    const Region r = Clamped(Grown(m_Region, reach));
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            float best = 0;
            for (const Tap& tap : disc) {
                // Coverage is at most 1, so no later, lighter tap can beat `best`. This relies on
                // the sorting above.
                if (tap.weight <= best)
                    break;
                best = std::max(best, Sample(x + tap.dx, y + tap.dy) * tap.weight);
            }
            if (best > 0)
                out.Set(x, y, best);
        }
    return out;
}

Coverage Coverage::Blurred(float radius) const {
    // Three box passes of radius r come close to a Gaussian with a standard deviation of about r.
    const int box = std::max(1, static_cast<int>(std::lround(radius)));
    Coverage out = *this;
    if (m_Region.Empty())
        return out;
    // Each pass spreads the picture by `box` pixels and BoxBlur stays inside the region, so it is
    // grown for all three passes beforehand: 12 pixels for a box of 4.
    out.m_Region = Clamped(Grown(m_Region, 3 * box));
    std::vector<float> scratch(m_Values.size());
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlur(out.m_Values, scratch, m_Width, out.m_Region, box, true);
        BoxBlur(scratch, out.m_Values, m_Width, out.m_Region, box, false);
    }
    return out;
}

Coverage Coverage::Shifted(int dx, int dy) const {
    Coverage out(m_Width, m_Height);
    if (m_Region.Empty())
        return out;
    const Region r =
        Clamped({m_Region.left + dx, m_Region.top + dy, m_Region.right + dx, m_Region.bottom + dy});
    // Every target pixel maps back into the source region, so At needs no bounds check. Values are
    // written directly and the region is set once afterwards.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            out.m_Values[out.Index(x, y)] = At(x - dx, y - dy);
    out.m_Region = r;
    return out;
}

}  // namespace zentrapix
