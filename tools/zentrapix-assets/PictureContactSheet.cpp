/*
 * Decodes the baked PNG bytes, lays the pictures out in rows and draws them over a checkerboard
 * with an offscreen renderer, then saves the result. The nine-slice borders are collected in a
 * pass of their own, then Flow gives each picture its place, and only then is the sheet's height
 * known and the renderer made. Without a filter, SheetPainter also puts two mock game screens
 * together in a band kept free at the top. Layout is counted from the top down, while the renderer
 * counts from the bottom up, so tops are flipped when drawing.
 */
#include "tools/zentrapix-assets/PictureContactSheet.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/NineSlice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace zentrapix {

using engine::Rect;

namespace {

constexpr int kSheetWidth = 2480;  // two mock-up screens side by side
constexpr int kGap = 8;
constexpr int kCell = 300;  // largest side of a scaled picture

// One drawing of a picture on the sheet. The border and unitsPerTexel matter only when `sliced` is
// set; otherwise the whole texture is stretched over the rectangle. The shared pointer keeps the
// texture alive until the sheet is drawn.
struct Placed {
    std::shared_ptr<engine::Texture> texture;
    engine::SpriteBorder border;
    bool sliced = false;
    float unitsPerTexel = 1;
    float left = 0, top = 0, width = 0, height = 0;  // on the sheet, y down
};

// The size is tested first because the subtraction is unsigned and would wrap for a text shorter
// than the suffix.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Cuts at the last dot, so "UI/DAY/board.png" and a sidecar "UI/DAY/board.json" get the same map
// key. A path without a dot comes back whole.
std::string Stem(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

// Lays pictures out in rows top-down; a row breaks when the next one does not fit.
class Flow {
  public:
    // A row breaks only if it already holds something, so a picture wider than the sheet still
    // gets placed instead of leaving an empty row behind. Pictures 300 wide start at 8, 316, 624
    // and so on: the eighth ends at 2464, within the limit of 2472, and the ninth goes to a new
    // row.
    void Place(Placed item) {
        if (m_X > kGap && m_X + item.width > kSheetWidth - kGap)
            NewRow();
        item.left = static_cast<float>(m_X);
        item.top = static_cast<float>(m_Y);
        m_X += static_cast<int>(item.width) + kGap;
        m_RowHeight = std::max(m_RowHeight, static_cast<int>(item.height));
        m_Items.push_back(std::move(item));
    }
    // The next row starts below the tallest picture of this one, whatever the heights of the
    // others.
    void NewRow() {
        m_Y += m_RowHeight + kGap;
        m_X = kGap;
        m_RowHeight = 0;
    }
    // Counts the row still being filled, so no closing NewRow is needed before asking.
    int Height() const { return m_Y + m_RowHeight + kGap; }
    // Leaves a band of this height at the top.
    void Reserve(int height) { m_Y += height + kGap; }
    const std::vector<Placed>& Items() const { return m_Items; }

  private:
    int m_X = kGap, m_Y = kGap, m_RowHeight = 0;
    std::vector<Placed> m_Items;
};

// Draws pictures onto the sheet by their resource path, placed top-down like a layout tool would.
class SheetPainter {
  public:
    // The renderer and both maps are held by reference and must outlive the painter. The sheet's
    // height is needed to turn tops into the renderer's y.
    SheetPainter(engine::Renderer& renderer,
                 const std::map<std::string, std::shared_ptr<engine::Texture>>& textures,
                 const std::map<std::string, engine::SpriteBorder>& borders, int sheetHeight)
        : m_Renderer(renderer), m_Textures(textures), m_Borders(borders), m_SheetHeight(sheetHeight) {}

    // The picture of `name` in `skin`, falling back to the default skin as the game does.
    void Draw(const std::string& skin, const std::string& name, float left, float top, float width = 0,
              float height = 0) {
        std::string path = "UI/" + skin + "/" + name;
        if (!m_Textures.contains(path))
            path = "UI/DAY/" + name;
        const auto it = m_Textures.find(path);
        // Neither the skin nor DAY has the picture. Throwing here makes a missing picture stop the
        // sheet rather than leave a hole in the mock-up.
        if (it == m_Textures.end())
            throw std::runtime_error("the contact sheet's mock-up needs a picture " + path);
        engine::Texture& texture = *it->second;
        const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
        // A width or height of 0 means the picture's own size, each side on its own.
        width = width > 0 ? width : w;
        height = height > 0 ? height : h;
        // A rectangle's y is its lower edge counted from the bottom: on a sheet 2000 high, a
        // picture 100 high with its top at 8 gets y = 2000 - 8 - 100 = 1892.
        const Rect target{left, static_cast<float>(m_SheetHeight) - top - height, width, height};
        std::vector<engine::TexturedQuad> quads;
        // A picture with a border is sliced at any size, so panels and buttons keep their corners
        // when a call asks for other measures.
        if (const auto border = m_Borders.find(path); border != m_Borders.end())
            engine::AppendNineSlice(target, {0, 0, w, h}, border->second, 1, true, quads);
        else
            quads.push_back({target, {0, 0, w, h}});
        m_Renderer.DrawQuads(&texture, quads, {}, engine::Color::White());
    }
    // A flat rectangle: with no texture bound, the colour alone is drawn, and its alpha lets what
    // lies beneath show through.
    void Shade(float left, float top, float width, float height, engine::Color color) {
        const engine::TexturedQuad quad{
            Rect{left, static_cast<float>(m_SheetHeight) - top - height, width, height}, {}};
        m_Renderer.DrawQuads(nullptr, {&quad, 1}, {}, color);
    }

  private:
    engine::Renderer& m_Renderer;
    const std::map<std::string, std::shared_ptr<engine::Texture>>& m_Textures;
    const std::map<std::string, engine::SpriteBorder>& m_Borders;
    int m_SheetHeight;
};

// Two such screens with three gaps take 2184 of the sheet's 2480 pixels in width.
constexpr int kMockWidth = 1080, kMockHeight = 1920;

// A game screen put together from the pictures, as the views will lay them out: the board with some
// bricks, the top bar, the aimed column, the next brick and a combo banner; optionally a dialog on top.
void DrawMockScreen(SheetPainter& paint, const std::string& skin, float x, float y, bool withDialog) {
    // Five columns of 182 take 910, which leaves 85 on either side of a screen 1080 wide.
    constexpr float boardLeft = 85, boardTop = 330, cell = 182;
    paint.Draw(skin, "bg_game", x, y);
    paint.Draw(skin, "board", x + boardLeft, y + boardTop);
    paint.Draw(skin, "column_focus", x + boardLeft + 2 * cell, y + boardTop);
    const std::vector<std::vector<int>> columns = {
        {2, 8, 64}, {4, 16}, {128, 1024, 2}, {8192, 4096, 32, 4}, {256, 512}};
    // Each inner list is a column from the top down, and the value names the picture:
    // columns[2][1] is 1024, so "note1024" is drawn at x + 449, y + 512.
    for (size_t c = 0; c < columns.size(); ++c)
        for (size_t r = 0; r < columns[c].size(); ++r)
            paint.Draw(skin, "note" + std::to_string(columns[c][r]),
                       x + boardLeft + cell * static_cast<float>(c),
                       y + boardTop + cell * static_cast<float>(r));
    // The strip is 28 pixels high, so taking off 14 centres it on the height 1111 below the
    // board's top.
    paint.Draw(skin, "line_danger", x + boardLeft, y + boardTop + 1111 - 14);
    paint.Draw(skin, "note2048", x + boardLeft + 2 * cell, y + 1490);
    paint.Draw(skin, "guide_hand", x + boardLeft + 2 * cell + 60, y + 1560);
    paint.Draw(skin, "icon_back", x + 28, y + 60);
    paint.Draw(skin, "icon_help", x + 790, y + 60);
    paint.Draw(skin, "icon_pause", x + 924, y + 60);
    paint.Draw(skin, "panel_inner", x + 330, y + 64, 420, 140);
    paint.Draw(skin, "icon_crown", x + 480, y + 20);
    paint.Draw(skin, "icon_redpacket", x + 940, y + 1600);
    paint.Draw(skin, "icon_coin", x + 40, y + 1620);
    paint.Draw(skin, "combo5", x + 220, y + 560);
    if (!withDialog)
        return;
    // Darkens everything drawn so far; the dialog's pieces must follow it to stay bright.
    paint.Shade(x, y, kMockWidth, kMockHeight, {0, 0, 0, 0.55f});
    paint.Draw(skin, "panel_dialog", x + 120, y + 520, 840, 880);
    paint.Draw(skin, "panel_title", x + 190, y + 460, 700, 136);
    paint.Draw(skin, "icon_close", x + 860, y + 470);
    const char* rows[][2] = {
        {"icon_sound_on", "toggle_on"}, {"icon_music_off", "toggle_off"}, {"icon_vibrate_on", "toggle_on"}};
    for (int i = 0; i < 3; ++i) {
        // Rows are 150 apart and 128 high, which leaves 22 between them.
        const float top = y + 640 + 150.f * i;
        paint.Draw(skin, "panel_row", x + 190, top, 700, 128);
        paint.Draw(skin, rows[i][0], x + 214, top);
        paint.Draw(skin, rows[i][1], x + 700, top + 20);
    }
    paint.Draw(skin, "btn_green", x + 240, y + 1110, 600, 132);
    paint.Draw(skin, "btn_grey", x + 240, y + 1250, 280, 110);
    paint.Draw(skin, "btn_red", x + 560, y + 1250, 280, 110);
    paint.Draw(skin, "dot_on", x + 500, y + 1420);
    paint.Draw(skin, "dot_off", x + 550, y + 1420);
}

}  // namespace

void PictureContactSheet::Write(const std::vector<BakedFile>& files, const std::string& pngPath,
                                const Options& options) {
    // Borders are read before any picture is placed, so the order of a picture and its sidecar in
    // `files` does not matter.
    std::map<std::string, engine::SpriteBorder> borders;
    for (const BakedFile& file : files)
        if (EndsWith(file.path, ".json")) {
            const auto json = nlohmann::json::parse(file.bytes.begin(), file.bytes.end());
            const auto& b = json.at("border");
            // The array's order is that of the sidecar: left, bottom, right, top.
            borders[Stem(file.path)] = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(),
                                        b[3].get<float>()};
        }

    std::map<std::string, std::shared_ptr<engine::Texture>> textures;
    Flow flow;
    // The mock-ups need many pictures by name and throw when one is absent, so they are left out
    // as soon as a filter may have skipped some.
    const bool mockUps = options.only.empty();
    if (mockUps)
        flow.Reserve(kMockHeight);
    std::string previousFolder;
    for (const BakedFile& file : files) {
        if (!EndsWith(file.path, ".png") || file.path.find(options.only) == std::string::npos)
            continue;
        std::string error;
        std::shared_ptr<engine::Texture> texture = engine::Texture::Decode(file.bytes, error);
        if (!texture)
            throw std::runtime_error(file.path + " does not decode: " + error);
        textures[Stem(file.path)] = texture;
        // Bricks share a folder with other pictures, so a made-up "/bricks" is added to give them
        // rows of their own. Only neighbours in `files` are compared: a folder that comes up again
        // later starts another row.
        const bool brick = file.path.find("/note") != std::string::npos;
        const std::string folder = file.path.substr(0, file.path.rfind('/')) + (brick ? "/bricks" : "");
        if (!previousFolder.empty() && folder != previousFolder)
            flow.NewRow();
        previousFolder = folder;

        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        // Scales down, never up: a picture of 1080 by 1920 gets 300 / 1920 = 0.15625 and becomes
        // 168.75 by 300, while a small icon stays as it is. A positive zoom overrides this for
        // bricks too.
        const float fit = brick ? 1.f : std::min(1.f, static_cast<float>(kCell) / std::max(w, h));
        const float scale = options.zoom > 0 ? static_cast<float>(options.zoom) : fit;
        // The border scale does not go below 1, so the stretched copy shows its corners at full
        // size even when the plain copy is shrunk.
        Placed item{texture, {}, false, std::max(1.f, scale), 0, 0, w * scale, h * scale};
        // Place takes a copy, so the same item can be changed and placed a second time below.
        flow.Place(item);
        if (const auto it = borders.find(Stem(file.path)); it != borders.end()) {
            // Stretched wider and taller than drawn, to show that the corners keep their shape.
            item.border = it->second;
            item.sliced = true;
            // The fixed 120 wins for pictures narrower than 150: 100 becomes 220, while 400
            // becomes 720. In height the fixed 24 wins below 96.
            item.width = std::max(w * 1.8f, w + 120) * std::max(1.f, scale);
            item.height = std::max(h * 1.25f, h + 24) * std::max(1.f, scale);
            flow.Place(item);
        }
    }

    const int height = flow.Height();
    // Made only now, because its height is that of the finished layout.
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(kSheetWidth, height);
    if (!renderer)
        throw std::runtime_error("cannot make an offscreen renderer for the contact sheet");
    renderer->BeginFrame(engine::Color::FromBytes(206, 210, 218));
    // A checkerboard shows what is transparent.
    std::vector<engine::TexturedQuad> checks;
    constexpr int kCheck = 24;
    // Odd rows start one square to the right, and the step skips every second square; the cleared
    // background shows through as the other colour.
    for (int y = 0; y < height; y += kCheck)
        for (int x = (y / kCheck) % 2 * kCheck; x < kSheetWidth; x += 2 * kCheck)
            checks.push_back({Rect{static_cast<float>(x), static_cast<float>(y), kCheck, kCheck}, {}});
    renderer->DrawQuads(nullptr, checks, {}, engine::Color::FromBytes(232, 234, 238));

    // Drawn after the checkerboard and into the reserved band, so the screens cover the checks and
    // the rows below stay clear of them.
    if (mockUps) {
        SheetPainter painter(*renderer, textures, borders, height);
        DrawMockScreen(painter, "NOTEBOOK", kGap, kGap, false);
        DrawMockScreen(painter, "DAY", kGap * 2 + kMockWidth, kGap, true);
    }
    for (const Placed& item : flow.Items()) {
        // The renderer's screen has y up; the layout was made top-down.
        const Rect target{item.left, static_cast<float>(height) - item.top - item.height, item.width,
                          item.height};
        const Rect source{0, 0, static_cast<float>(item.texture->Width()),
                          static_cast<float>(item.texture->Height())};
        std::vector<engine::TexturedQuad> quads;
        if (item.sliced)
            engine::AppendNineSlice(target, source, item.border, item.unitsPerTexel, true, quads);
        else
            quads.push_back({target, source});
        renderer->DrawQuads(item.texture.get(), quads, {}, engine::Color::White());
    }
    // The frame is finished before the screenshot is taken, so that the saved picture holds all
    // the quads above.
    renderer->EndFrame();
    std::string error;
    if (!renderer->SaveScreenshot(pngPath, error))
        throw std::runtime_error("cannot save the contact sheet " + pngPath + ": " + error);
}

}  // namespace zentrapix
