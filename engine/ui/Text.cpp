/*
 * Turns a string into one cached white texture and draws it as a single tinted quad. Drawing takes
 * a snapshot of all that shapes the glyphs and compares it with the one behind the cached picture;
 * a difference triggers a rebuild, which picks the size, breaks the lines, rasterises each with
 * SDL_ttf, merges them and crops the result to its ink. Glyph work is done in whole pixels and
 * divided by the pixels per unit when placed in the node's rectangle. The preferred sizes lay the
 * text out afresh and leave the cache alone.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Rounds to the nearest pixel: 14 units at 1.5 pixels per unit give 21.
int Pixels(float units, float pixelsPerUnit) {
    return static_cast<int>(std::lround(units * pixelsPerUnit));
}

// The returned function keeps the bare face pointer, so it must not outlive the face. The run is
// copied into a string because SDL_ttf needs a terminating zero, which a view into the text does
// not have.
TextLayout::Measure Measurer(TTF_Font* face) {
    return [face](std::string_view run) {
        if (run.empty())
            return 0;
        int w = 0, h = 0;
        TTF_SizeUTF8(face, std::string(run).c_str(), &w, &h);
        return w;
    };
}
}  // namespace

Text::Text() = default;
Text::~Text() = default;

// The last line counts with its full height, the others with the distance between line tops: three
// lines with a skip of 20 and a height of 18 take 2 * 20 + 18 = 58 pixels.
int Text::Layout::Height() const {
    return lines.empty() ? 0 : static_cast<int>(lines.size() - 1) * lineSkip + lineHeight;
}

int Text::Layout::Width() const {
    int width = 0;
    for (const TextLine& line : lines)
        width = std::max(width, line.width);
    return width;
}

// The caller does not own the result. It is null when the text has no font and the default one
// could not be found or opened, so callers check it first.
Font* Text::ResolveFont() const {
    if (m_Font)
        return m_Font.get();
    // The UI system keeps the default font alive for the engine's lifetime.
    return Engine::Instance().Ui().DefaultFont().get();
}

float Text::CanvasPixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

// Limits that do not apply stay at -1, so resizing the rectangle of a text that overflows both
// ways, without best fit, leaves the shape equal and costs no rebuild.
Text::Shape Text::CurrentShape(float pixelsPerUnit) const {
    Shape shape;
    shape.text = m_Text;
    shape.font = ResolveFont();
    shape.fontSize = m_FontSize;
    shape.style = m_Style;
    shape.alignment = m_Alignment;
    shape.horizontal = m_Horizontal;
    shape.vertical = m_Vertical;
    shape.lineSpacing = m_LineSpacing;
    shape.bestFit = m_BestFit;
    if (m_BestFit) {
        // Accepts the two limits in either order: a minimum of 40 with a maximum of 10 still
        // searches 10 to 40.
        shape.minSize = std::min(m_MinSize, m_MaxSize);
        shape.maxSize = std::max(m_MinSize, m_MaxSize);
    }
    const Rect rect = GetNode().LocalRect();
    if (m_Horizontal == HorizontalWrapMode::Wrap || m_BestFit)
        shape.widthPixels = Pixels(rect.width, pixelsPerUnit);
    if (m_Vertical == VerticalWrapMode::Truncate || m_BestFit)
        shape.heightPixels = Pixels(rect.height, pixelsPerUnit);
    shape.pixelsPerUnit = pixelsPerUnit;
    return shape;
}

// The spacing scales the distance between line tops and not the height of a line, so at spacing 0
// all lines lie on top of each other.
Text::Layout Text::LayOut(TTF_Font* face, int maxWidth) const {
    Layout layout;
    layout.lines = TextLayout::BreakLines(m_Text, maxWidth, Measurer(face));
    layout.lineHeight = TTF_FontHeight(face);
    layout.lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(face) * m_LineSpacing));
    return layout;
}

// Binary search, which relies on a text that fits at one size also fitting at the smaller ones.
// From 10 to 40 it tries 25 first; if that fits it goes on with 26 to 40 and tries 33, else with
// 10 to 24. A size whose face cannot be opened ends the search with the best so far.
int Text::FitFontSize(Font& font, const Shape& shape) const {
    // The largest size whose layout fits both ways; the smallest when none does.
    int lo = shape.minSize, hi = shape.maxSize, best = shape.minSize;
    while (lo <= hi) {
        const int size = (lo + hi) / 2;
        TTF_Font* face = font.Face(Pixels(static_cast<float>(size), shape.pixelsPerUnit), shape.style);
        if (!face)
            break;
        const bool wrap = shape.horizontal == HorizontalWrapMode::Wrap;
        // Without wrapping the lines are laid out at full length, yet the width test below still
        // applies, so an overflowing text shrinks until its longest line fits.
        const Layout layout = LayOut(face, wrap ? shape.widthPixels : 0);
        if (layout.Width() <= shape.widthPixels && layout.Height() <= shape.heightPixels) {
            best = size;
            lo = size + 1;
        } else {
            hi = size - 1;
        }
    }
    return best;
}

// Drops the old picture first, so a failure on the way leaves nothing to draw instead of a stale
// text. The font must resolve; Draw has checked that before it calls.
void Text::Rebuild(const Shape& shape, Renderer& renderer) {
    m_Picture.reset();
    m_Lines.clear();
    Font& font = *ResolveFont();
    m_RenderedSize = shape.bestFit ? FitFontSize(font, shape) : shape.fontSize;
    TTF_Font* face = font.Face(Pixels(static_cast<float>(m_RenderedSize), shape.pixelsPerUnit), shape.style);
    if (!face) {
        Log::Error("Cannot open font " + font.Name() + " for the text at " + GetNode().Path());
        return;
    }
    Layout layout = LayOut(face, shape.horizontal == HorizontalWrapMode::Wrap ? shape.widthPixels : 0);
    if (shape.vertical == VerticalWrapMode::Truncate) {
        // Lines that do not fit are dropped whole; the first line always shows, so that a rectangle a
        // little short for this font's line height never hides a label entirely.
        size_t keep = 1;
        // With a skip of 20, a line height of 18 and 60 pixels of room, the second line ends at 38
        // and the third at 58, but a fourth would end at 78, so three are kept.
        while (keep < layout.lines.size() &&
               static_cast<int>(keep) * layout.lineSkip + layout.lineHeight <= shape.heightPixels)
            ++keep;
        if (layout.lines.size() > keep)
            layout.lines.resize(keep);
    }

    std::vector<SurfacePtr> rendered(layout.lines.size());
    int width = 0, height = 0, runs = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i].text;
        // A blank line keeps its empty slot, since the index of a line gives its vertical
        // position.
        if (line.empty())
            continue;
        SurfacePtr surface(TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255}));
        ++runs;
        // The loops below read 32-bit pixels with the alpha in the top byte, so other formats are
        // converted first.
        if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface)
            continue;
        width = std::max(width, surface->w);
        height = std::max(height, static_cast<int>(i) * layout.lineSkip + surface->h);
        rendered[i] = std::move(surface);
    }
    m_Lines = std::move(layout.lines);
    renderer.CountTextRender(runs);
    if (width <= 0 || height <= 0)
        return;

    // Lines are white coverage masks; overlapping lines (tight spacing) keep the larger coverage.
    SurfacePtr picture = MakeSurface(width, height);
    if (!picture)
        return;
    SDL_FillRect(picture.get(), nullptr, 0x00FFFFFFu);
    // The anchors are declared row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 is the
    // right column and 5 / 3 = 1 the middle row.
    const int column = static_cast<int>(shape.alignment) % 3;
    for (size_t i = 0; i < rendered.size(); ++i) {
        const SDL_Surface* line = rendered[i].get();
        if (!line)
            continue;
        const int x0 = column == 0 ? 0 : column == 1 ? (width - line->w) / 2 : width - line->w;
        const int y0 = static_cast<int>(i) * layout.lineSkip;
        for (int y = 0; y < line->h && y0 + y < height; ++y) {
            const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) +
                                                               y * line->pitch);
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture->pixels) +
                                                    (y0 + y) * picture->pitch);
            for (int x = 0; x < line->w; ++x) {
                const uint32_t alpha = std::max(in[x] >> 24, out[x0 + x] >> 24);
                out[x0 + x] = (alpha << 24) | 0x00FFFFFFu;
            }
        }
    }
    // Keep only the rows and columns with ink: blank margins would still cost blending every frame.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                                            y * picture->pitch);
        for (int x = 0; x < width; ++x)
            if (row[x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // The size before cropping is kept because Draw aligns the whole block; aligning the ink alone
    // would shift a text with its glyphs.
    m_PictureSize = {static_cast<float>(width), static_cast<float>(height)};
    if (right < 0)
        return;  // only spaces
    m_Ink = {left, top, right - left + 1, bottom - top + 1};
    SurfacePtr ink = MakeSurface(m_Ink.w, m_Ink.h);
    if (!ink)
        return;
    // Copies the alpha and colour as they are; blending would mix them with what the target holds.
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture.get(), &m_Ink, ink.get(), nullptr);
    m_Picture = std::make_unique<Texture>(std::move(ink));
}

void Text::Draw(const DrawContext& context) {
    if (m_Text.empty())
        return;
    if (!ResolveFont()) {
        if (!m_WarnedNoFont)
            Log::Error("No font for the text at " + GetNode().Path());
        m_WarnedNoFont = true;
        return;
    }
    const Shape shape = CurrentShape(context.pixelsPerUnit);
    // The shape is stored even when the rebuild failed, so the failure is not retried and logged
    // on each frame but waits for a change of shape.
    if (!m_CacheValid || !(shape == m_Cache)) {
        Rebuild(shape, context.renderer);
        m_Cache = shape;
        m_CacheValid = true;
    }
    if (!m_Picture)
        return;
    // The colour is not part of the shape, so fading or tinting a text reuses its picture.
    const Color color = DrawColor(context);
    if (color.a <= 0)
        return;

    // The whole text block sits in the rectangle by the alignment; the picture is its inked part.
    const float ppu = context.pixelsPerUnit > 0 ? context.pixelsPerUnit : 1;
    const float w = m_PictureSize.x / ppu, h = m_PictureSize.y / ppu;
    const Rect rect = GetNode().LocalRect();
    const int column = static_cast<int>(m_Alignment) % 3, row = static_cast<int>(m_Alignment) / 3;
    const float x = column == 0   ? rect.x
                    : column == 1 ? rect.x + (rect.width - w) / 2
                                  : rect.x + rect.width - w;
    // Here y grows upwards from the bottom of the rectangle: in a rectangle at 0 that is 100 high,
    // a block of 30 in the upper row starts at 70.
    const float y = row == 0 ? rect.y + rect.height - h : row == 1 ? rect.y + (rect.height - h) / 2 : rect.y;
    // The ink counts its rows from the top, so its lower edge is turned round: in a block of 50
    // pixels, ink from row 5 with 40 rows has its bottom 50 - 45 = 5 pixels above the block's.
    const TexturedQuad quad{
        {x + m_Ink.x / ppu, y + h - (m_Ink.y + m_Ink.h) / ppu, m_Ink.w / ppu, m_Ink.h / ppu},
        {0, 0, static_cast<float>(m_Ink.w), static_cast<float>(m_Ink.h)}};
    context.renderer.DrawQuads(m_Picture.get(), {&quad, 1}, context.toScreen, color);
}

// Measures at the set font size, also when best fit would draw another one.
float Text::PreferredWidth() const {
    Font* font = ResolveFont();
    const float ppu = CanvasPixelsPerUnit();
    TTF_Font* face = font ? font->Face(Pixels(static_cast<float>(m_FontSize), ppu), m_Style) : nullptr;
    return face ? LayOut(face, 0).Width() / ppu : 0;
}

float Text::PreferredHeight() const {
    Font* font = ResolveFont();
    const float ppu = CanvasPixelsPerUnit();
    TTF_Font* face = font ? font->Face(Pixels(static_cast<float>(m_FontSize), ppu), m_Style) : nullptr;
    if (!face)
        return 0;
    // A limit of 0 means unwrapped, so the height depends on the current rectangle only when the
    // text wraps.
    const int width = m_Horizontal == HorizontalWrapMode::Wrap ? Pixels(GetNode().LocalRect().width, ppu) : 0;
    return LayOut(face, width).Height() / ppu;
}

}  // namespace engine
