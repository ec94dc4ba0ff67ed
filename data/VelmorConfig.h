#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/ServiceSingleton.h"
#include "data/proto/GameConfig.pb.h"

namespace engine {
struct BinaryAsset;
}

namespace zentrapix {

// The packaged game configuration "Data/GameConfig" (constants and the ring table), loaded once by
// the launch and kept for the whole run.
class VelmorConfig : public ServiceSingleton<VelmorConfig> {
  public:
    static constexpr std::string_view TypeName() { return "VelmorConfig"; }
    static constexpr char kResourcePath[] = "Data/GameConfig";

    enum class LoadState { NotLoaded, Loading, Loaded, Failed };

    // Starts loading in the background and returns at once. `complete` (when given) is called exactly
    // once, on the main thread, when the load has ended, successfully or not.
    void Init(std::function<void()> complete);

    // The loaded record; null before the load ends or when no load ever succeeded. A failed reload
    // keeps the record of an earlier load.
    const velmor::GameConfigAll* getConfig() const { return m_ConfigAll ? &*m_ConfigAll : nullptr; }
    // Its constants; null when there is no record or it carries none.
    const velmor::GameConfigConstant* Const() const;
    LoadState State() const { return m_State; }

  private:
    void Finish(const engine::BinaryAsset* resource);
    // Decodes the packaged bytes; false (logged) when they do not inflate or parse.
    bool LoadData(const engine::BinaryAsset& resource);

    std::optional<velmor::GameConfigAll> m_ConfigAll;
    LoadState m_State = LoadState::NotLoaded;
};

}  // namespace zentrapix
