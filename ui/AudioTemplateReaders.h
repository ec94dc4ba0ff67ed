#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// Template readers of the sound and vibration components:
//  - "AudioManager": "m_Combine" (an array of clip paths, one per combo step), "m_Hit", "m_Money"
//    (clip paths, "audio/game_hit");
//  - "ShakeManager": "m_ShakeTime" (seconds), "m_ShakeValue" ([x, y] or [x, y, z] strength);
//  - "ButtonAudio": "audioId" (a sound's name, "common_audio_btn").
// Registered after the UI component readers: the ButtonAudio entry here, with its field, replaces
// theirs.
void RegisterAudioTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
