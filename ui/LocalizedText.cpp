/*
 * Turns a stored text key into what the label shows: SetTextID and Refresh both end in
 * SetupTextID, which translates the key and writes the result. Awake shows the key and then
 * subscribes to language changes, and OnDestroy unsubscribes.
 */
#include "ui/LocalizedText.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/ui/Text.h"
#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix {

void LocalizedText::SetTextID(std::string textID) {
    if (textID.empty())
        return;
    SetupTextID(std::move(textID));
}

void LocalizedText::SetupTextID(std::string textID) {
    _textID = std::move(textID);
    engine::Text* label = Label();
    if (!label)
        return;
    label->SetText(LangProxy::Translate(_textID, replaces));
}

void LocalizedText::Refresh() {
    if (!_textID.empty())
        SetupTextID(_textID);
}

void LocalizedText::Awake() {
    Refresh();
    Message::AddListener(MsgType::CHANGE_LANGUAGE, MessageListener(this, &LocalizedText::Refresh));
}

void LocalizedText::OnDestroy() {
    // Removal goes by equality, so this listener must name the same object and method as the one
    // added in Awake.
    Message::RemoveListener(MsgType::CHANGE_LANGUAGE, MessageListener(this, &LocalizedText::Refresh));
}

engine::Text* LocalizedText::Label() {
    if (!_label)
        _label = GetNode().GetComponent<engine::Text>();
    if (!_label && !m_ReportedNoLabel) {
        // The lookup is retried on each call, but the warning appears once.
        m_ReportedNoLabel = true;
        engine::Log::Warning("LocalizedText on '" + GetNode().Path() + "' has no Text to show '" + _textID +
                             "'");
    }
    return _label.Get();
}

}  // namespace zentrapix
