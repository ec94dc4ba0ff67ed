/*
 * Draws the number bricks for two skins, a glossy candy one and a notebook doodle one. Recipes
 * pairs each value with a path and a deferred drawing call, which picks the colour from the skin's
 * palette by the value's index. Both drawing methods work from back to front on a fresh square
 * canvas: the card or plate, then the number, then extra marks from 1024 up. The value 8192 has a
 * very dark colour in both palettes and therefore gets golden lettering.
 */
#include "tools/zentrapix-assets/BrickPictures.h"

#include <algorithm>
#include <cmath>

#include "tools/zentrapix-assets/CandyPlate.h"
#include "tools/zentrapix-assets/Lettering.h"
#include "tools/zentrapix-assets/PictureColors.h"

namespace zentrapix {

using colors::Hex;
using engine::Color;
using engine::Vec2;

namespace {

constexpr float kSize = BrickPictures::kCellSize;

// The number as large as the brick allows; four digits switch to the condensed cut so they stay tall.
TextStamp Number(const PictureFonts& fonts, int value, float maxWidth) {
    // The digit count picks font and sizes: 64 gets the bold cut with 104 and 80, 128 the same cut
    // with 104 and 62, and 1024 the condensed cut with 72 and 62.
    const std::string digits = std::to_string(value);
    if (digits.size() >= 4)
        return TextStamp::Fit(fonts.CondensedBold(), digits, 72, maxWidth, 62);
    return TextStamp::Fit(fonts.Bold(), digits, 104, maxWidth, digits.size() == 3 ? 62 : 80);
}

// A four-pointed sparkle, the mark of the big values.
void Sparkle(PictureCanvas& canvas, Vec2 at, float size, Color color) {
    // The inner radius is 0.38 of the outer one, so a sparkle of size 11 narrows to about 4.2
    // between its points.
    canvas.Fill(Shape::Star(at, size, size * 0.38f, 4), Paint::Solid(color));
}

}  // namespace

const BrickPictures::Palette& BrickPictures::DayPalette() {
    // Entry i belongs to the value 2 << i, so the order matters: index 6 is 128. An entry too many
    // does not compile, but a missing one does, shifting the later colours and leaving a default
    // colour at the end.
    static const Palette palette = {
        Hex("#FFC93C"),  // 2 sunflower
        Hex("#FF9A2E"),  // 4 tangerine
        Hex("#FF6B4A"),  // 8 coral
        Hex("#F7436D"),  // 16 watermelon
        Hex("#E046B8"),  // 32 magenta
        Hex("#A45BF0"),  // 64 violet
        Hex("#5A6CF6"),  // 128 periwinkle
        Hex("#2E9BFA"),  // 256 azure
        Hex("#14C2D6"),  // 512 lagoon
        Hex("#1FC883"),  // 1024 mint
        Hex("#86CC2E"),  // 2048 lime
        Hex("#3B3FA0"),  // 4096 indigo
        Hex("#2A2540"),  // 8192 midnight, with a golden number
    };
    return palette;
}

const BrickPictures::Palette& BrickPictures::NotebookPalette() {
    // Uses the same index order as DayPalette. The notebook drawing uses the colour for tint,
    // border and number alike, so a change here affects all three.
    static const Palette palette = {
        Hex("#3D8BE0"),  // 2 blue ink
        Hex("#1FA39D"),  // 4 teal
        Hex("#43A047"),  // 8 green
        Hex("#98B419"),  // 16 olive
        Hex("#F0B400"),  // 32 marker yellow
        Hex("#F57A1F"),  // 64 orange
        Hex("#E53935"),  // 128 red
        Hex("#DE3FA0"),  // 256 magenta
        Hex("#9E3FD0"),  // 512 purple
        Hex("#5A4FD8"),  // 1024 violet
        Hex("#283C9C"),  // 2048 navy
        Hex("#8A5533"),  // 4096 sepia
        Hex("#2B2B2B"),  // 8192 graphite, with a golden number
    };
    return palette;
}

PictureCanvas BrickPictures::DrawDay(const PictureFonts& fonts, int value, Color color) {
    PictureCanvas canvas(kCellSize, kCellSize);
    const bool top = value >= 8192;
    CandyPlate plate{.base = color,
                     .radius = 32,
                     .lip = 11,
                     .shadowBlur = 3.5f,
                     .shadowOffset = {0, 3},
                     .shadowOpacity = 0.35f,
                     .gloss = 0.30f};
    // The plate covers x 6 to 176 and y 5 to 173 of the 182 cell. The wider gap of 9 at the bottom
    // leaves room for the shadow, which is shifted down by 3 and blurred.
    const float margin = 6;
    plate.Draw(canvas, margin, margin - 1, kSize - 2 * margin, kSize - 2 * margin - 2);
    // Centres the number on the raised face and not on the whole plate: the face is 168 - 11 = 157
    // high, so its middle is at 83.5, and one more unit down gives 84.5.
    const Vec2 centre{kSize / 2, margin - 1 + (kSize - 2 * margin - 2 - plate.lip) / 2 + 1};

    const TextStamp number = Number(fonts, value, 138);
    // Outline and shadow are darker shades of the brick colour, so the white number stands out on
    // light bricks such as the yellow 2 and still matches them.
    Lettering lettering{.top = Color::White(),
                        .bottom = colors::Hex("#FFF6E8"),
                        .outline = colors::Darker(color, 0.42f),
                        .outlineWidth = 4.5f,
                        .shadow = colors::Alpha(colors::Darker(color, 0.6f), 0.45f),
                        .shadowOffset = {0, 4}};
    // Replaces the whole lettering, so a field not listed here falls back to its default and not
    // to the value set above.
    if (top)
        lettering = {.top = Hex("#FFF3B0"),
                     .bottom = Hex("#FFB800"),
                     .outline = Hex("#5A3A00"),
                     .outlineWidth = 4.5f,
                     .shadow = colors::Alpha(Color::Black(), 0.5f),
                     .shadowOffset = {0, 4}};
    lettering.Draw(canvas, number, centre);

    // 1024 and 2048 get two sparkles at the top right; 4096 and 8192 get a third at the lower
    // left.
    if (value >= 1024) {
        const Color spark = top ? Hex("#FFD54A") : colors::Alpha(Color::White(), 0.9f);
        Sparkle(canvas, {kSize - 36, 32}, 11, spark);
        Sparkle(canvas, {kSize - 54, 22}, 5, spark);
        if (value >= 4096)
            Sparkle(canvas, {34, kSize - 48}, 7, spark);
    }
    return canvas;
}

PictureCanvas BrickPictures::DrawNotebook(const PictureFonts& fonts, int value, Color ink) {
    PictureCanvas canvas(kCellSize, kCellSize);
    const Color paper = Hex("#FFFDF5");
    // The card is 162 wide and high and ends at x 171 and y 170. Moved by 4 and 5, its shadow
    // reaches 175 both ways and stays inside the 182 cell.
    const float left = 9, top = 8, side = kSize - 20, radius = 26;
    const Shape card = Shape::RoundedRect(left, top, side, side, radius);
    const Vec2 centre{left + side / 2, top + side / 2};

    // A sticker drawn on paper: a flat offset shadow in the ink, then the tinted card.
    canvas.Fill(card.Moved({4, 5}), Paint::Solid(colors::Alpha(colors::Darker(ink, 0.35f), 0.30f)));
    canvas.Fill(card, Paint::Linear({0, top}, {0, top + side}, colors::Mix(paper, ink, 0.38f),
                                    colors::Mix(paper, ink, 0.50f)));
    // Faint ruled lines of the notebook page, inside the card only.
    const Shape inside = card.Grown(-5);
    // With top 8 and side 162 the lines start at y 34, 60, 86, 112 and 138; the next, 164, is past
    // the limit of 162. Intersecting with the shrunken card cuts them off at its rounded edge.
    for (float y = top + 26; y < top + side - 8; y += 26)
        canvas.Fill(Shape::RoundedRect(left, y, side, 1.6f, 0) & inside,
                    Paint::Solid(colors::Alpha(colors::Darker(ink, 0.2f), 0.16f)));
    // The pen goes round twice and never quite on the same line.
    canvas.Fill(card.Outline(5.5f), Paint::Solid(ink));
    canvas.Fill(card.Rotated(1.4f, centre).Moved({1.5f, -1.2f}).Outline(2.2f),
                Paint::Solid(colors::Alpha(colors::Darker(ink, 0.1f), 0.65f)));

    const bool topValue = value >= 8192;
    // Light inks are darkened more so that the number stays readable on its tinted card. A
    // luminance of 0.45 gives 0.2 * 1.3 = 0.26; below about 0.34 the minimum of 0.12 applies, and
    // above about 0.63 the maximum of 0.5.
    const float darken = std::clamp((colors::Luminance(ink) - 0.25f) * 1.3f, 0.12f, 0.5f);
    const Color numberInk = colors::Darker(ink, darken);
    const TextStamp number = Number(fonts, value, 134);
    Lettering lettering{.top = numberInk,
                        .bottom = numberInk,
                        .outline = paper,
                        .outlineWidth = 3.5f,
                        .shadow = colors::Alpha(ink, 0.35f),
                        .shadowOffset = {3, 3}};
    // The graphite ink of 8192 would give an almost black number, so gold with a dark outline
    // replaces the ink lettering completely.
    if (topValue)
        lettering = {.top = Hex("#FFD23F"),
                     .bottom = Hex("#E8A100"),
                     .outline = Hex("#2B2B2B"),
                     .outlineWidth = 4,
                     .shadow = colors::Alpha(Color::Black(), 0.4f),
                     .shadowOffset = {3, 3}};
    lettering.Draw(canvas, number, centre);

    // Doodled stars for the big values, drawn as outlines like a pen would.
    if (value >= 1024) {
        // The stars take the brick's own ink, except on 8192, where yellow matches the golden
        // number.
        const Color doodle = topValue ? Hex("#F0B400") : ink;
        canvas.Fill(Shape::Star({kSize - 38, 34}, 12, 5.5f, 5, 8).Outline(2.6f), Paint::Solid(doodle));
        if (value >= 4096)
            canvas.Fill(Shape::Star({36, kSize - 40}, 9, 4, 5, -10).Outline(2.4f), Paint::Solid(doodle));
    }
    return canvas;
}

// Nothing is drawn here: the list holds all day bricks first, then all notebook bricks, and each
// picture is made when its function is called.
std::vector<PictureRecipe> BrickPictures::Recipes(const PictureFonts& fonts) {
    std::vector<PictureRecipe> pictures;
    for (int i = 0; i < kValueCount; ++i) {
        const int value = ValueAt(i);
        // The function keeps a reference to the fonts, so they must outlive the returned recipes.
        // The value and the index are copied because they change or end with each turn of the
        // loop.
        pictures.push_back(
            {PathOf(skins::kDay, value), "brick " + std::to_string(value) + ", sunny candy",
             [&fonts, value, i] { return DrawDay(fonts, value, DayPalette()[static_cast<size_t>(i)]); },
             std::nullopt});
    }
    for (int i = 0; i < kValueCount; ++i) {
        const int value = ValueAt(i);
        pictures.push_back({PathOf(skins::kNotebook, value),
                            "brick " + std::to_string(value) + ", notebook doodle",
                            [&fonts, value, i] {
                                // The index, not the value, selects the colour; value 2 is index 0
                                // and 8192 is index 12, the last palette entry.
                                return DrawNotebook(fonts, value, NotebookPalette()[static_cast<size_t>(i)]);
                            },
                            std::nullopt});
    }
    return pictures;
}

}  // namespace zentrapix
