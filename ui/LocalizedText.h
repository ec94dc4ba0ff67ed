#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/LangProxy.h"

namespace engine {
class ComponentRegistry;
class Text;
}  // namespace engine

namespace zentrapix {

// Puts a key's text into the label on its node and shows it again whenever the language changes
// (CHANGE_LANGUAGE). A key set in the template shows as soon as the label wakes.
class LocalizedText final : public engine::Component {
  public:
    const std::string& TextID() const { return _textID; }
    // Stores a non-empty key and shows its text at once; an empty key is ignored.
    void SetTextID(std::string textID);
    // Shows the key's text, filled with `replaces`, and remembers the key so that a language change
    // shows the same text again.
    void SetupTextID(std::string textID);
    // Shows the stored key's text again; without a key the label keeps what it shows.
    void Refresh();

    // Placeholder fills of every lookup; set them before the key, or Refresh() after.
    TextReplaces replaces;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    friend void RegisterLangTemplateReaders(engine::ComponentRegistry&);

    engine::Text* Label();

    std::string _textID;
    engine::Handle<engine::Text> _label;
    bool m_ReportedNoLabel = false;
};

}  // namespace zentrapix
