/*
 * Draws the panels, buttons, bars, switches and dots of the views in code and lists them as
 * recipes. Each drawing function makes its own canvas and paints it back to front, so the order of
 * the fills decides what stays visible: shadow, dark edge, body, then highlights. Recipes pairs
 * these functions with a name, a description and, where the picture may stretch, the borders that
 * hold its corners. Shapes and borders are given in the same pixels, so a change to a radius or an
 * inset has to be checked against the border in Recipes.
 */
#include "tools/zentrapix-assets/PanelPictures.h"

#include "tools/zentrapix-assets/CandyPlate.h"
#include "tools/zentrapix-assets/PictureColors.h"

namespace zentrapix {

using colors::Alpha;
using colors::Hex;
using engine::Color;
using engine::SpriteBorder;
using engine::Vec2;

namespace {

const Color kWhite = Color::White();

// The drawing function is stored, not run. PictureBaker calls it later, possibly on a worker
// thread beside others, so the functions must not share anything they change.
PictureRecipe Make(const std::string& name, std::string description, std::function<PictureCanvas()> draw,
                   std::optional<SpriteBorder> border) {
    return {skins::PathIn(skins::kDay, name), std::move(description), std::move(draw), border};
}

// The dialog card: an orange frame around a cream page, lifted by a soft shadow.
PictureCanvas DialogPanel() {
    PictureCanvas canvas(240, 240);
    // The frame leaves 14 pixels at the sides and 18 below it as room for the shadow, which is
    // moved 8 down and blurred.
    const Shape frame = Shape::RoundedRect(14, 8, 212, 214, 46);
    const Shape page = Shape::RoundedRect(28, 22, 184, 184, 34);
    canvas.Shadow(frame, {0, 8}, 6, Alpha(Hex("#5A2A00"), 0.32f));
    // The edge is a copy 2 pixels larger, filled first; the frame then covers all of it but the
    // rim.
    canvas.Fill(frame.Grown(2), Paint::Solid(Hex("#C2561C")));
    canvas.Fill(frame, Paint::Linear({0, 8}, {0, 222},
                                     {{0, Hex("#FFC24D")}, {0.5f, Hex("#FFA23A")}, {1, Hex("#F07F2A")}}));
    // A lit line just inside the frame that fades out by y 80. The intersection with the frame
    // keeps it off the dark edge.
    canvas.Fill(frame.Grown(-3).Outline(3) & frame,
                Paint::Linear({0, 8}, {0, 80}, Alpha(kWhite, 0.7f), Alpha(kWhite, 0)));
    canvas.Fill(page.Grown(2.5f), Paint::Solid(Hex("#D8762A")));
    canvas.Fill(page, Paint::Linear({0, 22}, {0, 206}, Hex("#FFFBF0"), Hex("#FFF1D6")));
    // The page sits a little below the frame: a shade under its top edge.
    canvas.Fill(page - page.Moved({0, 6}), Paint::Solid(Alpha(Hex("#B4642A"), 0.22f)));
    return canvas;
}

// A ribbon for a dialog's title, its folded ends outside the stretching middle.
PictureCanvas TitleRibbon() {
    PictureCanvas canvas(440, 136);
    const Color red = Hex("#FF5468"), deep = Hex("#C92A45");
    // Both tails come from one set of points, mirrored by side about x 220: cx is 50 or 390, the
    // tips lie at x 2 and 438 and the inner ends at 90 and 350, hidden under the front. Mirroring
    // reverses the turning direction of the points, so this relies on Polygon taking either.
    for (float side : {-1.f, 1.f}) {
        const float cx = 220 + side * 170;
        // The tail: a band with a notch, behind the front.
        std::vector<Vec2> tail = {{cx - side * 40, 40},
                                  {cx + side * 48, 40},
                                  {cx + side * 30, 74},
                                  {cx + side * 48, 108},
                                  {cx - side * 40, 108}};
        canvas.Fill(Shape::Polygon(tail).Grown(3), Paint::Solid(Hex("#8E1B30")));
        canvas.Fill(Shape::Polygon(tail), Paint::Linear({0, 40}, {0, 108}, Hex("#E8445C"), deep));
        // The fold where the tail turns under the front.
        std::vector<Vec2> fold = {{cx - side * 40, 96}, {cx - side * 10, 96}, {cx - side * 40, 116}};
        // The fold starts at y 96, the front's lower edge, and hangs 20 pixels below it, so it
        // stays in sight once the front is drawn.
        canvas.Fill(Shape::Polygon(fold), Paint::Solid(Hex("#7A1428")));
    }
    // Drawn after the tails, to cover their inner ends. The tails reach down to y 108, 12 pixels
    // past the front, which makes them look set back.
    const Shape front = Shape::RoundedRect(44, 16, 352, 80, 16);
    canvas.Shadow(front, {0, 6}, 4, Alpha(Hex("#5A0A1A"), 0.35f));
    canvas.Fill(front.Grown(3), Paint::Solid(Hex("#8E1B30")));
    canvas.Fill(front,
                Paint::Linear({0, 16}, {0, 96}, {{0, colors::Lighter(red, 0.25f)}, {0.6f, red}, {1, deep}}));
    canvas.Fill(Shape::RoundedRect(56, 22, 328, 22, 11) & front,
                Paint::Linear({0, 22}, {0, 44}, Alpha(kWhite, 0.45f), Alpha(kWhite, 0.05f)));
    // Stitching along both edges.
    for (float x = 62; x < 380; x += 18) {
        // Steps of 18 from 62 give 18 stitches, the last from x 368 to 377, so the rows sit almost
        // evenly in the front, which spans 44 to 396.
        canvas.Fill(Shape::RoundedRect(x, 27, 9, 2.5f, 1.2f), Paint::Solid(Alpha(kWhite, 0.55f)));
        canvas.Fill(Shape::RoundedRect(x, 84, 9, 2.5f, 1.2f), Paint::Solid(Alpha(kWhite, 0.4f)));
    }
    return canvas;
}

// A sunken well inside a dialog page, for scores and lists.
PictureCanvas InsetWell() {
    PictureCanvas canvas(120, 120);
    const Shape well = Shape::RoundedRect(4, 4, 112, 112, 26);
    canvas.Fill(well, Paint::Linear({0, 4}, {0, 116}, Hex("#F3DDB8"), Hex("#F8E8CB")));
    // Taking away the well moved 5 down leaves a strip along its top edge, y 4 to 9, as the shade
    // of the rim. The next fill turns this round: the moved copy without the well leaves a lit
    // strip below, y 116 to 118.
    canvas.Fill(well - well.Moved({0, 5}), Paint::Solid(Alpha(Hex("#A8672B"), 0.28f)));
    canvas.Fill(well.Moved({0, 2}) - well, Paint::Solid(Alpha(kWhite, 0.8f)));
    return canvas;
}

// A white row of a list, with a thin warm edge and a shadow below.
PictureCanvas ListRow() {
    PictureCanvas canvas(160, 112);
    const Shape row = Shape::RoundedRect(6, 4, 148, 96, 24);
    canvas.Shadow(row, {0, 5}, 3, Alpha(Hex("#8A4A10"), 0.22f));
    canvas.Fill(row.Grown(2), Paint::Solid(Hex("#F2CF9B")));
    canvas.Fill(row, Paint::Linear({0, 4}, {0, 100}, kWhite, Hex("#FFF7EA")));
    return canvas;
}

// The dark glass toast behind tips and notices.
PictureCanvas TipToast() {
    PictureCanvas canvas(160, 104);
    const Shape toast = Shape::RoundedRect(4, 4, 152, 96, 40);
    canvas.Fill(toast,
                Paint::Linear({0, 4}, {0, 100}, Alpha(Hex("#2A2F4A"), 0.86f), Alpha(Hex("#151827"), 0.9f)));
    // The rim is pulled in by 1.5 so that it lies on the glass and not on the bare canvas around
    // it.
    canvas.Fill(toast.Grown(-1.5f).Outline(1.5f), Paint::Solid(Alpha(kWhite, 0.18f)));
    return canvas;
}

// The buttons differ in base colour alone, so a change of size or radius here affects all five and
// the border they share in Recipes.
PictureCanvas Button(Color base) {
    PictureCanvas canvas(280, 132);
    CandyPlate{.base = base,
               .radius = 42,
               .lip = 12,
               .shadowBlur = 4,
               .shadowOffset = {0, 5},
               .shadowOpacity = 0.35f,
               .gloss = 0.38f,
               .outline = 3}
        .Draw(canvas, 8, 6, 264, 116);
    return canvas;
}

PictureCanvas ProgressFrame() {
    PictureCanvas canvas(360, 64);
    const Shape frame = Shape::RoundedRect(4, 4, 352, 54, 27);
    // Filled before the frame, which hides all but the lowest 3 pixels, y 58 to 61: a light lip
    // under the bar.
    canvas.Fill(frame.Moved({0, 3}), Paint::Solid(Alpha(kWhite, 0.55f)));
    canvas.Fill(frame, Paint::Linear({0, 4}, {0, 58}, Hex("#5B3516"), Hex("#7A4A22")));
    // Shrinking the frame by 6 puts the groove at y 10 to 52, the span its gradient is written
    // for.
    const Shape groove = frame.Grown(-6);
    canvas.Fill(groove, Paint::Linear({0, 10}, {0, 52}, Hex("#2E1A0A"), Hex("#4A2C12")));
    canvas.Fill(groove - groove.Moved({0, 4}), Paint::Solid(Alpha(Color::Black(), 0.35f)));
    return canvas;
}

PictureCanvas ProgressFill() {
    PictureCanvas canvas(360, 44);
    const Shape fill = Shape::RoundedRect(2, 2, 356, 40, 20);
    canvas.Fill(fill, Paint::Linear({0, 2}, {0, 42},
                                    {{0, Hex("#C8F56A")}, {0.5f, Hex("#6FD62E")}, {1, Hex("#3FA81E")}}));
    canvas.Fill(Shape::RoundedRect(14, 6, 332, 12, 6),
                Paint::Linear({0, 6}, {0, 18}, Alpha(kWhite, 0.7f), Alpha(kWhite, 0.15f)));
    // The outline straddles the edge of the shrunken shape, so the intersection cuts off what
    // would spill outside the bar.
    canvas.Fill(fill.Grown(-1).Outline(2) & fill, Paint::Solid(Alpha(Hex("#2E7D12"), 0.5f)));
    return canvas;
}

// A plain white ring for countdowns: tinted by its image, drawn whole as the track and radially
// filled on top as the time left.
PictureCanvas ProgressRing() {
    PictureCanvas canvas(256, 256);
    const Vec2 centre{128, 128};
    // The band is 122 - 94 = 28 pixels wide and keeps 6 pixels clear of the canvas edge.
    canvas.Fill(Shape::Circle(centre, 122) - Shape::Circle(centre, 94), Paint::Solid(kWhite));
    return canvas;
}

PictureCanvas Switch(bool on) {
    PictureCanvas canvas(152, 88);
    const Shape track = Shape::RoundedRect(6, 8, 140, 70, 35);
    const Color base = on ? Hex("#46C94E") : Hex("#B9BEC8");
    canvas.Fill(track.Moved({0, 3}), Paint::Solid(Alpha(Color::Black(), 0.15f)));
    // The darker shade is at the top, the reverse of a raised button, so the track looks sunken.
    canvas.Fill(track, Paint::Linear({0, 8}, {0, 78}, colors::Darker(base, 0.2f), base));
    canvas.Fill(track - track.Moved({0, 5}), Paint::Solid(Alpha(Color::Black(), 0.18f)));
    // The knob sits on the centre of one of the track's round ends: 6 + 35 = 41 or 146 - 35 = 111,
    // at y 8 + 35 = 43. Its radius of 29 leaves 6 pixels of track around it.
    const Vec2 knob{on ? 111.f : 41.f, 43};
    const Shape disc = Shape::Circle(knob, 29);
    canvas.Shadow(disc, {0, 4}, 3, Alpha(Color::Black(), 0.3f));
    canvas.Fill(disc, Paint::Linear({0, 14}, {0, 72}, kWhite, Hex("#E6E9EF")));
    // The mark goes on the half the knob leaves free. The two strokes of the tick are joined into
    // one shape and filled once; filled apart, their translucent ends would add up to a brighter
    // spot at the joint.
    if (on)
        canvas.Fill(Shape::Capsule({30, 44}, {40, 54}, 4) | Shape::Capsule({40, 54}, {58, 32}, 4),
                    Paint::Solid(Alpha(kWhite, 0.95f)));
    else
        canvas.Fill(Shape::Circle({110, 43}, 13).Outline(5), Paint::Solid(Alpha(kWhite, 0.9f)));
    return canvas;
}

PictureCanvas PageDot(bool on) {
    PictureCanvas canvas(40, 40);
    // Both states share the canvas size and the dot's centre, so swapping the pictures does not
    // move the dot.
    const Shape dot = Shape::Circle({20, 20}, 15);
    if (on) {
        canvas.Fill(dot.Grown(2), Paint::Solid(Hex("#C2561C")));
        canvas.Fill(dot, Paint::Linear({0, 5}, {0, 35}, Hex("#FFC24D"), Hex("#F07F2A")));
        canvas.Fill(Shape::Ellipse({20, 13}, {8, 4}), Paint::Solid(Alpha(kWhite, 0.6f)));
    } else {
        canvas.Fill(dot, Paint::Solid(Alpha(Hex("#8C6A4A"), 0.35f)));
    }
    return canvas;
}

}  // namespace

std::vector<PictureRecipe> PanelPictures::Recipes() {
    std::vector<PictureRecipe> p;
    // The frame's corners end 14 + 46 = 60 pixels from the left and 8 + 46 = 54 from the top, so
    // borders of 64 and more keep the curves out of the stretching middle.
    p.push_back(Make("panel_dialog", "dialog card: orange frame around a cream page", DialogPanel,
                     SpriteBorder{64, 68, 64, 64}));
    // The wide borders of 120 hold the tails and folds, which reach in to about x 93 and x 347, so
    // only the front between them stretches.
    p.push_back(
        Make("panel_title", "ribbon for a dialog title", TitleRibbon, SpriteBorder{120, 44, 120, 40}));
    p.push_back(
        Make("panel_inner", "sunken well inside a dialog page", InsetWell, SpriteBorder{34, 34, 34, 34}));
    p.push_back(Make("panel_row", "white list row", ListRow, SpriteBorder{36, 40, 36, 36}));
    p.push_back(
        Make("panel_tip", "dark glass toast for tips and notices", TipToast, SpriteBorder{46, 46, 46, 46}));
    const std::pair<const char*, const char*> buttons[] = {
        {"btn_green", "#4CCB4F"}, {"btn_yellow", "#FFC233"}, {"btn_red", "#FF5A4E"},
        {"btn_blue", "#3D9BFF"},  {"btn_grey", "#A7AFBB"},
    };
    // Skipping 4 characters drops "btn_" from the name, so "btn_green" is described as "green"; a
    // new name needs a prefix of that length. The lambda copies the pointer to a string literal,
    // so the recipe can outlive this array.
    for (const auto& [name, colour] : buttons)
        p.push_back(Make(
            name, std::string("candy button, ") + (name + 4), [colour] { return Button(Hex(colour)); },
            SpriteBorder{60, 66, 60, 54}));
    p.push_back(Make("progress_frame", "progress bar groove", ProgressFrame, SpriteBorder{30, 30, 30, 30}));
    // Borders of 22 just hold the round ends: the inset of 2 plus the radius of 20.
    p.push_back(
        Make("progress_fill", "progress bar fill, lime green", ProgressFill, SpriteBorder{22, 18, 22, 18}));
    // From here on there is no border: these pictures are not sliced, and Encode writes no sidecar
    // for them.
    p.push_back(
        Make("progress_ring", "countdown ring, white (tinted by its image)", ProgressRing, std::nullopt));
    p.push_back(Make(
        "toggle_on", "on/off switch, on", [] { return Switch(true); }, std::nullopt));
    p.push_back(Make(
        "toggle_off", "on/off switch, off", [] { return Switch(false); }, std::nullopt));
    p.push_back(Make(
        "dot_on", "page indicator, current page", [] { return PageDot(true); }, std::nullopt));
    p.push_back(Make(
        "dot_off", "page indicator, other page", [] { return PageDot(false); }, std::nullopt));
    return p;
}

}  // namespace zentrapix
