/*
 * Registers the loaders that turn the bytes of picture and font files into sprites and fonts. The
 * sprite loader decodes the texture first and looks for the sidecar settings only when that works;
 * the font loader goes straight to Font::FromBytes. A file that cannot be used is logged with its
 * path and yields null, while a bad sidecar value merely falls back to its default.
 */
#include "engine/render/RenderLoaders.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
struct SpriteSettings {
    SpriteBorder border;
    float pixelsPerUnit = 1;
};

// Reads "<path>.json" beside the picture. A broken sidecar is logged and ignored: the picture still
// shows, only without its slicing.
SpriteSettings ReadSidecar(const Resources& resources, const std::string& path) {
    SpriteSettings settings;
    const std::string file = resources.Resolve(path, {".json"});
    // Having no sidecar is normal, so the defaults are returned without a warning.
    if (file.empty())
        return settings;
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The false turns exceptions off: broken text comes back as a discarded value, which the next
    // test catches.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Warning("Sprite settings are not a JSON object: " + path + ".json");
        return settings;
    }
    if (const auto it = json.find("border"); it != json.end()) {
        // The number test must come before get, which throws on other types. A rejected border
        // keeps its default, and pixelsPerUnit is still read below.
        if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const auto& v) {
                return v.is_number() && v.template get<double>() >= 0;
            })) {
            settings.border = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                               (*it)[3].get<float>()};
        } else {
            Log::Warning("Sprite border must be four non-negative numbers [left, bottom, right, top]: " +
                         path + ".json");
        }
    }
    if (const auto it = json.find("pixelsPerUnit"); it != json.end()) {
        if (it->is_number() && it->get<double>() > 0)
            settings.pixelsPerUnit = it->get<float>();
        else
            Log::Warning("Sprite pixelsPerUnit must be a positive number: " + path + ".json");
    }
    return settings;
}
}  // namespace

void RegisterRenderLoaders(Resources& resources) {
    // The loader keeps a reference to resources for finding the sidecar, so it must not run after
    // they are destroyed.
    resources.RegisterLoader<
        Sprite>({".png"}, [&resources](const BinaryAsset& asset) -> std::shared_ptr<Sprite> {
        std::string error;
        std::shared_ptr<Texture> texture = Texture::Decode(asset.bytes, error);
        if (!texture) {
            Log::Warning("Picture " + asset.path + " could not be decoded: " + error);
            return nullptr;
        }
        const SpriteSettings settings = ReadSidecar(resources, asset.path);
        // The size is read here because the texture pointer is moved into the sprite on the next
        // statement.
        const Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        return std::make_shared<Sprite>(std::move(texture), rect, settings.border, settings.pixelsPerUnit,
                                        asset.path);
    });
    resources.RegisterLoader<Font>(
        {".ttf", ".otf", ".ttc"}, [](const BinaryAsset& asset) -> std::shared_ptr<Font> {
            std::string error;
            // A ".ttc" collection can hold several faces; index 0 picks the first.
            auto font = Font::FromBytes(asset.bytes, asset.path, 0, error);
            if (!font)
                Log::Warning("Font " + asset.path + " could not be opened: " + error);
            return font;
        });
}

}  // namespace engine
