/*
 * Has the resource system turn .json assets into Template objects through TemplateReader; the
 * stored loader shares ownership of the registry, keeping it alive.
 */
#include "engine/templates/TemplateLoader.h"

#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"

namespace engine {

void RegisterTemplateLoader(Resources& resources, std::shared_ptr<const ComponentRegistry> registry) {
    resources.RegisterLoader<Template>({".json"}, [registry = std::move(registry)](const BinaryAsset& asset) {
        return TemplateReader::Read(asset.path, asset.Text(), registry);
    });
}

}  // namespace engine
