/*
 * Builds the recipes for the combo banners, the logo and the new-record badge. Recipes only lists
 * them: each entry carries a path, a description and a function that draws the picture when it is
 * called. Those functions hold a reference to the fonts, so the fonts must outlive the recipes.
 * The drawing functions paint from back to front on a canvas of fixed size, so the order of their
 * calls decides what covers what.
 */
#include "tools/zentrapix-assets/TitlePictures.h"

#include <array>
#include <cmath>
#include <string_view>

#include "tools/zentrapix-assets/BrickPictures.h"
#include "tools/zentrapix-assets/Lettering.h"
#include "tools/zentrapix-assets/PictureColors.h"

namespace zentrapix {

using colors::Alpha;
using colors::Hex;
using engine::Color;
using engine::FontStyle;
using engine::Vec2;

namespace {

const Color kWhite = Color::White();

// How a combo banner is coloured: its letters' fill, their outline and the burst behind them.
struct ComboTier {
    Color top, bottom, outline, burst;
    // UTF-8 text for the ribbon, drawn with the Chinese font.
    std::string_view praise;
};

// Both ends of the range count, hence the added one.
constexpr int kComboCount = TitlePictures::kLastCombo - TitlePictures::kFirstCombo + 1;

// Row 0 belongs to kFirstCombo and the rest follow in combo order, so a wider range needs new rows
// here. The table is static because the recipes keep references to its rows after Recipes has
// returned.
const std::array<ComboTier, kComboCount>& ComboTiers() {
    static const std::array<ComboTier, kComboCount> tiers = {{
        {Hex("#D8FAFF"), Hex("#37B5FF"), Hex("#123C8C"), Hex("#7FD8FF"), "不错"},
        {Hex("#E6FFB8"), Hex("#45C93A"), Hex("#175A1C"), Hex("#A8F07A"), "很棒"},
        {Hex("#FFF8B8"), Hex("#FFC21F"), Hex("#804400"), Hex("#FFE36B"), "厉害"},
        {Hex("#FFE6B0"), Hex("#FF8A1F"), Hex("#732B00"), Hex("#FFB36B"), "太棒了"},
        {Hex("#FFD2C8"), Hex("#FF3D3D"), Hex("#690808"), Hex("#FF8A7A"), "精彩"},
        {Hex("#FFD8F0"), Hex("#FF3FA4"), Hex("#690A44"), Hex("#FF8AD0"), "完美"},
        {Hex("#EEDBFF"), Hex("#A64DFF"), Hex("#36096B"), Hex("#C99AFF"), "无敌"},
        {Hex("#D8E2FF"), Hex("#5360FF"), Hex("#12186B"), Hex("#9AA6FF"), "超神"},
        {Hex("#FFF8C8"), Hex("#FFB300"), Hex("#5A2A00"), Hex("#FFD54A"), "传奇"},
        {Hex("#FFFFFF"), Hex("#FFCC00"), Hex("#B3001B"), Hex("#FF5A5A"), "神级"},
    }};
    return tiers;
}

// Rays of light behind a title: a many-pointed star fading out from its centre.
void Burst(PictureCanvas& canvas, Vec2 centre, float radius, int rays, Color color) {
    // Opacity falls from 0.9 at the centre through 0.45 halfway to 0 at the full radius, so the
    // tips of the rays dissolve without an edge.
    canvas.Fill(Shape::Star(centre, radius, radius * 0.42f, rays, 6),
                Paint::Radial(centre, radius,
                              {{0, Alpha(color, 0.9f)}, {0.5f, Alpha(color, 0.45f)}, {1, Alpha(color, 0)}}));
    // A soft white core over the middle of the rays.
    canvas.Fill(Shape::Circle(centre, radius * 0.55f),
                Paint::Radial(centre, radius * 0.55f, Alpha(kWhite, 0.55f), Alpha(kWhite, 0)));
}

PictureCanvas ComboBanner(const PictureFonts& fonts, int combo, const ComboTier& tier) {
    PictureCanvas canvas(640, 260);
    // Runs from 0 at the first combo to exactly 1 at the last, because it divides by the steps
    // between combos and not by their count. The range must therefore hold at least two combos.
    // The burst radius grows with it from 150 to 240.
    const float heat = static_cast<float>(combo - TitlePictures::kFirstCombo) / (kComboCount - 1);
    Burst(canvas, {320, 110}, 150 + 90 * heat, 14 + combo, tier.burst);
    if (combo >= 10)  // the last two shine in every colour
        for (int i = 0; i < 6; ++i) {
            // Steps of 1.05 radians are about a sixth of a turn, which spreads the six stars
            // evenly over an ellipse around the centre of the burst.
            const Vec2 at{320 + 250 * std::cos(i * 1.05f + 0.4f), 110 + 95 * std::sin(i * 1.05f + 0.4f)};
            canvas.Fill(Shape::Star(at, 16, 5, 4),
                        Paint::Solid(BrickPictures::DayPalette()[static_cast<size_t>(i * 2)]));
        }

    // Shared by the word and the number so that both match.
    const Lettering letters{.top = tier.top,
                            .bottom = tier.bottom,
                            .outline = tier.outline,
                            .outlineWidth = 8,
                            .shadow = Alpha(colors::Darker(tier.outline, 0.4f), 0.55f),
                            .shadowOffset = {0, 7}};
    // The widest word and number allowed, 350 and 190, make 562 with the gap, which leaves 39
    // pixels on either side of the canvas for outlines.
    const TextStamp word = TextStamp::Fit(fonts.Bold(), "COMBO", 110, 350, 92, FontStyle::Italic);
    const TextStamp count =
        TextStamp::Fit(fonts.Bold(), "×" + std::to_string(combo), 150, 190, 118, FontStyle::Italic);
    // The word and the number are centred as one group. With widths 330 and 150 the total is 502
    // and left is 69; the word is centred on 234 and the number on 496, ending at 571, again 69
    // from the edge.
    const float gap = 22, total = static_cast<float>(word.Width() + count.Width()) + gap;
    const float left = 320 - total / 2;
    letters.Draw(canvas, word, {left + static_cast<float>(word.Width()) / 2, 108});
    letters.Draw(
        canvas, count,
        {left + static_cast<float>(word.Width()) + gap + static_cast<float>(count.Width()) / 2, 100});

    // The word of praise on a ribbon under the title.
    const TextStamp praise = TextStamp::Fit(fonts.Chinese(), tier.praise, 46, 200, 46, FontStyle::Bold);
    // Leaves 45 pixels on each side of the text, so the ribbon follows the length of the praise.
    const float ribbonWidth = static_cast<float>(praise.Width()) + 90;
    const Shape ribbon = Shape::RoundedRect(320 - ribbonWidth / 2, 180, ribbonWidth, 60, 30);
    canvas.Shadow(ribbon, {0, 4}, 3, Alpha(Color::Black(), 0.3f));
    // The enlarged copy goes under the ribbon and shows as a 3 pixel border.
    canvas.Fill(ribbon.Grown(3), Paint::Solid(tier.outline));
    canvas.Fill(ribbon, Paint::Linear({0, 180}, {0, 240}, colors::Lighter(tier.bottom, 0.15f),
                                      colors::Darker(tier.bottom, 0.2f)));
    Lettering{.outline = Alpha(tier.outline, 0.9f), .outlineWidth = 3}.Draw(canvas, praise, {320, 210});
    return canvas;
}

// "Zentrapix" with each letter on a little tilted brick of its own colour, over a ribbon.
PictureCanvas Logo(const PictureFonts& fonts) {
    PictureCanvas canvas(1000, 440);
    const std::string_view name = "ZENTRAPIX";
    const float tile = 104, pitch = 106;
    // Nine letters at a pitch of 106 take 954 pixels, so the row starts at 23.
    const float left = 500 - pitch * static_cast<float>(name.size()) / 2;
    Burst(canvas, {500, 175}, 170, 24, Hex("#FFF3A0"));
    for (size_t i = 0; i < name.size(); ++i) {
        // Moves three palette entries per letter to keep neighbours apart in colour, wrapping at
        // kValueCount.
        const Color color = BrickPictures::DayPalette()[(i * 3 + 1) % BrickPictures::kValueCount];
        // Even letters get -7 to -5 and odd ones 4 to 6: the first three are -7, 5 and -5. The
        // last term keeps bricks that lean the same way from looking identical.
        const float tilt = (i % 2 == 0 ? -6.f : 5.f) + static_cast<float>(i % 3) - 1;
        const Vec2 centre{left + pitch * (static_cast<float>(i) + 0.5f), 170.f + (i % 2 == 0 ? -8.f : 10.f)};
        const Shape brick = Shape::RoundedRect(centre.x - tile / 2, centre.y - tile / 2, tile, tile, 22)
                                .Rotated(tilt, centre);
        // The face is 9 pixels shorter than the brick, whose darker colour shows below it as a
        // thick lower side. Both turn about the same centre to stay aligned.
        const Shape face = Shape::RoundedRect(centre.x - tile / 2, centre.y - tile / 2, tile, tile - 9, 22)
                               .Rotated(tilt, centre);
        canvas.Shadow(brick, {0, 8}, 5, Alpha(Hex("#3A1A00"), 0.35f));
        canvas.Fill(brick.Grown(4), Paint::Solid(colors::Darker(color, 0.55f)));
        canvas.Fill(brick, Paint::Solid(colors::Darker(color, 0.25f)));
        canvas.Fill(face, Paint::Linear({0, centre.y - tile / 2}, {0, centre.y + tile / 2},
                                        colors::Lighter(color, 0.3f), color));
        canvas.Fill(
            face & Shape::RoundedRect(centre.x - tile / 2 + 10, centre.y - tile / 2 + 6, tile - 20, 30, 14)
                       .Rotated(tilt, centre),
            Paint::Solid(Alpha(kWhite, 0.3f)));
        // Taking one byte per letter works because the name is plain ASCII. The letter is drawn 4
        // pixels above the brick's centre, since the shorter face has its middle 4.5 pixels
        // higher.
        const TextStamp letter = TextStamp::Fit(fonts.Bold(), name.substr(i, 1), 90, 70, 70);
        // Letters are drawn upright; the tilt of the bricks alone gives the bounce.
        Lettering{.outline = colors::Darker(color, 0.5f),
                  .outlineWidth = 5,
                  .shadow = Alpha(colors::Darker(color, 0.6f), 0.5f),
                  .shadowOffset = {0, 4}}
            .Draw(canvas, letter, centre + Vec2(0, -4));
    }
    // Spans 240 to 760, centred on the canvas, and 300 to 384 down, so the motto is placed at y
    // 342.
    const Shape ribbon = Shape::RoundedRect(240, 300, 520, 84, 42);
    canvas.Shadow(ribbon, {0, 6}, 4, Alpha(Hex("#5A0A1A"), 0.35f));
    canvas.Fill(ribbon.Grown(4), Paint::Solid(Hex("#8E1B30")));
    canvas.Fill(ribbon, Paint::Linear({0, 300}, {0, 384}, Hex("#FF7A88"), Hex("#E0304A")));
    canvas.Fill(Shape::RoundedRect(262, 306, 476, 26, 13), Paint::Solid(Alpha(kWhite, 0.3f)));
    const TextStamp motto =
        TextStamp::Fit(fonts.Chinese(), "合并 · 射击 · 连击", 52, 460, 54, FontStyle::Bold);
    Lettering{.outline = Hex("#8E1B30"), .outlineWidth = 3}.Draw(canvas, motto, {500, 342});
    return canvas;
}

// The new-record badge: a gold star beside a red ribbon.
PictureCanvas NewRecordBadge(const PictureFonts& fonts) {
    PictureCanvas canvas(440, 180);
    // Painted before the burst and the star, which then cover its left end.
    const Shape ribbon = Shape::RoundedRect(110, 50, 300, 86, 43);
    canvas.Shadow(ribbon, {0, 6}, 4, Alpha(Color::Black(), 0.3f));
    canvas.Fill(ribbon.Grown(4), Paint::Solid(Hex("#8E1B30")));
    canvas.Fill(ribbon, Paint::Linear({0, 50}, {0, 136}, Hex("#FF7A88"), Hex("#E0304A")));
    canvas.Fill(Shape::RoundedRect(130, 56, 260, 24, 12), Paint::Solid(Alpha(kWhite, 0.3f)));
    const TextStamp text = TextStamp::Fit(fonts.Chinese(), "新纪录", 60, 200, 58, FontStyle::Bold);
    // Centred on 282, right of the ribbon's middle at 260, to clear the star: text of the full 200
    // width starts at 182, while the star and its border end near 170.
    Lettering{.top = kWhite, .bottom = Hex("#FFF0C0"), .outline = Hex("#8E1B30"), .outlineWidth = 4}.Draw(
        canvas, text, {282, 93});
    const Vec2 c{96, 90};
    // A radius of 90 around y 90 just fills the height of the canvas.
    Burst(canvas, c, 90, 12, Hex("#FFE36B"));
    const Shape star = Shape::Star(c, 66, 30, 5).Grown(4);
    canvas.Shadow(star, {0, 6}, 4, Alpha(Hex("#6B3A00"), 0.4f));
    canvas.Fill(star.Grown(4), Paint::Solid(Hex("#B86A00")));
    // The gradient covers 24 to 156, the star's centre plus and minus its radius of 66.
    canvas.Fill(star, Paint::Linear({0, 24}, {0, 156},
                                    {{0, Hex("#FFF6B0")}, {0.5f, Hex("#FFD23F")}, {1, Hex("#F0A000")}}));
    canvas.Fill(Shape::Star(c, 40, 18, 5).Grown(2), Paint::Solid(Alpha(kWhite, 0.35f)));
    return canvas;
}

}  // namespace

std::vector<PictureRecipe> TitlePictures::Recipes(const PictureFonts& fonts) {
    std::vector<PictureRecipe> p;
    for (int combo = kFirstCombo; combo <= kLastCombo; ++combo) {
        const ComboTier& tier = ComboTiers()[static_cast<size_t>(combo - kFirstCombo)];
        // The function takes combo by value, as the loop goes on changing it, but can refer to the
        // tier in the static table.
        p.push_back({ComboPath(combo),
                     "combo banner \"COMBO ×" + std::to_string(combo) + "\" with \"" +
                         std::string(tier.praise) + "\"",
                     [&fonts, combo, &tier] { return ComboBanner(fonts, combo, tier); }, std::nullopt});
    }
    p.push_back({skins::PathIn(skins::kDay, "logo"), "logo title on bouncing letter bricks",
                 [&fonts] { return Logo(fonts); }, std::nullopt});
    p.push_back({skins::PathIn(skins::kDay, "badge_new_record"), "new-record badge \"新纪录\"",
                 [&fonts] { return NewRecordBadge(fonts); }, std::nullopt});
    return p;
}

}  // namespace zentrapix
