/*
 * Checks the shapes, coverage masks and paints that pictures are drawn with. The first test
 * recomputes the pixels of a set of shapes straight from Shape::Distance and compares them with
 * what Coverage and PictureCanvas produce, so a tile skipped by mistake shows up as a wrong pixel.
 * The other tests pin signed distances, gradient blending and the PNG format to values that can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/zentrapix-assets/Coverage.h"
#include "tools/zentrapix-assets/Paint.h"
#include "tools/zentrapix-assets/PictureCanvas.h"
#include "tools/zentrapix-assets/Shape.h"

namespace zentrapix {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int kSize = 160;

struct NamedShape {
    std::string name;
    Shape shape;
};

// Every primitive and combination the recipes use, with thin, eccentric and concave cases, since a
// distance that overstates anywhere would let the tile scan skip a piece of edge.
std::vector<NamedShape> Shapes() {
    const Shape box = Shape::RoundedRect(20, 30, 110, 80, 18);
    // The disc reaches down to y 130 and the box ends at y 110, so they overlap only in part and
    // the cut and intersection below have edges from both.
    const Shape disc = Shape::Circle({80, 80}, 50);
    return {
        {"rounded rect", box},
        {"sharp thin rect", Shape::RoundedRect(10, 70, 140, 1.4f, 0)},
        {"circle", disc},
        {"eccentric ellipse", Shape::Ellipse({80, 90}, {150, 24})},
        {"capsule", Shape::Capsule({20, 20}, {140, 130}, 6)},
        {"concave polygon", Shape::Polygon({{10, 10}, {150, 20}, {60, 70}, {140, 150}, {20, 120}})},
        {"star", Shape::Star({80, 80}, 70, 20, 7, 13)},
        {"arc", Shape::Arc({80, 80}, 50, 8, 200, 40)},
        {"heart", Shape::Heart({80, 80}, 120)},
        {"union", box | Shape::Circle({130, 40}, 25)},
        {"cut", disc - box.Grown(-10)},
        {"intersection", disc & box},
        {"outline", box.Outline(3)},
        {"shrunk", box.Grown(-12)},
        {"rotated", box.Rotated(33, {80, 80})},
        {"rotated ellipse", Shape::Ellipse({80, 80}, {70, 12}).Rotated(-20, {80, 80})},
    };
}

TEST(PictureShapeTest, TileScanCoversExactlyWhatEveryPixelWouldCover) {
    for (const auto& [name, shape] : Shapes()) {
        const Coverage sharp = Coverage::Of(shape, kSize, kSize);
        const Coverage soft = Coverage::Soft(shape, kSize, kSize, 6);
        PictureCanvas canvas(kSize, kSize);
        canvas.Fill(shape, Paint::Solid(Color::White()));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixels are sampled at their centre, hence the half: pixel 0 is measured at 0.5.
                const float d = shape.Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                // A hard edge is a ramp one pixel wide around distance 0: -0.5 gives full cover, 0
                // gives a half and 0.5 gives none.
                const float expected = std::clamp(0.5f - d, 0.f, 1.f);
                // The soft edge ramps over 12 pixels, from 6 inside to 6 outside, and is then
                // smoothed. At d = 3, t is 0.25 and the cover is 0.0625 * 2.5 = 0.156.
                const float t = std::clamp((6 - d) / 12, 0.f, 1.f);
                // The hard edge must match to the last bit, while the two checks after it allow
                // for rounding in the smoothing and the blending.
                ASSERT_EQ(sharp.At(x, y), expected) << name << " at " << x << ", " << y;
                ASSERT_NEAR(soft.At(x, y), t * t * (3 - 2 * t), 1e-6f) << name << " at " << x << ", " << y;
                ASSERT_NEAR(canvas.Pixel(x, y).a, expected, 1e-6f) << name << " at " << x << ", " << y;
            }
    }
}

TEST(PictureShapeTest, EdgesAreAntiAliasedAndDistancesSigned) {
    const Shape disc = Shape::Circle({80, 80}, 40);
    // Distances are negative inside. The centre lies 40 from the edge, and the point at y 20 is 60
    // from the centre, so 20 outside.
    EXPECT_FLOAT_EQ(disc.Distance({80, 80}), -40);
    EXPECT_FLOAT_EQ(disc.Distance({80, 20}), 20);
    // An eccentric ellipse measures true distances, not scaled ones, so its glows and edges keep their width.
    const Shape ellipse = Shape::Ellipse({0, 0}, {100, 20});
    EXPECT_NEAR(ellipse.Distance({150, 0}), 50, 1e-3);
    EXPECT_NEAR(ellipse.Distance({0, -50}), 30, 1e-3);
    // From the centre the nearest edge is the short half axis, 20 away, not the long one.
    EXPECT_NEAR(ellipse.Distance({0, 0}), -20, 1e-3);
    // The nearest edge point is about (-93.75, 6.96), and the root of 3.75² + 6.96² is 7.906,
    // while the tip is 10 away.
    EXPECT_NEAR(ellipse.Distance({-90, 0}), -7.9057f,
                1e-2);  // inside near the end: the side is nearer than the tip
    EXPECT_NEAR(ellipse.Distance({130, 40}), 48.1692f, 1e-2);
    // 60²/100² + 16²/20² = 0.36 + 0.64 = 1, so the point satisfies the equation of the ellipse.
    EXPECT_NEAR(ellipse.Distance({60, 16}), 0, 1e-3);  // on the edge
    const Coverage coverage = Coverage::Of(disc, kSize, kSize);
    EXPECT_EQ(coverage.At(80, 80), 1);
    EXPECT_EQ(coverage.At(5, 5), 0);
    // A pixel the edge runs through is partly covered.
    EXPECT_GT(coverage.At(119, 80), 0);
    // The centre of this pixel is 39.503 from the middle of the disc, so d is -0.497 and the cover
    // about 0.997, just short of full.
    EXPECT_LT(coverage.At(119, 80), 1);
}

TEST(PictureShapeTest, GradientsFadeToTransparentWithoutGreying) {
    const Color red{1, 0, 0, 1};
    // The far end is transparent white. Mixing the channels without weighting them by alpha would
    // pull green and blue up to about a half in the middle.
    const Paint fade = Paint::Linear({0, 0}, {100, 0}, red, Color{1, 1, 1, 0});
    PictureCanvas canvas(100, 1);
    canvas.Fill(Shape::RoundedRect(-10, -10, 120, 20, 0), fade);
    const Color middle = canvas.Pixel(50, 0);
    EXPECT_NEAR(middle.a, 0.5f, 0.02f);
    // Premultiplied blending: still pure red at half strength, not pink.
    EXPECT_NEAR(middle.g, 0, 1e-5f);
    EXPECT_NEAR(middle.r, 1, 1e-5f);
}

TEST(PictureShapeTest, OpaquePicturesEncodeWithoutAlphaAndDecodeTheSame) {
    PictureCanvas opaque(8, 8);
    opaque.Fill(Shape::RoundedRect(-1, -1, 10, 10, 0), Paint::Solid(Color::FromBytes(10, 200, 30)));
    PictureCanvas clear(8, 8);
    clear.Fill(Shape::Circle({4, 4}, 3), Paint::Solid(Color::FromBytes(10, 200, 30)));
    // Byte 25 follows the 8-byte signature, 4 bytes of length, 4 of type, 4 each of width and
    // height, and 1 of bit depth. With at() a result that is too short throws instead of being
    // read past its end.
    const auto colourType = [](const std::vector<uint8_t>& png) { return png.at(25); };  // IHDR colour type
    EXPECT_EQ(colourType(opaque.EncodePng()), 2);                                        // RGB
    EXPECT_EQ(colourType(clear.EncodePng()), 6);                                         // RGBA
    std::string error;
    const auto decoded = engine::Texture::Decode(opaque.EncodePng(), error);
    ASSERT_NE(decoded, nullptr) << error;
    // Index 9 in rows of 8 pixels is column 1 of row 1. The bytes 10, 200 and 30 are 0A, C8 and
    // 1E, below an alpha of FF.
    EXPECT_EQ(static_cast<const uint32_t*>(decoded->Surface()->pixels)[9], 0xFF0AC81Eu);
}

}  // namespace
}  // namespace zentrapix
