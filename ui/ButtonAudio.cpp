#include "ui/ButtonAudio.h"

#include "ui/UiSound.h"

namespace zentrapix {

void ButtonAudio::Awake() {
    m_Button = GetNode().GetComponent<engine::Button>();
    if (m_Button)
        m_Listener = m_Button->OnClick().AddListener([] { PlayInterfaceSound(kClickSound); });
}

void ButtonAudio::OnDestroy() {
    if (m_Button)
        m_Button->OnClick().RemoveListener(m_Listener);
}

}  // namespace zentrapix
