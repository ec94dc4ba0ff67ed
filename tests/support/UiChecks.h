#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace testing_support {

// Presses and releases the pointer on the middle of `node`, a frame each, as a player's finger
// would; false (and nothing pressed) when something else takes the touch there.
inline bool TapNode(engine::Engine& engine, engine::Node& node) {
    const engine::Vec2 at = engine::ScreenCentreOf(node);
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || events->HandlerUnderPoint<engine::IPointerClickHandler>(at) != &node)
        return false;
    engine.Injector().Press(at);
    engine.Step();
    engine.Injector().Release(at);
    engine.Step();
    return true;
}

// Every label under `view` that has something to show shows all of it (as last drawn), and no
// text key.
inline void ExpectWholeLabels(const engine::Node& view) {
    const auto withoutSpaces = [](const std::string& text) {
        std::string kept;
        for (char c : text)
            if (c != ' ' && c != '\n')
                kept += c;
        return kept;
    };
    for (engine::Text* label : view.GetComponentsInChildren<engine::Text>(false)) {
        if (label->GetText().empty())
            continue;
        std::string shown;
        for (const engine::TextLine& line : label->RenderedLines())
            shown += line.text;
        EXPECT_EQ(withoutSpaces(shown), withoutSpaces(label->GetText())) << label->GetNode().Path();
        EXPECT_NE(label->GetText().rfind("LB_", 0), 0u) << label->GetNode().Path() << " shows a key";
    }
}

}  // namespace testing_support
