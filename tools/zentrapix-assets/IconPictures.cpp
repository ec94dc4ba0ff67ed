/*
 * Draws the game's icons, red-packet pictures, tutorial images and particle sprites from geometric
 * shapes and a few glyphs. Recipes pairs names with drawing functions, which run only when a
 * recipe's draw is called. Round buttons combine a symbol function, centred on kFace, with
 * RoundButton, which paints the plate, the symbol's shade and the symbol. The standalone objects
 * paint their own canvas from back to front, usually shadow, darker grown outline, body, then
 * highlights, so the order of the Fill calls decides what stays visible.
 */
#include "tools/zentrapix-assets/IconPictures.h"

#include <cmath>
#include <functional>
#include <tuple>

#include "tools/zentrapix-assets/CandyPlate.h"
#include "tools/zentrapix-assets/Lettering.h"
#include "tools/zentrapix-assets/PictureColors.h"

namespace zentrapix {

using colors::Alpha;
using colors::Hex;
using engine::Color;
using engine::Vec2;

namespace {

const Color kWhite = Color::White();
constexpr int kButton = 128;
// The middle of a round button's face (the lip takes the bottom).
constexpr Vec2 kFace{64, 57};

// Stores the drawing function without calling it, so building the recipe list paints nothing.
PictureRecipe Make(const std::string& name, std::string description, std::function<PictureCanvas()> draw) {
    return {skins::PathIn(skins::kDay, name), std::move(description), std::move(draw), std::nullopt};
}

// Offsets run right and down from the centre of the face: At(0, -24) is the canvas point (64, 33).
Vec2 At(float dx, float dy) {
    return kFace + Vec2(dx, dy);
}

// --- symbols, centred on the face of a round button -----------------------------------------------

Shape PauseSymbol() {
    // The bars cover x 45 to 58 and 70 to 83, which leaves a gap of 12 centred on 64.
    return Shape::RoundedRect(kFace.x - 19, kFace.y - 21, 13, 42, 4) |
           Shape::RoundedRect(kFace.x + 6, kFace.y - 21, 13, 42, 4);
}

// The three corners average to an x offset of -1, so the triangle's weight sits close to the
// middle although its tip reaches further right than its base does left.
Shape PlaySymbol() {
    return Shape::Polygon({At(-11, -18), At(19, 0), At(-11, 18)}).Grown(4);
}

Shape HomeSymbol() {
    const Shape roof = Shape::Polygon({At(-25, -1), At(0, -24), At(25, -1)}).Grown(3.5f);
    const Shape body = Shape::RoundedRect(kFace.x - 18, kFace.y - 6, 36, 30, 4);
    const Shape chimney = Shape::RoundedRect(kFace.x + 10, kFace.y - 26, 8, 16, 2);
    const Shape door = Shape::RoundedRect(kFace.x - 6, kFace.y + 7, 12, 20, 3);
    // The door is cut last, out of the finished union. It runs 3 pixels past the bottom of the
    // body, so its lower rounded corners fall outside and the opening ends straight.
    return (roof | body | chimney) - door;
}

// Eight teeth at steps of 45 degrees complete the circle. Each tooth starts 13 pixels from the
// centre, well inside the disc of radius 21, so no gap shows at its root; the hole of radius 9
// stays clear of the teeth.
Shape GearSymbol() {
    Shape gear = Shape::Circle(kFace, 21);
    for (int tooth = 0; tooth < 8; ++tooth)
        gear = gear |
               Shape::RoundedRect(kFace.x - 6.5f, kFace.y - 29, 13, 16, 3.5f).Rotated(45.f * tooth, kFace);
    return gear - Shape::Circle(kFace, 9);
}

// All three strokes start at the same point with the same radius, so their round ends merge into
// one clean tip.
Shape BackSymbol() {
    return Shape::Capsule(At(-19, 0), At(21, 0), 6.5f) | Shape::Capsule(At(-19, 0), At(-3, -17), 6.5f) |
           Shape::Capsule(At(-19, 0), At(-3, 17), 6.5f);
}

// `direction` is 1 for right and -1 for left and mirrors the x offsets: the tip is at +10 or -10,
// the two ends at -8 or +8.
Shape ChevronSymbol(float direction) {
    return Shape::Capsule(At(-direction * 8, -19), At(direction * 10, 0), 8) |
           Shape::Capsule(At(direction * 10, 0), At(-direction * 8, 19), 8);
}

Shape CloseSymbol() {
    return Shape::Capsule(At(-16, -16), At(16, 16), 7) | Shape::Capsule(At(16, -16), At(-16, 16), 7);
}

// `dx` slides the whole speaker sideways, to make room for what SoundSymbol draws on its right.
Shape SpeakerSymbol(float dx) {
    return Shape::Polygon({At(dx - 24, -8), At(dx - 13, -8), At(dx + 1, -21), At(dx + 1, 21), At(dx - 13, 8),
                           At(dx - 24, 8)})
        .Grown(2.5f);
}

// The arcs are centred on angle 0, which points right, away from the speaker. The muted form moves
// the speaker 3 pixels further left, because its cross starts closer to the middle than the outer
// wave ends.
Shape SoundSymbol(bool on) {
    if (on)
        return SpeakerSymbol(-3) | Shape::Arc(At(-1, 0), 13, 6, -48, 48) |
               Shape::Arc(At(-1, 0), 25, 6, -50, 50);
    return SpeakerSymbol(-6) | Shape::Capsule(At(10, -9), At(26, 9), 4.5f) |
           Shape::Capsule(At(26, -9), At(10, 9), 4.5f);
}

Shape NoteSymbol() {
    // Each head is tilted about its own centre, so it keeps its place relative to its stem.
    const Shape heads = Shape::Ellipse(At(-13, 15), {10, 7.5f}).Rotated(-20, At(-13, 15)) |
                        Shape::Ellipse(At(16, 9), {10, 7.5f}).Rotated(-20, At(16, 9));
    const Shape stems = Shape::Capsule(At(-4.5f, 13), At(-4.5f, -15), 3.2f) |
                        Shape::Capsule(At(24.5f, 7), At(24.5f, -23), 3.2f);
    // The beam's top and bottom edges both rise by 9 from left to right, and the stems end inside
    // it, which hides their round caps.
    const Shape beam = Shape::Polygon({At(-7, -19), At(27.5f, -28), At(27.5f, -17), At(-7, -8)});
    return heads | stems | beam;
}

Shape VibrationSymbol() {
    // The screen is cut out of the phone before the waves are added, so the cut cannot touch them.
    const Shape phone = Shape::RoundedRect(kFace.x - 12, kFace.y - 22, 24, 44, 6) -
                        Shape::RoundedRect(kFace.x - 7, kFace.y - 15, 14, 27, 2);
    Shape waves = phone;
    // The same zigzag is drawn on both sides by flipping the sign: four strokes go from 20 to 26
    // and back twice. They share end points, so the line has no breaks.
    for (float side : {-1.f, 1.f}) {
        const float near = side * 20, far = side * 26;
        waves = waves | Shape::Capsule(At(near, -13), At(far, -6.5f), 2.6f) |
                Shape::Capsule(At(far, -6.5f), At(near, 0), 2.6f) |
                Shape::Capsule(At(near, 0), At(far, 6.5f), 2.6f) |
                Shape::Capsule(At(far, 6.5f), At(near, 13), 2.6f);
    }
    return waves;
}

Shape BellSymbol() {
    const Shape dome = Shape::Circle(At(0, -5), 14) |
                       Shape::Polygon({At(-14, -5), At(14, -5), At(18, 10), At(-18, 10)}).Grown(1.5f);
    // The rim, clapper and top knob each overlap their neighbour by a little; moving one by more
    // than a pixel or two would detach it from the bell.
    return dome | Shape::Capsule(At(-21, 11), At(21, 11), 4) | Shape::Circle(At(0, 19), 5.5f) |
           Shape::Circle(At(0, -21), 4);
}

// Crossed out: the symbol with a gap cut around a diagonal bar.
Shape Struck(const Shape& symbol) {
    // The cut bar is 4 wider on each side than the bar put back, which leaves a gap of 4 pixels
    // along it. Adding the bar before the cut would erase it.
    const Shape bar = Shape::Capsule(At(-24, -24), At(24, 24), 4.5f);
    return (symbol - bar.Grown(4)) | bar;
}

// The camera body ends at an offset of 8 and the grown lens starts at 9, so a narrow slit
// separates the two.
Shape VideoSymbol() {
    return Shape::RoundedRect(kFace.x - 26, kFace.y - 15, 34, 30, 6) |
           Shape::Polygon({At(11, -4), At(25, -13), At(25, 13), At(11, 4)}).Grown(2);
}

Shape SwordsSymbol() {
    // One sword pointing up, built round the middle of its blade, turned both ways so the blades cross.
    const Vec2 o = At(0, -2);
    const Shape blade = Shape::Polygon({{o.x - 4.5f, o.y + 14},
                                        {o.x - 4.5f, o.y - 14},
                                        {o.x, o.y - 22},
                                        {o.x + 4.5f, o.y - 14},
                                        {o.x + 4.5f, o.y + 14}});
    // The guard reaches up to 13.5 below `o` and the blade down to 14, so the parts join. The
    // sword is symmetric about its own axis, which makes the turns by 42 and -42 mirror images.
    const Shape sword = blade | Shape::Capsule({o.x - 11, o.y + 17}, {o.x + 11, o.y + 17}, 3.5f) |
                        Shape::RoundedRect(o.x - 3, o.y + 17, 6, 10, 2) |
                        Shape::Circle({o.x, o.y + 30}, 4.5f);
    return sword.Rotated(42, o) | sword.Rotated(-42, o);
}

// A round candy button with a white symbol that casts a little shade on the face.
PictureCanvas RoundButton(Color base, const Coverage& symbol) {
    // kFace depends on the plate's numbers: the plate starts at (6, 4) and is 116 square, and a
    // lip of 10 leaves a face 106 high, so its middle is (6 + 58, 4 + 53) = (64, 57). Draw's
    // returned face is not used, so a change to the rectangle or the lip needs the same change in
    // kFace.
    PictureCanvas canvas(kButton, kButton);
    CandyPlate{.base = base,
               .radius = 58,
               .lip = 10,
               .shadowBlur = 3,
               .shadowOffset = {0, 4},
               .shadowOpacity = 0.35f,
               .gloss = 0.3f,
               .outline = 3}
        .Draw(canvas, 6, 4, 116, 116);
    // Painted before the symbol, so only the strip that sticks out 3 pixels below it remains as
    // shade.
    canvas.Fill(symbol.Shifted(0, 3), Paint::Solid(Alpha(colors::Darker(base, 0.5f), 0.45f)));
    canvas.Fill(symbol, Paint::Linear({0, kFace.y - 28}, {0, kFace.y + 28}, kWhite, Hex("#F1F4FA")));
    return canvas;
}

// Rasterises the symbol at the button's full size, since its points are given in canvas
// coordinates.
PictureCanvas RoundButton(Color base, const Shape& symbol) {
    return RoundButton(base, Coverage::Of(symbol, kButton, kButton));
}

// The glyph comes as coverage rather than as a Shape, which is why RoundButton has an overload
// taking coverage.
PictureCanvas HelpButton(const PictureFonts& fonts, Color base) {
    const TextStamp mark = TextStamp::Fit(fonts.Bold(), "?", 80, 44, 54);
    return RoundButton(base, mark.Placed(kButton, kButton, kFace));
}

// --- standalone objects -----------------------------------------------------------------------------

PictureCanvas Heart(bool full) {
    PictureCanvas canvas(96, 96);
    const Shape heart = Shape::Heart({48, 49}, 78);
    // The empty slot keeps the full heart's outline and size, so the two can replace each other in
    // a row; it leaves out the shadow and the glints and returns early.
    if (!full) {
        canvas.Fill(heart.Grown(3), Paint::Solid(Alpha(Hex("#5C6272"), 0.55f)));
        canvas.Fill(heart, Paint::Linear({0, 10}, {0, 88}, Hex("#D5D9E2"), Hex("#B7BCC8")));
        return canvas;
    }
    canvas.Shadow(heart, {0, 4}, 3, Alpha(Hex("#7A0A1E"), 0.35f));
    // The grown heart lies under the real one, so just a rim 3 pixels wide stays visible.
    canvas.Fill(heart.Grown(3), Paint::Solid(Hex("#A3132A")));
    canvas.Fill(heart, Paint::Linear({0, 10}, {0, 88},
                                     {{0, Hex("#FF8A9A")}, {0.45f, Hex("#FF4D64")}, {1, Hex("#D91A3A")}}));
    canvas.Fill(Shape::Ellipse({31, 31}, {11, 7}).Rotated(-35, {31, 31}), Paint::Solid(Alpha(kWhite, 0.75f)));
    canvas.Fill(Shape::Circle({44, 24}, 3.5f), Paint::Solid(Alpha(kWhite, 0.7f)));
    return canvas;
}

// A gold coin stamped with the yuan sign.
PictureCanvas Coin(const PictureFonts& fonts, int size) {
    PictureCanvas canvas(size, size);
    // Nearly all measures are shares of the size. At 96 the radius is 40.3 and the centre sits at
    // y 46.1, slightly above the middle to leave space for the shadow below.
    const float s = static_cast<float>(size), r = s * 0.42f;
    const Vec2 c{s / 2, s / 2 - s * 0.02f};
    const Shape disc = Shape::Circle(c, r);
    canvas.Shadow(disc, {0, s * 0.04f}, s * 0.03f, Alpha(Hex("#6B3A00"), 0.35f));
    canvas.Fill(disc.Grown(s * 0.035f), Paint::Solid(Hex("#B86A00")));
    // The gradient's centre is moved up and left of the coin's, which makes the light seem to come
    // from there; the glint painted at the end lies on the same side.
    canvas.Fill(disc, Paint::Radial(c - Vec2(r * 0.3f, r * 0.35f), r * 1.5f,
                                    {{0, Hex("#FFF1A8")}, {0.45f, Hex("#FFD23F")}, {1, Hex("#F0A000")}}));
    canvas.Fill(Shape::Circle(c, r * 0.74f).Outline(s * 0.03f), Paint::Solid(Alpha(Hex("#D98A00"), 0.8f)));
    const TextStamp yuan = TextStamp::Fit(fonts.Bold(), "¥", 200, r * 0.95f, r * 0.95f);
    Lettering{.top = Hex("#E08B00"),
              .bottom = Hex("#B36200"),
              .shadow = Alpha(kWhite, 0.7f),
              .shadowOffset = {0, 2}}
        .Draw(canvas, yuan, c);
    // The turn is about the glint's own centre, so the point has to be the same in both calls.
    canvas.Fill(Shape::Ellipse(c + Vec2(-r * 0.45f, -r * 0.5f), {r * 0.28f, r * 0.14f})
                    .Rotated(-40, c + Vec2(-r * 0.45f, -r * 0.5f)),
                Paint::Solid(Alpha(kWhite, 0.7f)));
    return canvas;
}

PictureCanvas Crown() {
    PictureCanvas canvas(120, 100);
    // The band overlaps the lower edge of the spikes by 6 pixels or more, so both form one outline
    // when grown and shaded.
    const Shape crown =
        Shape::Polygon({{18, 78}, {12, 30}, {38, 52}, {60, 18}, {82, 52}, {108, 30}, {102, 78}}).Grown(3) |
        Shape::RoundedRect(16, 72, 88, 16, 5);
    canvas.Shadow(crown, {0, 4}, 3, Alpha(Hex("#6B3A00"), 0.35f));
    canvas.Fill(crown.Grown(3), Paint::Solid(Hex("#B86A00")));
    canvas.Fill(crown, Paint::Linear({0, 16}, {0, 88},
                                     {{0, Hex("#FFF1A8")}, {0.5f, Hex("#FFD23F")}, {1, Hex("#F0A000")}}));
    // Only the first element names its type; the braced ones after it follow from it. The balls
    // sit 2 to 3 pixels above the points of the crown.
    for (const auto& [x, y] : {std::pair{12.f, 28.f}, {60.f, 15.f}, {108.f, 28.f}})
        canvas.Fill(Shape::Circle({x, y}, 6.5f), Paint::Solid(Hex("#FFE27A")));
    canvas.Fill(Shape::Circle({60, 62}, 8), Paint::Solid(Hex("#E8253F")));
    canvas.Fill(Shape::Circle({35, 80}, 5), Paint::Solid(Hex("#2E9BFA")));
    canvas.Fill(Shape::Circle({85, 80}, 5), Paint::Solid(Hex("#2E9BFA")));
    canvas.Fill(Shape::Circle({57, 59}, 2.5f), Paint::Solid(Alpha(kWhite, 0.8f)));
    return canvas;
}

PictureCanvas Magnet() {
    PictureCanvas canvas(112, 112);
    const Vec2 c{56, 50};
    // The arc is 20 wide around a radius of 26, so it covers 16 to 36 from the centre. That puts
    // its ends at x 20 to 40 and 72 to 92, exactly over the legs.
    const Shape arch = Shape::Arc(c, 26, 20, 180, 360) | Shape::RoundedRect(20, 50, 20, 32, 0) |
                       Shape::RoundedRect(72, 50, 20, 32, 0);
    // The tips begin at y 80 while the legs end at 82, and are painted later, so the overlap hides
    // the seam.
    const Shape tips = Shape::RoundedRect(20, 80, 20, 16, 3) | Shape::RoundedRect(72, 80, 20, 16, 3);
    canvas.Shadow(arch | tips, {0, 4}, 3, Alpha(Color::Black(), 0.3f));
    canvas.Fill((arch | tips).Grown(3), Paint::Solid(Hex("#7A1020")));
    canvas.Fill(arch, Paint::Linear({20, 0}, {92, 0},
                                    {{0, Hex("#FF6B6B")}, {0.5f, Hex("#F23A4A")}, {1, Hex("#C81E32")}}));
    canvas.Fill(tips, Paint::Linear({20, 0}, {92, 0}, Hex("#F4F6FA"), Hex("#AEB6C4")));
    canvas.Fill(Shape::Arc(c, 31, 4, 200, 260), Paint::Solid(Alpha(kWhite, 0.6f)));
    return canvas;
}

// The red envelope's shape and colours, shared by the small icon and the large packets.
const Color kPacketRed = Hex("#F2423A");
const Color kPacketDeep = Hex("#C8231F");
// Used here only through Alpha, so the red beneath tints the trim.
const Color kGold = Hex("#FFD36B");

PictureCanvas RedPacketIcon(const PictureFonts& fonts) {
    PictureCanvas canvas(120, 140);
    const Shape body = Shape::RoundedRect(16, 10, 88, 118, 14);
    canvas.Shadow(body, {0, 5}, 3, Alpha(Hex("#5A0A0A"), 0.35f));
    canvas.Fill(body.Grown(2.5f), Paint::Solid(Hex("#8E1414")));
    canvas.Fill(body, Paint::Linear({0, 10}, {0, 128}, kPacketRed, kPacketDeep));
    // The ellipse is wider than the packet, so the flap spans its full width. Its lowest point is
    // y 22 + 36 = 58, which is also the seal's centre and the end of the flap's gradient; move
    // these together.
    const Shape flap = body & Shape::Ellipse({60, 22}, {62, 36});
    canvas.Shadow(flap, {0, 3}, 2, Alpha(Hex("#5A0A0A"), 0.4f));
    canvas.Fill(flap, Paint::Linear({0, 10}, {0, 58}, Hex("#FF6A5C"), Hex("#E8362F")));
    const Vec2 seal{60, 58};
    canvas.Fill(Shape::Circle(seal, 17),
                Paint::Radial(seal - Vec2(5, 6), 26, Hex("#FFF1A8"), Hex("#F0A800")));
    canvas.Fill(Shape::Circle(seal, 17).Outline(2), Paint::Solid(Hex("#B86A00")));
    Lettering{.top = Hex("#C8231F"), .bottom = Hex("#9E1410")}.Draw(
        canvas, TextStamp::Fit(fonts.Bold(), "¥", 40, 18, 20), seal);
    // The grown flap is taken away, so the trim line stops short of it and shows on the lower part
    // alone.
    canvas.Fill(body.Grown(-7).Outline(1.6f) - flap.Grown(3), Paint::Solid(Alpha(kGold, 0.45f)));
    return canvas;
}

// The big closed packet of the red-packet view; the open button sits on its seal.
PictureCanvas RedPacketClosed(const PictureFonts& fonts) {
    PictureCanvas canvas(560, 760);
    const Shape body = Shape::RoundedRect(24, 16, 512, 716, 44);
    canvas.Shadow(body, {0, 12}, 10, Alpha(Hex("#4A0505"), 0.4f));
    canvas.Fill(body, Paint::Linear({0, 16}, {0, 732}, Hex("#F44A3F"), Hex("#C4201C")));
    // Reaches down to y 150 + 330 = 480, where the flap's gradient ends. Both lines of text sit
    // above that, on the flap.
    const Shape flap = body & Shape::Ellipse({280, 150}, {380, 330});
    canvas.Shadow(flap, {0, 10}, 8, Alpha(Hex("#5A0505"), 0.45f));
    canvas.Fill(flap, Paint::Linear({0, 16}, {0, 480}, Hex("#FF6B5A"), Hex("#E6352E")));
    // Clipping to the slightly smaller body keeps the gold off the packet's outer edge.
    canvas.Fill(flap.Grown(-3).Outline(5) & body.Grown(-1), Paint::Solid(Alpha(kGold, 0.85f)));
    canvas.Fill(body.Grown(-18).Outline(3) - flap.Grown(6), Paint::Solid(Alpha(kGold, 0.5f)));
    // A faint pattern of gold coins on the lower half.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows move by half a column. Even rows have coins at x 88 to 472; the odd row
            // would end at 520, so that one is dropped and its four run from 136 to 424. Both stay
            // centred on 280.
            const Vec2 at{88.f + 96.f * col + (row % 2) * 48.f, 560.f + 60.f * row};
            if (at.x < 500)
                canvas.Fill(
                    Shape::Circle(at, 13).Outline(3) | Shape::RoundedRect(at.x - 4, at.y - 4, 8, 8, 1),
                    Paint::Solid(Alpha(kGold, 0.22f)));
        }
    const TextStamp wish = TextStamp::Fit(fonts.Chinese(), "恭喜发财", 80, 330, 80, engine::FontStyle::Bold);
    Lettering{.top = Hex("#FFF1B8"),
              .bottom = Hex("#FFC94A"),
              .shadow = Alpha(Hex("#7A0A0A"), 0.5f),
              .shadowOffset = {0, 4}}
        .Draw(canvas, wish, {280, 200});
    const TextStamp line = TextStamp::Fit(fonts.Chinese(), "大吉大利", 40, 200, 40);
    // Equal top and bottom colours give this smaller line a flat fill instead of a gradient.
    Lettering{.top = Alpha(kGold, 0.9f), .bottom = Alpha(kGold, 0.9f)}.Draw(canvas, line, {280, 282});
    return canvas;
}

// The opened packet: a cream card rises from the pocket; the view writes the amount on it.
PictureCanvas RedPacketOpen() {
    PictureCanvas canvas(560, 760);
    // Everything from here is stacked in depth: back, folded flap, card, then the pocket, which
    // has to come after the card to cover its lower part.
    const Shape back = Shape::RoundedRect(24, 150, 512, 582, 44);
    canvas.Shadow(back, {0, 12}, 10, Alpha(Hex("#4A0505"), 0.4f));
    canvas.Fill(back, Paint::Linear({0, 150}, {0, 732}, Hex("#B51B18"), Hex("#8E1210")));
    // The flap folded back above the card.
    const Shape flap = Shape::Ellipse({280, 150}, {256, 96}) & Shape::RoundedRect(24, 40, 512, 112, 0);
    canvas.Fill(flap, Paint::Linear({0, 54}, {0, 150}, Hex("#E8362F"), Hex("#B51B18")));
    canvas.Fill(Shape::Ellipse({280, 150}, {256, 96}).Outline(5) & Shape::RoundedRect(24, 40, 512, 110, 0),
                Paint::Solid(Alpha(kGold, 0.8f)));
    const Shape card = Shape::RoundedRect(64, 64, 432, 470, 26);
    canvas.Shadow(card, {0, 6}, 6, Alpha(Color::Black(), 0.3f));
    canvas.Fill(card, Paint::Linear({0, 64}, {0, 534}, Hex("#FFFDF4"), Hex("#FFEFD2")));
    canvas.Fill(card.Grown(-14).Outline(3), Paint::Solid(Alpha(Hex("#E8B04A"), 0.7f)));
    // The pocket in front, its top edge dipping in the middle, trimmed in gold.
    const Shape front = back & Shape::RoundedRect(0, 290, 560, 470, 0);
    // The dip's lowest point is y 150 + 270 = 420, and it meets the packet's sides at about 320.
    // That is below the straight cut of `front` at 290, so the cut never shows. The card reaches
    // 534, hidden from 420 down in the middle.
    const Shape dip = Shape::Ellipse({280, 150}, {330, 270});
    const Shape pocket = front - dip;
    // The negative offset throws the shadow upwards, onto the card.
    canvas.Shadow(pocket, {0, -6}, 8, Alpha(Hex("#4A0505"), 0.35f));
    canvas.Fill(pocket, Paint::Linear({0, 300}, {0, 732}, Hex("#F44A3F"), Hex("#C4201C")));
    canvas.Fill(
        dip.Outline(7) & front,
        Paint::Linear({60, 0}, {500, 0}, {{0, Hex("#F0A800")}, {0.5f, Hex("#FFF1A8")}, {1, Hex("#F0A800")}}));
    // Taking away the grown dip starts this trim line a little below the pocket's gold edge.
    canvas.Fill(back.Grown(-18).Outline(3) - dip.Grown(10) - Shape::RoundedRect(0, 0, 560, 300, 0),
                Paint::Solid(Alpha(kGold, 0.5f)));
    return canvas;
}

// The gold "open" seal button of the red packet.
PictureCanvas OpenButton(const PictureFonts& fonts) {
    PictureCanvas canvas(220, 220);
    // The centre is 4 pixels above the middle of the canvas, which leaves more room at the bottom
    // for the shadow.
    const Vec2 c{110, 106};
    const Shape disc = Shape::Circle(c, 92);
    canvas.Shadow(disc, {0, 8}, 6, Alpha(Hex("#4A0505"), 0.45f));
    canvas.Fill(disc.Grown(4), Paint::Solid(Hex("#B86A00")));
    canvas.Fill(disc, Paint::Radial(c - Vec2(28, 34), 150,
                                    {{0, Hex("#FFF4B8")}, {0.45f, Hex("#FFD54A")}, {1, Hex("#E89A00")}}));
    canvas.Fill(Shape::Circle(c, 76).Outline(4), Paint::Solid(Alpha(Hex("#D98A00"), 0.75f)));
    const TextStamp open = TextStamp::Fit(fonts.Chinese(), "开", 150, 96, 96, engine::FontStyle::Bold);
    Lettering{.top = Hex("#5A3A10"),
              .bottom = Hex("#3D2608"),
              .shadow = Alpha(kWhite, 0.6f),
              .shadowOffset = {0, 3}}
        .Draw(canvas, open, c);
    canvas.Fill(Shape::Ellipse(c + Vec2(-40, -46), {26, 12}).Rotated(-38, c + Vec2(-40, -46)),
                Paint::Solid(Alpha(kWhite, 0.55f)));
    return canvas;
}

// A white glove pointing up, for the tutorial.
PictureCanvas Hand() {
    PictureCanvas canvas(160, 200);
    // The finger's round end reaches y 26 - 13 = 13, and the outline 5 more. The guide_hand recipe
    // states the fingertip position in its description, so moving the finger means updating that
    // text.
    const Shape index = Shape::Capsule({64, 26}, {64, 104}, 13);
    const Shape palm = Shape::RoundedRect(50, 86, 82, 70, 26);
    const Shape middle = Shape::Capsule({88, 90}, {88, 108}, 12.5f);
    const Shape ring = Shape::Capsule({110, 96}, {110, 112}, 11.5f);
    const Shape little = Shape::Capsule({128, 106}, {128, 118}, 9.5f);
    const Shape thumb = Shape::Capsule({56, 128}, {33, 104}, 12);
    // Joined before being outlined, so ink runs round the whole glove and not between the fingers;
    // the creases below separate those.
    const Shape glove = index | palm | middle | ring | little | thumb;
    // Turned about (97, 165), the middle of the rectangle, so the cuff tilts in place.
    const Shape cuff = Shape::RoundedRect(62, 148, 70, 34, 9).Rotated(-6, {97, 165});
    const Color ink = Hex("#2D2F3E");
    canvas.Shadow(glove | cuff, {6, 8}, 5, Alpha(Color::Black(), 0.3f));
    canvas.Fill((glove | cuff).Grown(5), Paint::Solid(ink));
    // The cuff is filled before the glove, whose palm reaches down to y 156 and covers the cuff's
    // upper edge.
    canvas.Fill(cuff, Paint::Linear({0, 148}, {0, 182}, Hex("#5AA8FF"), Hex("#2F7FE0")));
    canvas.Fill(glove, Paint::Linear({40, 0}, {140, 0}, kWhite, Hex("#E3E7F0")));
    // Short creases where the folded fingers meet.
    for (const auto& [x, from, to] :
         {std::tuple{77.f, 96.f, 106.f}, {99.5f, 101.f, 111.f}, {119.5f, 108.f, 116.f}})
        canvas.Fill(Shape::Capsule({x, from}, {x, to}, 1.6f), Paint::Solid(Alpha(ink, 0.75f)));
    canvas.Fill(Shape::Capsule({58, 34}, {58, 62}, 3), Paint::Solid(Alpha(kWhite, 0.9f)));
    return canvas;
}

// Rings spreading from a tap, under the tutorial hand's fingertip.
PictureCanvas TapRipple() {
    PictureCanvas canvas(160, 160);
    const Vec2 c{80, 80};
    canvas.Fill(Shape::Circle(c, 30), Paint::Radial(c, 30, Alpha(kWhite, 0.7f), Alpha(kWhite, 0.15f)));
    // The outer ring is fainter and thinner than the inner one, so the ripple seems to fade as it
    // spreads.
    canvas.Fill(Shape::Circle(c, 48).Outline(6), Paint::Solid(Alpha(kWhite, 0.7f)));
    canvas.Fill(Shape::Circle(c, 70).Outline(4), Paint::Solid(Alpha(kWhite, 0.4f)));
    return canvas;
}

// White particle sprites; the effects tint them.
PictureCanvas Sparkle() {
    PictureCanvas canvas(64, 64);
    const Vec2 c{32, 32};
    // The halo fades to nothing at its own radius, so the circle has no visible edge around the
    // star.
    canvas.Fill(Shape::Circle(c, 30), Paint::Radial(c, 30, Alpha(kWhite, 0.55f), Alpha(kWhite, 0)));
    canvas.Fill(Shape::Star(c, 30, 7, 4), Paint::Radial(c, 30, kWhite, Alpha(kWhite, 0.6f)));
    return canvas;
}

PictureCanvas Glow() {
    PictureCanvas canvas(64, 64);
    // The middle stop keeps 70% opacity at about a third of the radius; the rest fades to zero
    // just inside the 64-pixel canvas, so no square border appears.
    canvas.Fill(
        Shape::Circle({32, 32}, 31),
        Paint::Radial({32, 32}, 31, {{0, kWhite}, {0.35f, Alpha(kWhite, 0.7f)}, {1, Alpha(kWhite, 0)}}));
    return canvas;
}

PictureCanvas Streak() {
    PictureCanvas canvas(24, 96);
    // The round ends reach y 4 and 92, the same values as the gradient's, so the streak goes from
    // fully clear at the top to solid white at the bottom.
    canvas.Fill(Shape::Capsule({12, 10}, {12, 86}, 6),
                Paint::Linear({0, 4}, {0, 92}, Alpha(kWhite, 0), kWhite));
    return canvas;
}

}  // namespace

// The glyph-drawing recipes hold `fonts` by reference, so it must outlive the returned list and
// any later call to draw. The other lambdas copy the colours they use, since those locals are gone
// by then.
std::vector<PictureRecipe> IconPictures::Recipes(const PictureFonts& fonts) {
    const Color sunny = Hex("#FFB020"), sky = Hex("#3D9BFF"), grey = Hex("#A7AFBB"), green = Hex("#4CCB4F"),
                red = Hex("#FF5A4E"), violet = Hex("#9B6BFF");
    std::vector<PictureRecipe> p;
    p.push_back(Make("icon_pause", "round button: pause", [=] { return RoundButton(sunny, PauseSymbol()); }));
    p.push_back(
        Make("icon_play", "round button: play / continue", [=] { return RoundButton(green, PlaySymbol()); }));
    p.push_back(
        Make("icon_settings", "round button: settings gear", [=] { return RoundButton(sky, GearSymbol()); }));
    p.push_back(Make("icon_home", "round button: home", [=] { return RoundButton(sunny, HomeSymbol()); }));
    // `fonts` is captured explicitly by reference; [=] would copy the whole object into the
    // recipe.
    p.push_back(Make("icon_help", "round button: help question mark",
                     [&fonts, sky] { return HelpButton(fonts, sky); }));
    p.push_back(
        Make("icon_back", "round button: back arrow", [=] { return RoundButton(sunny, BackSymbol()); }));
    p.push_back(
        Make("icon_close", "round button: close cross", [=] { return RoundButton(red, CloseSymbol()); }));
    p.push_back(Make("icon_arrow_left", "round button: previous page",
                     [=] { return RoundButton(sunny, ChevronSymbol(-1)); }));
    p.push_back(Make("icon_arrow_right", "round button: next page",
                     [=] { return RoundButton(sunny, ChevronSymbol(1)); }));
    p.push_back(Make("icon_sound_on", "round button: sound effects on",
                     [=] { return RoundButton(sky, SoundSymbol(true)); }));
    // The muted states are grey. Sound has its own crossed speaker, while music, vibration and
    // notifications reuse their normal symbol through Struck, so a change to one of those symbols
    // changes both states.
    p.push_back(Make("icon_sound_off", "round button: sound effects off",
                     [=] { return RoundButton(grey, SoundSymbol(false)); }));
    p.push_back(
        Make("icon_music_on", "round button: music on", [=] { return RoundButton(violet, NoteSymbol()); }));
    p.push_back(Make("icon_music_off", "round button: music off",
                     [=] { return RoundButton(grey, Struck(NoteSymbol())); }));
    p.push_back(Make("icon_vibrate_on", "round button: vibration on",
                     [=] { return RoundButton(green, VibrationSymbol()); }));
    p.push_back(Make("icon_vibrate_off", "round button: vibration off",
                     [=] { return RoundButton(grey, Struck(VibrationSymbol())); }));
    p.push_back(Make("icon_bell_on", "round button: notifications on",
                     [=] { return RoundButton(sunny, BellSymbol()); }));
    p.push_back(Make("icon_bell_off", "round button: notifications off",
                     [=] { return RoundButton(grey, Struck(BellSymbol())); }));
    p.push_back(Make("icon_video", "round button: watch a video (rewarded ad)",
                     [=] { return RoundButton(green, VideoSymbol()); }));
    p.push_back(Make("icon_battle", "round button: battle, crossed swords",
                     [=] { return RoundButton(red, SwordsSymbol()); }));
    p.push_back(Make("icon_heart", "heart (a revival life)", [=] { return Heart(true); }));
    p.push_back(Make("icon_heart_empty", "empty heart slot", [=] { return Heart(false); }));
    // Coin works from the size given here, so another size needs no other change to its shapes.
    p.push_back(Make("icon_coin", "gold yuan coin", [&fonts] { return Coin(fonts, 96); }));
    p.push_back(Make("icon_crown", "gold crown (best score)", [=] { return Crown(); }));
    p.push_back(Make("icon_magnet", "magnet item", [=] { return Magnet(); }));
    p.push_back(Make("icon_redpacket", "small red packet for the red-packet button",
                     [&fonts] { return RedPacketIcon(fonts); }));
    p.push_back(Make("redpacket_closed", "closed red packet with its wish, under the open button",
                     [&fonts] { return RedPacketClosed(fonts); }));
    p.push_back(Make("redpacket_open", "opened red packet: card for the amount above the pocket",
                     [=] { return RedPacketOpen(); }));
    p.push_back(Make("redpacket_seal", "gold \"开\" seal of the red packet, its open button",
                     [&fonts] { return OpenButton(fonts); }));
    p.push_back(
        Make("guide_hand", "tutorial hand pointing up (fingertip at 64, 14)", [=] { return Hand(); }));
    p.push_back(Make("guide_ripple", "tap ripple under the tutorial hand", [=] { return TapRipple(); }));
    // The particle sprites stay white so that a tint can give them any colour.
    p.push_back(Make("fx_star", "white four-pointed sparkle particle (tinted by effects)",
                     [=] { return Sparkle(); }));
    p.push_back(Make("fx_glow", "white soft glow particle (tinted by effects)", [=] { return Glow(); }));
    p.push_back(Make("fx_streak", "white streak particle for fireworks (tinted by effects)",
                     [=] { return Streak(); }));
    return p;
}

}  // namespace zentrapix
