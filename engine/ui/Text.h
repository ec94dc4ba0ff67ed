#pragma once

#include <SDL_rect.h>

#include <memory>
#include <string>

#include "engine/render/FontStyle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// UTF-8 text in its node's rectangle. The glyphs are rasterised white into a cached picture, drawn
// tinted by the colour; the picture is rebuilt only when something that shapes the glyphs changes
// (text, font, size, style, alignment, spacing, and the rectangle where it wraps or truncates).
// Without a font of its own it uses the system's CJK font.
class Text : public Graphic {
  public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font) { m_Font = std::move(font); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size > 0 ? size : 1; }
    FontStyle GetFontStyle() const { return m_Style; }
    void SetFontStyle(FontStyle style) { m_Style = style; }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { m_Alignment = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return m_Horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { m_Horizontal = mode; }
    VerticalWrapMode VerticalOverflow() const { return m_Vertical; }
    void SetVerticalOverflow(VerticalWrapMode mode) { m_Vertical = mode; }
    // A multiple of the font's line height.
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing > 0 ? spacing : 0; }
    // Best fit: the largest size in [min, max] at which the text fits its rectangle.
    bool ResizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool fit) { m_BestFit = fit; }
    int ResizeTextMinSize() const { return m_MinSize; }
    int ResizeTextMaxSize() const { return m_MaxSize; }
    void SetResizeTextMinSize(int size) { m_MinSize = size > 0 ? size : 1; }
    void SetResizeTextMaxSize(int size) { m_MaxSize = size > 0 ? size : 1; }

    // The size the last drawn picture used (the best fit's choice, else the font size).
    int RenderedFontSize() const { return m_RenderedSize; }
    // Lines of the last drawn picture (after wrapping and truncation).
    const std::vector<TextLine>& RenderedLines() const { return m_Lines; }

    // Width of the longest line unwrapped, and height of the text wrapped at the current width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void Draw(const DrawContext& context) override;

  private:
    // Everything that shapes the glyphs; a change means the picture must be rebuilt.
    struct Shape {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        float lineSpacing = 1;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        int widthPixels = -1;   // only when wrapping or fitting
        int heightPixels = -1;  // only when truncating or fitting
        float pixelsPerUnit = 1;
        bool operator==(const Shape&) const = default;
    };
    struct Layout {
        std::vector<TextLine> lines;
        int lineSkip = 0;    // pixels between line tops
        int lineHeight = 0;  // pixels of one line
        int Height() const;
        int Width() const;
    };

    Font* ResolveFont() const;
    Shape CurrentShape(float pixelsPerUnit) const;
    float CanvasPixelsPerUnit() const;
    // Lines of the text at a pixel size, wrapped at maxWidth (<= 0: unwrapped).
    Layout LayOut(TTF_Font* face, int maxWidth) const;
    int FitFontSize(Font& font, const Shape& shape) const;
    void Rebuild(const Shape& shape, Renderer& renderer);

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_Style = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_Horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_Vertical = VerticalWrapMode::Truncate;
    float m_LineSpacing = 1;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    Shape m_Cache;
    bool m_CacheValid = false;
    std::unique_ptr<Texture> m_Picture;  // the inked part of the text block
    Vec2 m_PictureSize;                  // the whole block, in pixels
    SDL_Rect m_Ink{};                    // where the picture sits in the block (rows from the top)
    std::vector<TextLine> m_Lines;
    int m_RenderedSize = 0;
    bool m_WarnedNoFont = false;
};

}  // namespace engine
