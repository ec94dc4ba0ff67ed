#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "app/services/IAdTool.h"
#include "engine/core/Node.h"
#include "engine/templates/TemplateBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/HeldAdTool.h"
#include "support/UiChecks.h"
#include "ui/BaseView.h"
#include "ui/LangProxySlot.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"
#include "ui/UIManager.h"
#include "ui/UIType.h"

// The home screen, the first-run guide and the settings and help dialogs as the game shows them:
// the real launch on a headless engine, the baked templates, and taps through the input injector.
namespace home_test {

using testing_support::HeldAdTool;

// Records the payloads of one message key.
class Messages {
  public:
    explicit Messages(zentrapix::MessageKey key) : m_Key(key) {
        zentrapix::Message::AddListener(m_Key, zentrapix::MessageListener(this, &Messages::On));
    }
    ~Messages() {
        zentrapix::Message::RemoveListener(m_Key, zentrapix::MessageListener(this, &Messages::On));
    }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    std::vector<std::any> seen;

    template <class T>
    std::vector<T> As() const {
        std::vector<T> values;
        for (const std::any& payload : seen)
            if (const T* value = std::any_cast<T>(&payload))
                values.push_back(*value);
        return values;
    }

  private:
    void On(const std::any& payload) { seen.push_back(payload); }
    zentrapix::MessageKey m_Key;
};

class HomeScreensTest : public testing_support::ShellTest {
  protected:
    // The screens show their texts through the real text table.
    HomeScreensTest() { Services().langProxy = std::make_unique<zentrapix::LangProxySlot>(); }

    // A later run of the program, with the real text table again.
    void FreshRun() {
        RestartRun();
        Services().langProxy = std::make_unique<zentrapix::LangProxySlot>();
    }
    HeldAdTool& HoldAds() {
        auto held = std::make_unique<HeldAdTool>();
        HeldAdTool& ref = *held;
        Services().adTool = std::move(held);
        return ref;
    }

    engine::Node* View(const zentrapix::UIType& type) {
        return zentrapix::UIManager::Exists() ? zentrapix::UIManager::Instance().FindSingleUI(type) : nullptr;
    }
    template <class T>
    T& ViewOf(const zentrapix::UIType& type) {
        engine::Node* view = View(type);
        if (!view || !view->GetComponent<T>())
            throw std::logic_error("the view " + type.Name + " has not been loaded");
        return *view->GetComponent<T>();
    }
    bool Shown(const zentrapix::UIType& type) { return View(type) && View(type)->ActiveInHierarchy(); }
    // The node bound to a field of the view ("startBtn").
    engine::Node& Field(const zentrapix::UIType& type, const std::string& field) {
        engine::Node* view = View(type);
        engine::Node* node =
            view ? engine::TemplateBindings::BoundNode(*view->GetComponent<zentrapix::BaseView>(), field)
                 : nullptr;
        if (!node)
            throw std::logic_error(type.Name + " has no field " + field);
        return *node;
    }
    engine::Node& At(const zentrapix::UIType& type, const std::string& path) {
        engine::Node* node = View(type) ? View(type)->Find(path) : nullptr;
        if (!node)
            throw std::logic_error(type.Name + " has no object " + path);
        return *node;
    }
    bool IsShown(engine::Node& node) { return node.ActiveInHierarchy(); }
    std::string TextOf(engine::Node& node) {
        auto* label = node.GetComponent<engine::Text>();
        return label ? label->GetText() : "<no label on " + node.Path() + ">";
    }
    bool IsClickable(engine::Node& node) {
        auto* button = node.GetComponent<engine::Button>();
        return node.ActiveInHierarchy() && button && button->IsInteractable();
    }

    // Presses and releases the pointer on the middle of `node`, as a player's finger would; false
    // (and nothing pressed) when something else takes the touch there.
    bool Tap(engine::Node& node) { return testing_support::TapNode(Eng(), node); }
    bool TapField(const zentrapix::UIType& type, const std::string& field) { return Tap(Field(type, field)); }

    int FramesFor(double seconds) { return static_cast<int>(seconds * 60 + 0.5) + 1; }
};

}  // namespace home_test
