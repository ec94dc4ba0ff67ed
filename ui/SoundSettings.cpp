/*
 * Routes reads and writes of the sound switches through replaceable functions held in one shared
 * set. Every call looks up the current function, so a replacement takes effect at once.
 */
#include "ui/SoundSettings.h"

#include "engine/core/Engine.h"

namespace zentrapix {

SoundSettings::Sources& SoundSettings::Current() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static Sources sources;
    return sources;
}

void SoundSettings::SetSavedInts(SavedInts source) {
    Current().saved = std::move(source);
}

int SoundSettings::GetSavedInt(const std::string& key, int fallback) {
    // A copy: the source may replace itself while it runs.
    if (auto get = Current().saved.get)
        return get(key, fallback);
    // With neither a source nor an engine, reads give the fallback and writes are dropped.
    engine::Engine* engine = engine::Engine::TryInstance();
    return engine ? engine->Prefs().GetInt(key, fallback) : fallback;
}

void SoundSettings::SetSavedInt(const std::string& key, int value) {
    if (auto set = Current().saved.set) {
        set(key, value);
        return;
    }
    if (engine::Engine* engine = engine::Engine::TryInstance())
        engine->Prefs().SetInt(key, value);
}

void SoundSettings::SetGameAudioSwitch(std::function<bool()> isOn) {
    Current().gameAudio = std::move(isOn);
}

bool SoundSettings::GameAudioOn() {
    // Copied before the call for the same reason as in GetSavedInt.
    if (auto isOn = Current().gameAudio)
        return isOn();
    return true;
}

void SoundSettings::Reset() {
    // Empties all three functions together.
    Current() = {};
}

}  // namespace zentrapix
