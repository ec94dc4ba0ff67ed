/*
 * Builds the ground the effect tests stand on: the resource root and template loader come first,
 * then a 1080 by 1920 canvas, so that a derived fixture can instantiate baked prefabs in its own
 * constructor. The destructor empties the shared services and message listeners between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/AppServices.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "gameplay/GameDataManager.h"
#include "support/EngineFixture.h"
#include "ui/Message.h"

// The score, token and effect components over the baked prefabs and the game's component
// registry, under a bare canvas: no board, no views.
namespace effect_test {

class EffectTest : public testing_support::EngineTest {
  protected:
    EffectTest() {
        Eng().GetResources().SetRoot(ZENTRAPIX_BINARY_DIR "/assets-baked");
        engine::RegisterTemplateLoader(Eng().GetResources(), zentrapix::MakeComponentRegistry(Eng()));
        canvas = &ActiveScene().CreateNode("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->SetSize({1080, 1920});
    }
    ~EffectTest() override {
        zentrapix::AppServices::Reset();
        zentrapix::Message::RemoveAll();
    }

    zentrapix::GameDataManager& Data() { return *zentrapix::GameDataManager::Instance(); }
    engine::Node& Prefab(const std::string& path, engine::Node& parent) {
        // A missing prefab is reported with its path, but the dereference below still needs a
        // non-null node.
        engine::Node* node = engine::Template::InstantiateFrom(path, parent);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // Rounds to the nearest frame at 60 per second: 0.5 gives 30, 2 gives 120.
    static int FramesFor(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    engine::Node* canvas = nullptr;
};

}  // namespace effect_test
