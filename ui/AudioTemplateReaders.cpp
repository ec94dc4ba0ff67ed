/*
 * Fills the sound and shake components from their template fields. Clips are named by resource
 * path and loaded while the template is read, so the engine's resources must be there by then; the
 * button's sound is an enum name looked up in a table instead.
 */
#include "ui/AudioTemplateReaders.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/AudioManager.h"
#include "ui/ButtonAudio.h"
#include "ui/ShakeManager.h"
#include "ui/velmor/eAudioId.h"

namespace zentrapix {

namespace {

using velmor::eAudioId;

// The names templates may use for "audioId"; a new id needs a row here to be readable.
constexpr engine::EnumName<eAudioId> kAudioIds[] = {
    {"common_audio_btn", eAudioId::common_audio_btn},
    {"common_audio_pause_in", eAudioId::common_audio_pause_in},
    {"common_audio_pause_out", eAudioId::common_audio_pause_out},
    {"common_bgm", eAudioId::common_bgm},
    {"common_Congrats", eAudioId::common_Congrats},
    {"common_Fail", eAudioId::common_Fail},
    {"NONE", eAudioId::NONE},
};

// A clip by resource path; a missing one is logged by the resources and left null, so the sound is
// skipped rather than the template refused.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
    return path.empty() ? nullptr : engine::Engine::Instance().GetResources().Load<engine::AudioClip>(path);
}

void ReadClip(engine::FieldReader& fields, std::string_view key, std::shared_ptr<engine::AudioClip>& clip) {
    std::string path;
    // When no path is read the clip stays as it was, while an empty path sets it to null.
    if (fields.Read(key, path))
        clip = LoadClip(path);
}

}  // namespace

void RegisterAudioTemplateReaders(engine::ComponentRegistry& registry) {
    registry.Register<AudioManager>("AudioManager", [](AudioManager& c, engine::FieldReader& f) {
        std::vector<std::string> combine;
        if (f.Read("m_Combine", combine)) {
            // Entries are not skipped when a clip is missing: a null keeps its place, so clip 2
            // still belongs to combo step 2 and PlayOnce stays silent for the gap.
            c.m_Combine.clear();
            for (const std::string& path : combine)
                c.m_Combine.push_back(LoadClip(path));
        }
        ReadClip(f, "m_Hit", c.m_Hit);
        ReadClip(f, "m_Money", c.m_Money);
    });
    registry.Register<ShakeManager>("ShakeManager", [](ShakeManager& c, engine::FieldReader& f) {
        f.Read("m_ShakeTime", c.m_ShakeTime);
        f.Read("m_ShakeValue", c.m_ShakeValue);
    });
    registry.Register<ButtonAudio>("ButtonAudio", [](ButtonAudio& c, engine::FieldReader& f) {
        f.Read("audioId", c.audioId, kAudioIds);
    });
}

}  // namespace zentrapix
