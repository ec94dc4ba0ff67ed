#include "engine/templates/TemplateSceneSource.h"

#include "engine/core/Engine.h"
#include "engine/templates/Template.h"

namespace engine {

void InstallTemplateSceneSource(SceneManager& scenes, std::string folder) {
    scenes.SetSource([folder = std::move(folder)](const std::string& name, Scene& scene) {
        Resources& resources = Engine::Instance().GetResources();
        const std::string path = folder + "/" + name;
        // An unknown scene is the scene manager's to report; only a broken file is ours.
        if (!resources.Exists(path, {".json"}))
            return false;
        std::shared_ptr<Template> source = resources.Load<Template>(path);
        if (!source)
            return false;
        source->InstantiateScene(scene);
        return true;
    });
}

}  // namespace engine
