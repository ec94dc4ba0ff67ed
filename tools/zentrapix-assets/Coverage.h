#pragma once

#include <vector>

#include "tools/zentrapix-assets/Shape.h"

namespace zentrapix {

// How much of each pixel of a picture something covers, 0 to 1: the stencil that paint goes through.
// Shapes, text and the soft blurs of shadows and glows all become coverage, so they combine the same way.
class Coverage {
  public:
    // Whole pixels [left, right) x [top, bottom); outside it the coverage is surely zero, which keeps
    // work on a large picture proportional to what is drawn on it.
    struct Region {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool Empty() const { return right <= left || bottom <= top; }
    };

    Coverage(int width, int height);

    // Anti-aliased: a pixel is covered by 0.5 - its centre's distance to the edge.
    static Coverage Of(const Shape& shape, int width, int height);
    // A feathered edge `softness` pixels wide on either side of the shape's edge (glows, soft shadows).
    static Coverage Soft(const Shape& shape, int width, int height, float softness);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    float At(int x, int y) const { return m_Values[Index(x, y)]; }
    // Writes one pixel; the region grows to hold it.
    void Set(int x, int y, float value);
    const Region& Touched() const { return m_Region; }
    // Zero outside the picture.
    float Sample(int x, int y) const;

    // Grown by `radius` pixels in every direction with a round, anti-aliased rim (text outlines).
    Coverage Dilated(float radius) const;
    // Softened like a Gaussian blur whose standard deviation is about `radius` pixels.
    Coverage Blurred(float radius) const;
    // Shifted by whole pixels; what moves in from outside is empty.
    Coverage Shifted(int dx, int dy) const;

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(m_Width) + x; }
    Region Clamped(Region r) const;

    int m_Width;
    int m_Height;
    std::vector<float> m_Values;
    Region m_Region;  // starts empty
};

}  // namespace zentrapix
