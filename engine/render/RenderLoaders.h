#pragma once

namespace engine {

class Resources;

// Teaches the resources to read sprites from ".png" files (with border insets from an optional
// sidecar "<name>.json": {"border": [left, bottom, right, top], "pixelsPerUnit": 1}) and fonts from
// ".ttf", ".otf" and ".ttc" files.
void RegisterRenderLoaders(Resources& resources);

}  // namespace engine
