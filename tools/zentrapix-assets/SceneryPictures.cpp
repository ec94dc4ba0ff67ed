/*
 * Draws the large scenery: backgrounds, boards, the column highlight, the danger line and the
 * warning frame. Recipes pairs each picture's path with a function that makes a canvas and paints
 * it from back to front, so the order of the Fill and Shadow calls decides what covers what.
 * Shapes are joined with |, cut with & and subtracted with -, and distances are negative inside a
 * shape. Scatter comes from Hash instead of a random generator, so the functions share no changing
 * state.
 */
#include "tools/zentrapix-assets/SceneryPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/zentrapix-assets/Lettering.h"
#include "tools/zentrapix-assets/PictureColors.h"

namespace zentrapix {

using colors::Alpha;
using colors::Hex;
using engine::Color;
using engine::SpriteBorder;
using engine::Vec2;

namespace {

const Color kWhite = Color::White();
constexpr float kW = SceneryPictures::kScreenWidth;
constexpr float kH = SceneryPictures::kScreenHeight;
constexpr float kCell = 182;

// A fixed pseudo-random number in [0, 1) for an integer pair: scatter without a random generator, so
// every bake places the same flowers and grains.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps without trouble, also for negative input. The low 24 bits fit a
    // float exactly, so the largest result, 16777215 / 16777216, is still below 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

Shape Screen() {
    return Shape::RoundedRect(0, 0, kW, kH, 0);
}

// --- the sunny sky -------------------------------------------------------------------------------------

Shape Cloud(Vec2 at, float scale) {
    // Offsets and radii share one scale, so a cloud keeps its form at any size. The lowest puff
    // ends at 8 + 46 = 54, level with the bottom of the bar, which gives the cloud a flat base.
    const auto puff = [&](float dx, float dy, float r) {
        return Shape::Circle(at + Vec2(dx, dy) * scale, r * scale);
    };
    return puff(-70, 8, 46) | puff(-18, -22, 64) | puff(48, -6, 52) | puff(96, 16, 36) |
           Shape::RoundedRect(at.x - 110 * scale, at.y, 240 * scale, 54 * scale, 27 * scale);
}

void DrawCloud(PictureCanvas& canvas, Vec2 at, float scale, float opacity) {
    const Shape cloud = Cloud(at, scale);
    // The shadow goes first so the cloud covers its upper part, and it fades along with the
    // cloud's opacity.
    canvas.Shadow(cloud, {0, 10 * scale}, 8 * scale, Alpha(Hex("#3F8FC4"), 0.18f * opacity));
    canvas.Fill(cloud, Paint::Linear({0, at.y - 90 * scale}, {0, at.y + 54 * scale}, kWhite, Hex("#DDF0FF")),
                opacity);
}

// Wedges of light from a centre, `count` of them evenly spaced, each `width` degrees wide.
Shape Rays(Vec2 centre, int count, float width, float length) {
    // All directions are folded into one period, so a single wedge stands for all of them. With 16
    // rays of 11 degrees the period is 22.5 degrees and half a wedge 5.5.
    const float period = 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    const float half = width * std::numbers::pi_v<float> / 360.f;
    const Shape wedges(
        [=](Vec2 p) {
            const Vec2 q = p - centre;
            float angle = std::fmod(std::atan2(q.y, q.x), period);
            // fmod keeps the sign of its first argument and atan2 gives negative angles for half
            // of the directions, so those are moved up into the period.
            if (angle < 0)
                angle += period;
            // The wedge sits in the middle of the period: at 11.25 degrees `off` is -5.5, inside,
            // and at 0 degrees it is 5.75, outside.
            const float off = std::abs(angle - period / 2) - half;  // angle outside the nearest wedge
            // Length times sine is the distance to the wedge's straight side, which keeps the
            // edges equally sharp near and far. Beyond 90 degrees the sine would fall again, hence
            // the clamp.
            return q.Length() *
                   std::sin(std::clamp(off, -std::numbers::pi_v<float> / 2, std::numbers::pi_v<float> / 2));
        },
        PixelBounds{centre.x, centre.y, centre.x, centre.y}.Grown(length));
    // The wedges themselves have no end; the circle cuts them at `length`, which is also how far
    // the bounds reach.
    return wedges & Shape::Circle(centre, length);
}

// Rays, wide glow, halo and disc are laid over each other in that order, so the disc stays crisp
// on top of the light.
void DrawSun(PictureCanvas& canvas, Vec2 sun, float rayLength) {
    canvas.Fill(Rays(sun, 16, 11, rayLength) & Screen(),
                Paint::Radial(sun, rayLength, Alpha(kWhite, 0.22f), Alpha(kWhite, 0)));
    canvas.Fill(Shape::Circle(sun, 330),
                Paint::Radial(sun, 330, Alpha(Hex("#FFFDF0"), 0.75f), Alpha(Hex("#FFFDF0"), 0)));
    const Shape disc = Shape::Circle(sun, 108);
    canvas.Fill(disc.Grown(14), Paint::Solid(Alpha(Hex("#FFE45C"), 0.45f)));
    // The gradient's centre lies up and to the left for a rounded look. The disc's farthest point
    // is about 45 + 108 = 153 from it, within the radius of 160.
    canvas.Fill(disc, Paint::Radial(sun - Vec2(30, 34), 160,
                                    {{0, Hex("#FFFBE0")}, {0.45f, Hex("#FFDF4A")}, {1, Hex("#FFB800")}}));
}

// The far hills go first so the near one overlaps them. Each ellipse is centred below the screen's
// bottom edge, so only its upper part shows.
void DrawHills(PictureCanvas& canvas) {
    const Shape far =
        (Shape::Ellipse({180, 1930}, {520, 230}) | Shape::Ellipse({900, 1960}, {560, 300})) & Screen();
    canvas.Fill(far, Paint::Linear({0, 1640}, {0, 1920}, Hex("#A8E38A"), Hex("#77CC58")));
    const Shape near = Shape::Ellipse({620, 2080}, {820, 290}) & Screen();
    canvas.Fill(near, Paint::Linear({0, 1790}, {0, 1920}, Hex("#72CF52"), Hex("#4BB23C")));
    // Little flowers dotted over the near hill.
    for (int i = 0; i < 26; ++i) {
        const Vec2 at{40 + Hash(i, 1) * 1000, 1830 + Hash(i, 2) * 80};
        // Keeps only spots more than 10 pixels inside the hill: a petal star reaches 8 + 1.5 =
        // 9.5, so no flower hangs over the edge. Rejected spots are dropped, not moved, so fewer
        // than 26 may appear.
        if (near.Distance(at) > -10)
            continue;
        const Color petal = i % 3 == 0 ? Hex("#FFFFFF") : (i % 3 == 1 ? Hex("#FFE45C") : Hex("#FF9AB0"));
        canvas.Fill(Shape::Star(at, 8, 4.5f, 5, Hash(i, 3) * 70).Grown(1.5f), Paint::Solid(petal));
        canvas.Fill(Shape::Circle(at, 2.6f), Paint::Solid(Hex("#FFB020")));
    }
}

// Both screens share the sky, hills and sparkles; `home` only changes where the sun and clouds go
// and how far the rays reach.
PictureCanvas SunnyBackground(bool home) {
    PictureCanvas canvas(SceneryPictures::kScreenWidth, SceneryPictures::kScreenHeight);
    canvas.Fill(Screen(), Paint::Linear({0, 0}, {0, kH},
                                        {{0, Hex("#38B2F2")}, {0.55f, Hex("#8AD6FA")}, {1, Hex("#DDF6FF")}}));
    DrawSun(canvas, home ? Vec2{540, 430} : Vec2{900, 230}, home ? 1500.f : 1300.f);
    if (home) {
        DrawCloud(canvas, {170, 300}, 1.0f, 0.95f);
        DrawCloud(canvas, {930, 640}, 0.8f, 0.9f);
        DrawCloud(canvas, {200, 1150}, 1.2f, 0.9f);
        DrawCloud(canvas, {880, 1420}, 1.0f, 0.85f);
    } else {
        DrawCloud(canvas, {150, 200}, 0.9f, 0.95f);
        DrawCloud(canvas, {980, 820}, 0.7f, 0.8f);
        DrawCloud(canvas, {90, 1250}, 0.8f, 0.8f);
        DrawCloud(canvas, {1000, 1560}, 0.9f, 0.85f);
    }
    DrawHills(canvas);
    for (int i = 0; i < 14; ++i) {
        // Uses other second numbers for Hash than the flowers do, so the two scatters do not
        // follow each other. Sparkles stay between y = 80 and 1580, above the hills.
        const Vec2 at{30 + Hash(i, 7) * 1020, 80 + Hash(i, 8) * 1500};
        canvas.Fill(Shape::Star(at, 4 + Hash(i, 9) * 7, 1.6f, 4), Paint::Solid(Alpha(kWhite, 0.7f)));
    }
    return canvas;
}

// --- the notebook page ---------------------------------------------------------------------------------

const Color kPaper = Hex("#FBF7EA");
const Color kPencil = Hex("#55586A");
const Color kRule = Hex("#A9CBE6");
const Color kMargin = Hex("#F08C8C");

// A doodle in pencil: the outline of a shape.
void Doodle(PictureCanvas& canvas, const Shape& shape, float opacity = 0.38f, float width = 3.2f) {
    canvas.Fill(shape.Outline(width), Paint::Solid(Alpha(kPencil, opacity)));
}

// Paper, ruling, margin lines, holes and then doodles, so pencil lies over print. The fonts are
// needed only for the digit on the little brick.
PictureCanvas NotebookBackground(const PictureFonts& fonts, bool home) {
    PictureCanvas canvas(SceneryPictures::kScreenWidth, SceneryPictures::kScreenHeight);
    canvas.Fill(Screen(), Paint::Radial({540, 800}, 1300, kPaper, Hex("#F3ECD8")));
    for (float y = 236; y < kH; y += 64)
        canvas.Fill(Shape::RoundedRect(0, y, kW, 2.2f, 0), Paint::Solid(Alpha(kRule, 0.75f)));
    canvas.Fill(Shape::RoundedRect(148, 0, 2.5f, kH, 0), Paint::Solid(Alpha(kMargin, 0.85f)));
    canvas.Fill(Shape::RoundedRect(156, 0, 2.5f, kH, 0), Paint::Solid(Alpha(kMargin, 0.6f)));
    // Punched holes down the left edge.
    for (float y = 200; y < kH; y += 320) {
        const Shape hole = Shape::Circle({62, y}, 24);
        canvas.Fill(hole, Paint::Solid(Hex("#E2D9C2")));
        // The hole minus itself moved down by 5 leaves a thin crescent along its upper rim, which
        // reads as the shade of the paper's edge.
        canvas.Fill(hole - hole.Moved({0, 5}), Paint::Solid(Alpha(Hex("#8A7A50"), 0.35f)));
    }
    // Pencil doodles in the margins: stars, a spiral, hearts, a little brick with a 2, arrows.
    Doodle(canvas, Shape::Star({80, 120}, 34, 15, 5, 10));
    Doodle(canvas, Shape::Star({1000, 1700}, 40, 17, 5, -8));
    Doodle(canvas, Shape::Star({990, 180}, 22, 10, 5, 20), 0.3f);
    // Three arcs of 270 degrees with radii 12, 23 and 34, each starting 90 degrees after the last,
    // suggest a spiral. They are almost without thickness, so Doodle's outline gives one stroke
    // and not two.
    for (int turn = 0; turn < 3; ++turn)
        Doodle(canvas, Shape::Arc({1000, 980}, 12.f + 11.f * turn, 0.01f, 90.f * turn, 90.f * turn + 270),
               0.35f);
    Doodle(canvas, Shape::Heart({75, 1000}, 52).Rotated(-12, {75, 1000}));
    Doodle(canvas, Shape::Heart({1010, 1330}, 40).Rotated(10, {1010, 1330}), 0.3f);
    const Vec2 brickAt{78, 1650};
    Doodle(canvas, Shape::RoundedRect(brickAt.x - 38, brickAt.y - 38, 76, 76, 14).Rotated(-8, brickAt));
    const TextStamp two = TextStamp::Fit(fonts.Bold(), "2", 50, 40, 42);
    // The digit is filled rather than outlined, in the opacity Doodle uses by default, so it
    // matches the strokes around it.
    canvas.Fill(two.Placed(canvas.Width(), canvas.Height(), brickAt), Paint::Solid(Alpha(kPencil, 0.38f)));
    Doodle(canvas, Shape::Capsule({990, 500}, {990, 600}, 0.01f) |
                       Shape::Capsule({990, 500}, {972, 522}, 0.01f) |
                       Shape::Capsule({990, 500}, {1008, 522}, 0.01f));
    if (home) {
        Doodle(canvas, Shape::Star({540, 1790}, 30, 13, 5), 0.3f);
        Doodle(canvas, Shape::Circle({300, 1800}, 20), 0.3f);
        Doodle(canvas, Shape::Circle({780, 1795}, 26), 0.3f);
    }
    return canvas;
}

// --- the board -----------------------------------------------------------------------------------------

constexpr float kBoardW = SceneryPictures::kBoardWidth;
constexpr float kBoardH = SceneryPictures::kBoardHeight;

Shape BoardShape() {
    return Shape::RoundedRect(0, 0, kBoardW, kBoardH, 36);
}

// Frosted glass over the sky, with the five lanes the bricks hang in.
PictureCanvas SunnyBoard() {
    PictureCanvas canvas(SceneryPictures::kBoardWidth, SceneryPictures::kBoardHeight);
    const Shape board = BoardShape();
    canvas.Fill(board, Paint::Linear({0, 0}, {0, kBoardH}, Alpha(Hex("#FFFFFF"), 0.42f),
                                     Alpha(Hex("#E8F7FF"), 0.30f)));
    // Tints lanes 1 and 3 of 0 to 4, so neighbouring lanes differ. The cut with the board keeps
    // the tint inside its rounded shape.
    for (int lane = 1; lane < 5; lane += 2)
        canvas.Fill(Shape::RoundedRect(kCell * lane, 0, kCell, kBoardH, 0) & board,
                    Paint::Solid(Alpha(Hex("#1F6FB0"), 0.06f)));
    // Four dividers between five lanes, at 182, 364, 546 and 728; dashes of 18 every 34 pixels
    // leave gaps of 16.
    for (int lane = 1; lane < 5; ++lane)
        for (float y = 18; y < kBoardH - 18; y += 34)
            canvas.Fill(Shape::RoundedRect(kCell * lane - 1.5f, y, 3, 18, 1.5f),
                        Paint::Solid(Alpha(kWhite, 0.65f)));
    canvas.Fill(board - board.Moved({0, 10}), Paint::Solid(Alpha(Hex("#1F6FB0"), 0.12f)));
    // Shrunk by 2, half the line's width, because the board reaches the very edges of the canvas
    // and a line there would have no room.
    canvas.Fill(board.Grown(-2).Outline(4), Paint::Solid(Alpha(kWhite, 0.85f)));
    return canvas;
}

// Graph paper taped onto the page: squares of a seventh of a cell, the lanes ruled in pencil.
PictureCanvas NotebookBoard() {
    PictureCanvas canvas(SceneryPictures::kBoardWidth, SceneryPictures::kBoardHeight);
    const Shape sheet = Shape::RoundedRect(6, 4, kBoardW - 12, kBoardH - 8, 10);
    canvas.Shadow(sheet, {4, 6}, 5, Alpha(Hex("#6B5A30"), 0.25f));
    canvas.Fill(sheet, Paint::Solid(Hex("#FFFEF8")));
    // Comes to 26, so every seventh line falls on a lane border, where the pencil line is later
    // drawn over it.
    const float square = kCell / 7;
    for (float x = square; x < kBoardW - 6; x += square)
        canvas.Fill(Shape::RoundedRect(x - 0.7f, 4, 1.4f, kBoardH - 8, 0) & sheet,
                    Paint::Solid(Alpha(kRule, 0.55f)));
    for (float y = square; y < kBoardH - 4; y += square)
        canvas.Fill(Shape::RoundedRect(6, y - 0.7f, kBoardW - 12, 1.4f, 0) & sheet,
                    Paint::Solid(Alpha(kRule, 0.55f)));
    for (int lane = 1; lane < 5; ++lane) {
        const float x = kCell * lane;
        // The lower end is 1.5 pixels to the right of the upper one, so the line looks ruled by
        // hand.
        canvas.Fill(Shape::Capsule({x, 14}, {x + 1.5f, kBoardH - 14}, 1.6f),
                    Paint::Solid(Alpha(kPencil, 0.45f)));
    }
    canvas.Fill(sheet.Outline(3), Paint::Solid(Alpha(kPencil, 0.7f)));
    // A second, fainter outline, slightly turned and shifted, looks like a pencil going round
    // twice.
    canvas.Fill(sheet.Rotated(0.25f, {kBoardW / 2, kBoardH / 2}).Moved({2, -1}).Outline(1.5f),
                Paint::Solid(Alpha(kPencil, 0.4f)));
    // Washi tape over the two top corners.
    for (const auto& [x, angle] : {std::pair{70.f, -32.f}, {kBoardW - 70.f, 32.f}}) {
        // Turned about (x, 24), the middle of a strip that runs from y = 2 to 46. The light stripe
        // below uses the same pivot and angle, so it stays parallel to the tape.
        const Shape tape = Shape::RoundedRect(x - 70, 2, 140, 44, 3).Rotated(angle, {x, 24});
        canvas.Fill(tape, Paint::Solid(Alpha(Hex("#FFD36B"), 0.6f)));
        canvas.Fill(tape & (Shape::RoundedRect(x - 70, 10, 140, 6, 0).Rotated(angle, {x, 24})),
                    Paint::Solid(Alpha(kWhite, 0.35f)));
    }
    return canvas;
}

// --- pieces over the board ------------------------------------------------------------------------------

PictureCanvas ColumnFocus() {
    // As wide as one lane, so it can be laid over any column; the highlight leaves 6 pixels free
    // on each side.
    PictureCanvas canvas(182, SceneryPictures::kBoardHeight);
    const Shape lane = Shape::RoundedRect(6, 0, 170, kBoardH, 24);
    canvas.Fill(
        lane, Paint::Linear({0, 0}, {0, kBoardH},
                            {{0, Alpha(kWhite, 0)}, {0.6f, Alpha(kWhite, 0.14f)}, {1, Alpha(kWhite, 0.4f)}}));
    // Two strokes meeting at the top make an arrowhead. The three are stacked upwards from the
    // bottom, 34 apart, and fade from 0.75 through 0.55 to 0.35.
    for (int i = 0; i < 3; ++i) {
        const float y = kBoardH - 60 - 34.f * i;
        canvas.Fill(
            Shape::Capsule({68, y + 14}, {91, y - 6}, 5) | Shape::Capsule({91, y - 6}, {114, y + 14}, 5),
            Paint::Solid(Alpha(kWhite, 0.75f - 0.2f * i)));
    }
    return canvas;
}

// The dashes fill y = 10 to 18 of a strip 28 high, which leaves 10 pixels above and below for the
// glow.
PictureCanvas DangerLine() {
    PictureCanvas canvas(SceneryPictures::kBoardWidth, 28);
    Shape dashes = Shape::RoundedRect(6, 10, 22, 8, 4);
    // A dash of 22 and a gap of 14 make the step of 36. Joining them into one shape lets a single
    // Shadow and a single Fill serve the whole line, with one gradient.
    for (float x = 42; x < kBoardW - 20; x += 36)
        dashes = dashes | Shape::RoundedRect(x, 10, 22, 8, 4);
    canvas.Shadow(dashes, {0, 0}, 4, Alpha(Hex("#FF2A2A"), 0.55f));
    canvas.Fill(dashes, Paint::Linear({0, 10}, {0, 18}, Hex("#FF8A8A"), Hex("#E8252A")));
    return canvas;
}

// Red light that is strongest at the screen's edges and gone a hundred pixels in.
PictureCanvas WarningFrame() {
    PictureCanvas canvas(256, 256);
    // The outer rectangle starts 20 pixels outside the canvas, so its own edge, which the blur
    // would soften as well, lies off the picture. The subtracted middle gives the band its inner
    // edge.
    const Shape band = Shape::RoundedRect(-20, -20, 296, 296, 0) - Shape::RoundedRect(60, 60, 136, 136, 40);
    canvas.Fill(Coverage::Soft(band, 256, 256, 56), Paint::Solid(Alpha(Hex("#FF1E2A"), 0.72f)));
    // A second, narrower band with a blur of only 8 adds a brighter rim over the wide glow.
    canvas.Fill(
        Coverage::Soft(Shape::RoundedRect(-20, -20, 296, 296, 0) - Shape::RoundedRect(10, 10, 236, 236, 24),
                       256, 256, 8),
        Paint::Solid(Alpha(Hex("#FF5A5A"), 0.6f)));
    return canvas;
}

}  // namespace

// The notebook recipes hold `fonts` by reference and draw later, so the PictureFonts must outlive
// the returned recipes. Only the backgrounds and the board have a notebook version; the other
// pictures are listed under DAY alone, where lookups fall back.
std::vector<PictureRecipe> SceneryPictures::Recipes(const PictureFonts& fonts) {
    std::vector<PictureRecipe> p;
    const auto day = [](const char* name) { return skins::PathIn(skins::kDay, name); };
    const auto notebook = [](const char* name) { return skins::PathIn(skins::kNotebook, name); };
    p.push_back({day("bg_game"), "game screen background: sunny sky, sun top right, clouds, hills",
                 [] { return SunnyBackground(false); }, std::nullopt});
    p.push_back({day("bg_home"), "home screen background: sun behind the logo, clouds, hills",
                 [] { return SunnyBackground(true); }, std::nullopt});
    p.push_back({day("board"), "board backdrop: frosted glass with five lanes", SunnyBoard, std::nullopt});
    p.push_back({notebook("bg_game"), "game screen background: ruled notebook page with pencil doodles",
                 [&fonts] { return NotebookBackground(fonts, false); }, std::nullopt});
    p.push_back({notebook("bg_home"), "home screen background: ruled notebook page with pencil doodles",
                 [&fonts] { return NotebookBackground(fonts, true); }, std::nullopt});
    p.push_back({notebook("board"), "board backdrop: graph paper taped on, lanes ruled in pencil",
                 NotebookBoard, std::nullopt});
    p.push_back({day("column_focus"), "highlight of the aimed column, brightening downwards, with up arrows",
                 ColumnFocus, std::nullopt});
    p.push_back({day("line_danger"), "game-over line: glowing red dashes", DangerLine, std::nullopt});
    // Insets of 100 leave a middle of 56 by 56 out of 256 to stretch, so the glow keeps its width
    // on a screen of any size.
    p.push_back({day("warning_frame"),
                 "warning frame: red glow at the screen's edges (nine-slice, clear middle)", WarningFrame,
                 SpriteBorder{100, 100, 100, 100}});
    return p;
}

}  // namespace zentrapix
