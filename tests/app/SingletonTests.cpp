/*
 * Checks who creates a singleton, how long it lives and what an access returns when there is none.
 * ServiceSingleton and ObjectSingleton create a node in the persistent scene on first access,
 * while SceneSingleton only finds what a loaded scene holds. Singleton and SimpleSingleton are
 * plain objects that need no engine and live until Reset. The journal and the construction
 * counters are static and outlast a test, so they are cleared before use; they prove how often a
 * hook or constructor ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/ObjectSingleton.h"
#include "app/SceneSingleton.h"
#include "app/ServiceSingleton.h"
#include "app/SimpleSingleton.h"
#include "app/Singleton.h"
#include "engine/core/Component.h"
#include "support/EngineFixture.h"

namespace {

using zentrapix::ObjectSingleton;
using zentrapix::SceneSingleton;
using zentrapix::ServiceSingleton;
using zentrapix::SimpleSingleton;
using zentrapix::Singleton;

// The order of the lines is the order of waking, across components that know nothing of each
// other.
struct Journal {
    static inline std::vector<std::string> lines;
};

// TypeName supplies the name of the node made on first access, and the log text about a second
// instance carries it too.
struct AudioService : ServiceSingleton<AudioService> {
    static constexpr std::string_view TypeName() { return "AudioService"; }
    void onAwake() override {
        Journal::lines.push_back("AudioService.onAwake");
        seenFromOnAwake = Instance();  // the accessor is usable from the hook
    }
    // Stays null until the hook has run; afterwards it must equal the instance itself.
    AudioService* seenFromOnAwake = nullptr;
};

// Used only by the quit test, which needs a service that has no live instance yet.
struct ScoreService : ServiceSingleton<ScoreService> {
    static constexpr std::string_view TypeName() { return "ScoreService"; }
};

// Reaches for the service while its scene wakes, before the service placed after it has woken.
struct EarlyUser : engine::Component {
    void Awake() override { found = AudioService::Instance(); }
    AudioService* found = nullptr;
};

// Sits behind the audio service in the scene, so its journal line shows that the service woke in
// its normal turn.
struct Neighbour : engine::Component {
    void Awake() override { Journal::lines.push_back("Neighbour.Awake"); }
};

// Needs no TypeName, as an access never creates a node that would have to be named.
struct PlayController : SceneSingleton<PlayController> {};

struct BattleService : ObjectSingleton<BattleService> {
    static constexpr std::string_view TypeName() { return "BattleService"; }
};

class SingletonTest : public testing_support::EngineTest {
  protected:
    SingletonTest() {
        Journal::lines.clear();
        RegisterScenes();
    }
    // Runs before the base destructor, so the scenes and their components go while the engine
    // still exists.
    ~SingletonTest() override { Eng().Scenes().UnloadAll(); }

    // Called again after a restart, because the registrations belong to the engine's scene list.
    void RegisterScenes() {
        auto& scenes = Eng().Scenes();
        scenes.Register("Home", [](engine::Scene&) {});
        scenes.Register(
            "Main", [](engine::Scene& scene) { scene.CreateNode("Board").AddComponent<PlayController>(); });
        // The order of the nodes matters: EarlyUser has to wake before the audio service for its
        // access to come early.
        scenes.Register("GameLauncher", [](engine::Scene& scene) {
            scene.CreateNode("EarlyUser").AddComponent<EarlyUser>();
            scene.CreateNode("Audio").AddComponent<AudioService>();
            scene.CreateNode("Neighbour").AddComponent<Neighbour>();
        });
    }
    // The step carries out the requested load, so callers can look up nodes right after this
    // returns.
    void Load(const std::string& name) {
        Eng().Scenes().LoadScene(name);
        Step();
    }
    void RestartEngine() {
        Restart();
        RegisterScenes();
    }
    bool InPersistentScene(const engine::Component& component) {
        return component.GetNode().GetScene() == &Eng().Scenes().PersistentScene();
    }
    // Each service made by access is one root node here, so the count reveals an instance created
    // by mistake.
    size_t PersistentObjects() { return Eng().Scenes().PersistentScene().RootCount(); }
};

TEST_F(SingletonTest, FirstAccessCreatesAnObjectNamedAfterTheClassThatSurvivesSceneLoads) {
    AudioService* service = AudioService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetNode().Name(), "AudioService");
    EXPECT_TRUE(InPersistentScene(*service));
    // Holds only if the instance was registered before onAwake was called.
    EXPECT_EQ(service->seenFromOnAwake, service);
    EXPECT_EQ(AudioService::GetSingleton(), service);
    EXPECT_EQ(AudioService::GetInstance(), service);

    Load("Home");
    Load("Main");
    EXPECT_EQ(AudioService::Instance(), service);
    EXPECT_TRUE(service->GetNode().ActiveInHierarchy());
    // A single line: neither the loads nor the repeated accesses woke a second instance.
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"AudioService.onAwake"}));
}

TEST_F(SingletonTest, AnInstancePlacedInTheSceneIsFoundFirstAndKeptAcrossLoads) {
    Load("GameLauncher");
    ASSERT_NE(ActiveScene().Find("Audio"), nullptr);
    auto* placed = ActiveScene().Find("Audio")->GetComponent<AudioService>();
    auto* early = ActiveScene().Find("EarlyUser")->GetComponent<EarlyUser>();
    EXPECT_EQ(early->found, placed);  // found before it woke, not made anew
    EXPECT_EQ(AudioService::Instance(), placed);
    // EarlyUser's access created nothing, and the placed node has not moved over yet.
    EXPECT_EQ(PersistentObjects(), 0u);
    // One onAwake, although the service was accessed before its turn to wake.
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"AudioService.onAwake", "Neighbour.Awake"}));

    Step();  // it joins the survive-scene-loads root at the end of a frame
    EXPECT_TRUE(InPersistentScene(*placed));
    Load("Home");
    EXPECT_EQ(AudioService::Instance(), placed);
    // The count is one because the placed node itself moved; no copy was made beside it.
    EXPECT_EQ(PersistentObjects(), 1u);
}

TEST_F(SingletonTest, ASecondInstanceDestroysItselfAsItWakes) {
    AudioService* service = AudioService::Instance();
    // Adds the component by hand, going round the accessor that would have returned the first
    // instance.
    auto& extraNode = ActiveScene().CreateNode("Extra");
    extraNode.AddComponent<AudioService>();
    // The handle turns false once the node is destroyed, where the plain reference would be left
    // dangling.
    engine::Handle<engine::Node> extra(extraNode);
    Step();

    // The whole node goes, not just the surplus component, and its onAwake never runs, as the
    // journal shows.
    EXPECT_FALSE(extra);
    EXPECT_EQ(AudioService::Instance(), service);
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"AudioService.onAwake"}));
    EXPECT_TRUE(LoggedContaining("A second AudioService"));
}

TEST_F(SingletonTest, AfterTheQuitNotificationNothingIsCreated) {
    AudioService* service = AudioService::Instance();
    Eng().NotifyQuit();

    EXPECT_TRUE(ScoreService::isQuit());
    EXPECT_EQ(ScoreService::Instance(), nullptr);
    EXPECT_EQ(AudioService::Instance(), service);  // a live instance is still there
    // The one object is the audio service; the refused ScoreService access left no empty node
    // behind.
    EXPECT_EQ(PersistentObjects(), 1u);
}

TEST_F(SingletonTest, EachEngineRunStartsWithoutInstances) {
    AudioService::Instance();
    BattleService::Instance();
    Load("Main");
    ASSERT_NE(PlayController::Instance(), nullptr);
    // Quitting first lets the restart also prove that the quit mark is lifted for the next run.
    Eng().NotifyQuit();

    RestartEngine();
    // Existing looks without creating. Instance would make a new service here and hide a leftover
    // one.
    EXPECT_EQ(AudioService::Existing(), nullptr);
    EXPECT_FALSE(AudioService::isQuit());
    EXPECT_EQ(PlayController::Instance(), nullptr);
    AudioService* fresh = AudioService::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->GetNode().ActiveInHierarchy());
    ASSERT_NE(BattleService::Instance(), nullptr);
    // One object each for the audio and the battle service, both made after the restart.
    EXPECT_EQ(PersistentObjects(), 2u);
}

TEST_F(SingletonTest, ASceneSingletonIsFoundInItsSceneAndForgottenWithIt) {
    EXPECT_EQ(PlayController::Instance(), nullptr);  // never created by access
    EXPECT_EQ(PersistentObjects(), 0u);
    EXPECT_EQ(ActiveScene().RootCount(), 0u);

    Load("Main");
    PlayController* first = PlayController::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetNode(), ActiveScene().Find("Board"));

    Load("Home");
    // The load of Home destroyed the board, and the accessor must give null rather than the old
    // pointer.
    EXPECT_EQ(PlayController::Instance(), nullptr);

    Load("Main");
    PlayController* second = PlayController::GetSingleton();
    ASSERT_NE(second, nullptr);
    // Compared with the board of the current scene and not with the first pointer, since new
    // memory may reuse the old address.
    EXPECT_EQ(&second->GetNode(), ActiveScene().Find("Board"));
}

TEST_F(SingletonTest, AnObjectSingletonIsCreatedOnFirstAccessAndKeptAcrossLoads) {
    BattleService* battle = BattleService::Instance();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->GetNode().Name(), "BattleService");
    EXPECT_TRUE(InPersistentScene(*battle));

    Load("Home");
    EXPECT_EQ(BattleService::GetSingleton(), battle);
    EXPECT_EQ(PersistentObjects(), 1u);
}

// Does not derive from Singleton, which shows that the template also serves a type from outside.
struct Plain {
    Plain() { ++constructed; }
    static inline int constructed = 0;
};

// The constructor is private, so the base must be a friend to build the object; outside code can
// only go through the accessors.
class Registry : public Singleton<Registry> {
  public:
    static inline int constructed = 0;

  private:
    friend class Singleton<Registry>;
    Registry() { ++constructed; }
};

class Helper : public SimpleSingleton<Helper> {
  public:
    static inline int constructed = 0;

  private:
    friend class SimpleSingleton<Helper>;
    Helper() { ++constructed; }
};

// Asks for the instance while that very instance is being built, which would recurse without end
// if it were not detected.
struct SelfReferencing : Singleton<SelfReferencing> {
    SelfReferencing() { Instance(); }
};

TEST(PlainSingletons, AreCreatedOnceUntilReset) {
    // The counters are static, so a repeated run in the same process would otherwise go on from
    // the old values.
    Plain::constructed = Registry::constructed = Helper::constructed = 0;

    // The accessors are different names for one object, and none of them may build a second one.
    Plain& plain = Singleton<Plain>::Create();
    EXPECT_EQ(&Singleton<Plain>::Create(), &plain);
    EXPECT_EQ(&Singleton<Plain>::Instance(), &plain);
    EXPECT_EQ(&Singleton<Plain>::instance(), &plain);
    EXPECT_EQ(&Singleton<Plain>::GetSingleton(), &plain);
    EXPECT_EQ(Plain::constructed, 1);

    EXPECT_FALSE(Registry::Exists());
    Registry& registry = Registry::Instance();
    EXPECT_EQ(&Registry::Create(), &registry);
    EXPECT_EQ(Registry::constructed, 1);

    EXPECT_EQ(&Helper::GetSingleton(), &Helper::GetSingleton());
    EXPECT_EQ(Helper::constructed, 1);

    // After a reset the next access builds anew, which takes each counter from 1 to 2.
    Singleton<Plain>::Reset();
    Registry::Reset();
    Helper::Reset();
    Singleton<Plain>::Instance();
    Registry::Instance();
    Helper::GetSingleton();
    EXPECT_EQ(Plain::constructed, 2);
    EXPECT_EQ(Registry::constructed, 2);
    EXPECT_EQ(Helper::constructed, 2);
    // Leaves no instance behind; a repeated run relies on this when it expects that Registry does
    // not exist.
    Singleton<Plain>::Reset();
    Registry::Reset();
    Helper::Reset();
}

TEST(PlainSingletons, UsingOneFromItsOwnConstructorIsAnError) {
    EXPECT_THROW(SelfReferencing::Instance(), std::logic_error);
    // The failed attempt must leave no half-built instance registered.
    EXPECT_FALSE(SelfReferencing::Exists());
}

}  // namespace
