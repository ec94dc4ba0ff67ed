#include "ui/ButtonAudio.h"

#include "ui/ButtonAudioIgnore.h"
#include "ui/UiSound.h"

namespace zentrapix {

void ButtonAudio::OnEnable() {
    // Looked up here rather than at Awake: a template may add the button after this component.
    m_Button = GetNode().GetComponent<engine::Button>();
    if (m_Button)
        m_Listener = m_Button->OnClick().AddListener([this] { OnClick(); });
}

void ButtonAudio::OnDisable() {
    if (m_Button)
        m_Button->OnClick().RemoveListener(m_Listener);
    m_Button = nullptr;
}

void ButtonAudio::OnClick() {
    if (!GetNode().GetComponent<ButtonAudioIgnore>())
        PlayInterfaceSound(audioId);
}

}  // namespace zentrapix
