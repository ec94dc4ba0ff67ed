#include "data/VelmorConfig.h"

#include <memory>
#include <string>

#include "data/GameConfigCodec.h"
#include "engine/app/Log.h"
#include "engine/resources/Resources.h"
#include "ui/Res.h"

namespace zentrapix {

void VelmorConfig::Init(std::function<void()> complete) {
    Res* res = Res::Instance();
    if (!res) {
        // The app is quitting: nothing will load, but the caller still hears that the load ended.
        Finish(nullptr);
        if (complete)
            complete();
        return;
    }
    m_State = LoadState::Loading;
    res->LoadAsync<engine::BinaryAsset>(
        kResourcePath, "bytes",
        [self = engine::Handle<VelmorConfig>(this),
         complete = std::move(complete)](std::shared_ptr<engine::BinaryAsset> resource) {
            // The caller is told even if this service went first; there is nothing left to fill then.
            if (self)
                self->Finish(resource.get());
            if (complete)
                complete();
        },
        Res::GROUP_DATA);
}

const velmor::GameConfigConstant* VelmorConfig::Const() const {
    return m_ConfigAll && m_ConfigAll->has_constants() ? &m_ConfigAll->constants() : nullptr;
}

void VelmorConfig::Finish(const engine::BinaryAsset* resource) {
    if (resource)
        LoadData(*resource);
    m_State = m_ConfigAll ? LoadState::Loaded : LoadState::Failed;
}

bool VelmorConfig::LoadData(const engine::BinaryAsset& resource) {
    std::string error;
    auto config = GameConfigCodec::Decode(resource.bytes, error);
    if (!config) {
        engine::Log::Warning(std::string("Game configuration '") + kResourcePath + "' not loaded: " + error);
        return false;
    }
    m_ConfigAll = std::move(*config);
    return true;
}

}  // namespace zentrapix
