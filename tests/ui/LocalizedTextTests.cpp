/*
 * Checks that labels built from a template show the text of their key, refresh when the language
 * changes and stop listening once destroyed. The fixture loads a table in two languages, then each
 * panel is read from inline JSON and placed in the active scene. Keys reach a label from the
 * template, from code or through the switch component, and the tests read the result from the Text
 * component beside it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LangFixture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateReaders.h"
#include "ui/LangTemplateReaders.h"
#include "ui/LocalizedText.h"
#include "ui/Message.h"
#include "ui/MsgType.h"
#include "ui/SetLocalizedText.h"

namespace {

using lang_test::Language;
using lang_test::PropertyList;
using lang_test::Text;
using zentrapix::LocalizedText;
using zentrapix::Message;
using zentrapix::MsgType;
using zentrapix::SetLocalizedText;

// A title label with its key set in the template, a label without a key, and a switch that points
// at the title.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "components": [ { "type": "SetLocalizedText", "text": "Title" } ],
  "children": [
    { "name": "Title", "components": [
        { "type": "Text", "text": "placeholder" },
        { "type": "LocalizedText", "_textID": "LB_PAUSE_TITLE" } ] },
    { "name": "Score", "components": [
        { "type": "LocalizedText" },
        { "type": "Text", "text": "1024" } ] }
  ]
})";

class LocalizedTextTest : public lang_test::LangTest {
  protected:
    // The table is loaded before a panel exists, because labels translate as soon as they are
    // created. Both groups of readers are needed: the panel mixes the engine's Text with the
    // game's own components.
    LocalizedTextTest() : m_Registry(std::make_shared<engine::ComponentRegistry>()) {
        engine::RegisterUiTemplateReaders(*m_Registry);
        zentrapix::RegisterLangTemplateReaders(*m_Registry);
        LoadTable(PropertyList(
            Language("CHINESESIMPLIFIED", Text("LB_PAUSE_TITLE", "暂停") + Text("LB_HOME_HELP", "帮助") +
                                              Text("LB_BEST_SCORE", "最高分：%score%")) +
            Language("ENGLISH", Text("LB_PAUSE_TITLE", "Paused") + Text("LB_HOME_HELP", "Help"))));
    }

    // Every call builds a fresh set of nodes. The template is let go on return, while the nodes
    // stay in the scene, so the returned reference is good until they are destroyed.
    engine::Node& MakePanel() {
        const auto panel = engine::TemplateReader::Read("Inline/Panel", kPanel, m_Registry);
        return panel->Instantiate(ActiveScene());
    }
    // Looks the label up by node name without checking, so the name must be one that kPanel
    // defines and that has a Text.
    static std::string Shown(engine::Node& panel, const std::string& label) {
        return panel.Find(label)->GetComponent<engine::Text>()->GetText();
    }

  private:
    std::shared_ptr<engine::ComponentRegistry> m_Registry;
};

TEST_F(LocalizedTextTest, ATemplateKeyShowsAtOnceAndFollowsTheLanguage) {
    engine::Node& panel = MakePanel();
    // No step has been taken: the template's "placeholder" is already gone when instantiation
    // returns, so it cannot show for a frame.
    EXPECT_EQ(Shown(panel, "Title"), "暂停");
    EXPECT_EQ(Shown(panel, "Score"), "1024") << "a label without a key keeps its text";

    Lang().ChangeLanguage("ENGLISH");
    EXPECT_EQ(Shown(panel, "Title"), "Paused");
    EXPECT_EQ(Shown(panel, "Score"), "1024");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(LocalizedTextTest, KeysSetByCodeOrByTheSwitchAreShownAndRefreshed) {
    engine::Node& panel = MakePanel();
    auto& title = *panel.Find("Title")->GetComponent<LocalizedText>();

    // The switch finds its label through the "Title" reference in the template and passes the key
    // on, so the label itself must hold it afterwards.
    panel.GetComponent<SetLocalizedText>()->SetupTextID("LB_HOME_HELP");
    EXPECT_EQ(title.TextID(), "LB_HOME_HELP");
    EXPECT_EQ(Shown(panel, "Title"), "帮助");
    title.SetTextID("");
    EXPECT_EQ(Shown(panel, "Title"), "帮助") << "an empty key is ignored";

    // Set before the key, because setting the key builds the text right away. Changing the values
    // later shows only after Refresh, as the step from 4096 to 8192 does.
    title.replaces = {{"score", "4096"}};
    title.SetupTextID("LB_BEST_SCORE");
    EXPECT_EQ(Shown(panel, "Title"), "最高分：4096");
    title.replaces = {{"score", "8192"}};
    title.Refresh();
    EXPECT_EQ(Shown(panel, "Title"), "最高分：8192");

    // The key given last is the one a language change shows again.
    title.SetupTextID("LB_PAUSE_TITLE");
    Lang().ChangeLanguage("ENGLISH");
    EXPECT_EQ(Shown(panel, "Title"), "Paused");
}

TEST_F(LocalizedTextTest, DestroyedLabelsStopListening) {
    const std::size_t before = Message::ListenerCount(MsgType::CHANGE_LANGUAGE);
    engine::Node& panel = MakePanel();
    // Two labels, two listeners: Score listens even without a key, and the switch does not listen
    // at all.
    EXPECT_EQ(Message::ListenerCount(MsgType::CHANGE_LANGUAGE), before + 2);
    engine::Destroy(panel);
    // Destruction is completed by the engine's step, so the count is read only after it.
    Step();
    EXPECT_EQ(Message::ListenerCount(MsgType::CHANGE_LANGUAGE), before);
    // A listener left behind would be called on a destroyed label here.
    Lang().ChangeLanguage("ENGLISH");
}

TEST_F(LocalizedTextTest, MissingPartsAreLoggedAndSkipped) {
    engine::Node& bare = ActiveScene().CreateNode("Bare");
    auto& text = bare.AddComponent<LocalizedText>();
    text.SetTextID("LB_PAUSE_TITLE");
    // The second key is remembered but not reported: the log below holds a single line for this
    // label, naming the first key.
    text.SetTextID("LB_HOME_HELP");
    EXPECT_EQ(text.TextID(), "LB_HOME_HELP");

    auto& setter = bare.AddComponent<SetLocalizedText>();
    // The node does carry a LocalizedText, yet the switch reports none. It relies on its
    // reference, which was not set here, and does not search its own node.
    setter.SetupTextID("LB_PAUSE_TITLE");
    EXPECT_THAT(logged,
                testing::ElementsAre("LocalizedText on 'Bare' has no Text to show 'LB_PAUSE_TITLE'",
                                     "SetLocalizedText on 'Bare' has no LocalizedText for 'LB_PAUSE_TITLE'"));
}

}  // namespace
