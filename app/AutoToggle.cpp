#include "app/AutoToggle.h"

#include "data/PrefsKeys.h"
#include "data/PrefsManager.h"
#include "engine/core/Engine.h"
#include "gameplay/GameDataManager.h"
#include "ui/ShakeUtils.h"
#include "ui/velmor/AudioManager.h"

namespace zentrapix {

void AutoToggle::Awake() {
    if (!btn)
        btn = GetNode().GetComponent<engine::Button>();
    if (btn)
        btn->OnClick().AddListener([self = engine::Handle<AutoToggle>(this)] {
            if (self)
                self->OnClick();
        });
}

bool AutoToggle::IsOn() const {
    return IsOn(type);
}

void AutoToggle::OnClick() {
    SetOn(type, !IsOn());
    Refresh();
}

void AutoToggle::Refresh() {
    const bool on = IsOn();
    if (openGo)
        openGo->SetActive(on);
    if (closeGo)
        closeGo->SetActive(!on);
}

bool AutoToggle::IsOn(Type type) {
    switch (type) {
        case Type::SoundEffect:
            return !velmor::AudioManager::IsMuted();
        case Type::Music:
            return !velmor::AudioManager::IsMusicMuted();
        case Type::Shock:
            return ShakeUtils::Instance()->IsEnable();
        case Type::Push:
            // The saved flag holds the off state.
            return !PrefsManager::GetValue<bool>(PrefsKeys::SaveFile::ENABLE_PUSH, false);
    }
    return false;
}

void AutoToggle::SetOn(Type type, bool on) {
    switch (type) {
        case Type::SoundEffect:
            velmor::AudioManager::SetMuted(!on);
            // The board's sounds follow the game data's switch: one switch for every sound effect.
            // Stored at once, as the interface switch is, since the game data saves its settings
            // only when a game ends or pauses.
            if (GameDataManager* data = GameDataManager::Existing()) {
                data->m_Audio = on;
                engine::Engine::Instance().Prefs().SetInt(GameDataManager::AUDIO, on ? 1 : 0);
            }
            return;
        case Type::Music:
            velmor::AudioManager::SetMusicMuted(!on);
            return;
        case Type::Shock: {
            ShakeUtils& shake = *ShakeUtils::Instance();
            shake.SetEnable(on);
            if (on)
                shake.ShakeSuccess();
            return;
        }
        case Type::Push:
            PrefsManager::SetValue<bool>(PrefsKeys::SaveFile::ENABLE_PUSH, !on);
            return;
    }
}

}  // namespace zentrapix
