#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

// A copy of a drawn frame. Rows are stored top first (as in a PNG); At() takes layout coordinates
// (origin bottom left, y up) so that probes read the same way the UI is laid out.
class PixelBuffer {
  public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, std::vector<uint32_t> argb)
        : m_Width(width), m_Height(height), m_Argb(std::move(argb)) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Argb.empty(); }
    // Outside the frame: transparent black.
    Rgba At(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
            return {};
        const uint32_t p = m_Argb[static_cast<size_t>(m_Height - 1 - y) * m_Width + x];
        return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                static_cast<uint8_t>(p >> 24)};
    }
    const std::vector<uint32_t>& Argb() const { return m_Argb; }

  private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<uint32_t> m_Argb;
};

}  // namespace engine
