/*
 * Keeps the lists of cameras and canvases, and answers from them what is drawn and what lies under
 * a point. Both answers come from the same draw list, so hits follow the drawing order. It also
 * makes and caches shared resources: the default font and the rounded corner sprites. The lists
 * hold handles, which are checked at each use, so an entry may die before it is removed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
template <class T>
void Remove(std::vector<Handle<T>>& list, T& item) {
    std::erase_if(list, [&item](const Handle<T>& h) { return !h || h.Get() == &item; });
}

// Keys are built once per item and compared element by element, so {0, 2} comes before {0, 2, 1},
// and that before {1}. Inactive and disabled items are left out.
template <class T>
std::vector<T*> SortedByHierarchy(const std::vector<Handle<T>>& list) {
    std::vector<std::pair<std::vector<int>, T*>> keyed;
    for (const auto& handle : list)
        if (T* item = handle.Get(); item && item->IsActiveAndEnabled())
            keyed.emplace_back(HierarchyKey(item->GetNode()), item);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(keyed.size());
    for (auto& entry : keyed)
        out.push_back(entry.second);
    return out;
}
}  // namespace

UiSystem::UiSystem(Resources& resources) {
    RegisterRenderLoaders(resources);
}

UiSystem::~UiSystem() = default;

// A size of zero or less is ignored and the last good one kept. The new size is stored before the
// canvases recompute their rectangles.
void UiSystem::SetScreenSize(Vec2 size) {
    if (size == m_ScreenSize || size.x <= 0 || size.y <= 0)
        return;
    m_ScreenSize = size;
    for (Canvas* canvas : RootCanvases())
        canvas->UpdateRootRect();
}

// Removing first prevents a double entry when a camera registers again.
void UiSystem::Register(Camera& camera) {
    Remove(m_Cameras, camera);
    m_Cameras.emplace_back(&camera);
}
void UiSystem::Unregister(Camera& camera) {
    Remove(m_Cameras, camera);
}
void UiSystem::Register(Canvas& canvas) {
    Remove(m_Canvases, canvas);
    m_Canvases.emplace_back(&canvas);
}
void UiSystem::Unregister(Canvas& canvas) {
    Remove(m_Canvases, canvas);
}

std::vector<Camera*> UiSystem::Cameras() const {
    return SortedByHierarchy(m_Cameras);
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots = SortedByHierarchy(m_Canvases);
    std::erase_if(roots, [](const Canvas* c) { return !c->IsRootCanvas(); });
    return roots;
}

DrawList UiSystem::BuildDrawList() {
    return DrawListBuilder(Cameras(), RootCanvases()).Build();
}

// Walks passes and items from last to first, so the hit drawn on top comes first in the result.
std::vector<RaycastHit> UiSystem::RaycastAll(Vec2 screenPoint) {
    const DrawList list = BuildDrawList();
    std::vector<RaycastHit> hits;
    for (auto pass = list.passes.rbegin(); pass != list.passes.rend(); ++pass) {
        // A pass without a camera is not limited to a part of the screen.
        if (pass->camera && !pass->camera->PixelRect().Contains(screenPoint))
            continue;
        // The index is tested before it is lowered, which works for unsigned values down to 0: a
        // pass from 2 to 5 visits 4, 3 and 2.
        for (size_t i = pass->end; i-- > pass->begin;) {
            const DrawItem& item = list.items[i];
            if (!item.blocksRaycasts || !item.graphic->RaycastTarget())
                continue;
            if (item.clip && !item.clip->Contains(screenPoint))
                continue;
            if (!item.graphic->Raycast(screenPoint))
                continue;
            // Items that are not interactable are reported too, with their flag, and it is left to
            // the caller what they mean.
            hits.push_back({item.graphic, item.canvas, pass->camera, item.interactable});
        }
    }
    return hits;
}

std::shared_ptr<Font> UiSystem::DefaultFont() {
    if (m_DefaultFontLooked)
        return m_DefaultFont;
    // Set before the search, so a failure is remembered as well: later calls return null without
    // searching or logging again.
    m_DefaultFontLooked = true;
    const FontLocator fonts;
    const auto regular = fonts.FindCjk(false);
    if (!regular) {
        Log::Error("No font with Chinese glyphs is installed (fonts-wqy-microhei); texts will not show");
        return nullptr;
    }
    std::string error;
    m_DefaultFont = Font::FromFile(regular->path, regular->faceIndex, error);
    if (!m_DefaultFont) {
        Log::Error("Cannot open the font " + regular->path + ": " + error);
        return nullptr;
    }
    // A bold face is optional: if none is found, it is in the same file or it does not open, the
    // regular font is used without it.
    if (const auto bold = fonts.FindCjk(true); bold && bold->path != regular->path) {
        if (auto boldFont = Font::FromFile(bold->path, bold->faceIndex, error))
            m_DefaultFont->SetBoldFace(std::move(boldFont));
    }
    return m_DefaultFont;
}

// The clamped radius is the cache key, so 0 and 1 share a sprite. A failed surface is not cached,
// and the next call tries again.
std::shared_ptr<Sprite> UiSystem::RoundedCornerSprite(int radiusPixels) {
    const int r = std::clamp(radiusPixels, 1, 256);
    if (auto it = m_RoundedCorners.find(r); it != m_RoundedCorners.end())
        return it->second;
    // Four quarter discs around a one-pixel middle, with coverage-based edges so corners stay smooth.
    const int size = 2 * r + 1;
    SurfacePtr surface = MakeSurface(size, size);
    if (!surface)
        return nullptr;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Each pixel is measured from the centre of its own corner; in the middle row or
            // column that distance is zero along the axis. For r = 2, pixel (0, 0) has its centre
            // at 0.5 and its corner at 2, so the distance is about 2.12, the coverage 2 - 2.12 +
            // 0.5 = 0.38 and the alpha 97.
            const float cx = x < r ? static_cast<float>(r) : x > r ? static_cast<float>(r + 1) : px;
            const float cy = y < r ? static_cast<float>(r) : y > r ? static_cast<float>(r + 1) : py;
            const float distance = std::hypot(px - cx, py - cy);
            const float coverage = std::clamp(r - distance + 0.5f, 0.f, 1.f);
            row[x] = (static_cast<uint32_t>(std::lround(coverage * 255)) << 24) | 0x00FFFFFFu;
        }
    }
    // Borders as wide as the radius leave just the one-pixel middle between the corners.
    const float border = static_cast<float>(r);
    auto sprite = Sprite::Whole(std::make_shared<Texture>(std::move(surface)),
                                {border, border, border, border}, "RoundedCorner" + std::to_string(r));
    m_RoundedCorners.emplace(r, sprite);
    return sprite;
}

}  // namespace engine
