/*
 * Exercises a static message bus: listeners are registered under an enum key, a send runs that
 * key's chain in registration order, and the payload travels as a std::any. Small recorder structs
 * append to one shared vector of strings, so a test proves who ran, and in what order, by
 * comparing that vector with a literal list. The chains belong to no object and outlive a test,
 * which is why both fixtures empty the bus in their destructors. Later tests change the chains
 * from inside a running listener, and the last one destroys the engine component that a listener
 * belongs to.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "support/EngineFixture.h"
#include "ui/Message.h"
#include "ui/MsgScoreUpdate.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace {

using zentrapix::Message;
using zentrapix::MessageKey;
using zentrapix::MessageListener;
using zentrapix::MsgSubType;
using zentrapix::MsgType;

// Another enum with a value 13, as the reward server's operations have.
enum class OtherKeys { Thirteen = 13 };

// Keeps a pointer to the shared vector instead of a vector of its own, so several recorders write
// one sequence and their relative order can be checked. The vector must outlive the recorder. The
// suffix tells which member ran: "a", "a.other", "a.ping" or "a:GAME_PAUSE".
struct Recorder {
    Recorder(std::vector<std::string>& c, std::string n) : calls(&c), name(std::move(n)) {}
    void OnMessage(const std::any&) { calls->push_back(name); }
    void OnOther(const std::any&) { calls->push_back(name + ".other"); }
    // Takes the payload's real type instead of std::any, so the bus has to unwrap it before the
    // call. A payload of another type fails there and this body does not run.
    void OnState(MsgSubType state) { calls->push_back(name + ":" + std::string(ToString(state))); }
    // A member without a parameter can be registered too; it learns that the message came but
    // nothing about a payload.
    void OnPing() { calls->push_back(name + ".ping"); }
    // Throws without recording anything, so its name can't appear in the list even though it was
    // called.
    void OnFail(const std::any&) { throw std::runtime_error("listener failed"); }

    std::vector<std::string>* calls;
    std::string name;
};

// Lets a Recorder member be bound through a pointer to a derived object, to check that equality
// does not depend on which of the two pointer types was used.
struct DerivedRecorder : Recorder {
    using Recorder::Recorder;
};

// Two functions with the same signature, so a comparison has to look at the function's address and
// not merely at its type.
void FreeListener(const std::any&) {}
void OtherFreeListener(const std::any&) {}

// Each call makes a delegate of the same lambda expression.
MessageListener OwnedLambda(const void* owner) {
    // The lambda is written once so that each call yields the same closure type. A lambda written
    // out elsewhere has another type even with identical text, and the equality table below relies
    // on that.
    return MessageListener(owner, [](const std::any&) {});
}

class MessageTest : public ::testing::Test {
  protected:
    // This body runs before the members are destroyed, so the bus holds no pointer to a, b or c
    // when they go. Without it a chain would also carry over into the next test.
    ~MessageTest() override { Message::RemoveAll(); }

    // Must stay above the recorders: their initialisers take its address, and members are
    // destroyed in reverse order.
    std::vector<std::string> calls;
    Recorder a{calls, "a"};
    Recorder b{calls, "b"};
    Recorder c{calls, "c"};
};

TEST_F(MessageTest, SendCallsTheListenersOfItsKeyInRegistrationOrder) {
    Message::AddListener(MsgType::GAME_PLAY_STATE, {&a, &Recorder::OnState});
    Message::AddListener(MsgType::GAME_PLAY_STATE, {&b, &Recorder::OnState});
    Message::AddListener(MsgType::ON_TRIGGER_RED, {&c, &Recorder::OnPing});

    // c listens under another key and has to stay silent here; a comes before b because it was
    // added first.
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_PAUSE);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:GAME_PAUSE", "b:GAME_PAUSE"}));

    calls.clear();
    Message::Send(MsgType::ON_TRIGGER_RED);
    Message::Send(MsgType::TUTORIAL_FINISH);  // nobody listens: nothing happens
    EXPECT_EQ(calls, (std::vector<std::string>{"c.ping"}));
}

TEST_F(MessageTest, KeysOfDifferentEnumsWithTheSameNumberAreDifferent) {
    // The test proves something only while both enumerators share a number, so that is asserted
    // first. After a renumbering it stops here instead of passing for the wrong reason.
    ASSERT_EQ(static_cast<int>(MsgType::GAME_PLAY_STATE), 13);
    Message::AddListener(MsgType::GAME_PLAY_STATE, {&a, &Recorder::OnMessage});
    Message::AddListener(OtherKeys::Thirteen, {&a, &Recorder::OnOther});

    // The same object sits under both keys with different members, so a lone "a.other" shows that
    // the enum's type is part of the key.
    Message::Send(OtherKeys::Thirteen);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.other"}));
    EXPECT_FALSE(MessageKey(OtherKeys::Thirteen) == MessageKey(MsgType::GAME_PLAY_STATE));
}

TEST_F(MessageTest, ListenerAddedTwiceRunsTwiceAndRemoveTakesOneRegistration) {
    const MessageListener listener{&a, &Recorder::OnMessage};
    // Duplicates are kept and not merged. Two adds give two calls, and each removal takes one
    // away, so the number of registrations goes 2, 1, 0 in this test.
    Message::AddListener(MsgType::ADS_WATCH_CHANGE, listener);
    Message::AddListener(MsgType::ADS_WATCH_CHANGE, listener);
    Message::Send(MsgType::ADS_WATCH_CHANGE, true);
    EXPECT_EQ(calls.size(), 2u);

    // A listener built again from the same object and member is the same listener.
    Message::RemoveListener(MsgType::ADS_WATCH_CHANGE, {&a, &Recorder::OnMessage});
    calls.clear();
    Message::Send(MsgType::ADS_WATCH_CHANGE, false);
    EXPECT_EQ(calls.size(), 1u);

    Message::RemoveListener(MsgType::ADS_WATCH_CHANGE, listener);
    EXPECT_FALSE(Message::HasListeners(MsgType::ADS_WATCH_CHANGE));
    Message::RemoveListener(MsgType::ADS_WATCH_CHANGE, listener);  // not there: nothing happens
    Message::RemoveListener(MsgType::BACK_HOME, listener);
}

TEST_F(MessageTest, RemoveTakesTheLastOccurrence) {
    Message::AddListener(MsgType::CHANGE_LANGUAGE, {&a, &Recorder::OnMessage});
    Message::AddListener(MsgType::CHANGE_LANGUAGE, {&b, &Recorder::OnMessage});
    Message::AddListener(MsgType::CHANGE_LANGUAGE, {&a, &Recorder::OnMessage});
    // The chain is a, b, a. Taking the last a leaves a, b, while taking the first would leave b,
    // a, so the order of the calls tells the two apart.
    Message::RemoveListener(MsgType::CHANGE_LANGUAGE, {&a, &Recorder::OnMessage});
    Message::Send(MsgType::CHANGE_LANGUAGE);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MessageTest, ListenersAreEqualWhenTheyHaveTheSameTarget) {
    DerivedRecorder derived{calls, "d"};
    // Two variables with equal values but distinct addresses: the address is what identifies an
    // owner.
    const int ownerA = 0, ownerB = 0;
    struct Case {
        const char* what;
        MessageListener left, right;
        bool equal;
    };
    // The rows cover the three kinds of target: an object with a member, a free function, and an
    // owner with a lambda. Both halves of a pair must match, so each kind has a row where they do
    // and at least one where they don't. The last row uses one object on both sides and still
    // expects inequality, because the kinds differ.
    const Case cases[] = {
        {"same object and member", {&a, &Recorder::OnMessage}, {&a, &Recorder::OnMessage}, true},
        {"same object, other member", {&a, &Recorder::OnMessage}, {&a, &Recorder::OnOther}, false},
        {"other object, same member", {&a, &Recorder::OnMessage}, {&b, &Recorder::OnMessage}, false},
        {"derived object, base member, seen as base",
         {&derived, &Recorder::OnMessage},
         {static_cast<Recorder*>(&derived), &Recorder::OnMessage},
         true},
        {"same free function", MessageListener(&FreeListener), MessageListener(&FreeListener), true},
        {"other free function", MessageListener(&FreeListener), MessageListener(&OtherFreeListener), false},
        {"same owner, same lambda", OwnedLambda(&ownerA), OwnedLambda(&ownerA), true},
        {"other owner, same lambda", OwnedLambda(&ownerA), OwnedLambda(&ownerB), false},
        {"same owner, other lambda", OwnedLambda(&ownerA), MessageListener(&ownerA, [](const std::any&) {}),
         false},
        {"member and lambda", {&a, &Recorder::OnMessage}, MessageListener(&a, [](const std::any&) {}), false},
    };
    // One check serves the whole table, so the row's description is streamed to tell which row
    // failed. The loop variable hides the fixture's recorder c.
    for (const auto& c : cases)
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST_F(MessageTest, AListenerExceptionStopsTheChainAndReachesTheSender) {
    Message::AddListener(MsgType::REVIVE_GAME, {&a, &Recorder::OnMessage});
    Message::AddListener(MsgType::REVIVE_GAME, {&b, &Recorder::OnFail});
    Message::AddListener(MsgType::REVIVE_GAME, {&c, &Recorder::OnMessage});
    // a has already run when b throws, and c comes after b, so just "a" is recorded. The sender
    // has to be ready for exceptions from its listeners.
    EXPECT_THROW(Message::Send(MsgType::REVIVE_GAME), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    // The chain is unchanged by the failure.
    Message::RemoveListener(MsgType::REVIVE_GAME, {&b, &Recorder::OnFail});
    calls.clear();
    Message::Send(MsgType::REVIVE_GAME);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(MessageTest, TypedMembersReadThePayloadAndRejectAPayloadOfAnotherType) {
    Message::AddListener(MsgType::GAME_PLAY_STATE, {&a, &Recorder::OnState});
    // The key matches but the payload is a bool, so the conversion to MsgSubType fails before
    // OnState is entered. That is why nothing has been recorded at the end.
    EXPECT_THROW(Message::Send(MsgType::GAME_PLAY_STATE, true), std::bad_any_cast);
    EXPECT_THROW(Message::Send(MsgType::GAME_PLAY_STATE), std::bad_any_cast);  // empty: a failure answer
    EXPECT_TRUE(calls.empty());
}

// A listener that changes chains while a message is being sent.
struct Mutator {
    std::vector<std::string>* calls;
    // Both pointers are used once: std::exchange hands over the value and leaves null behind. The
    // second send therefore changes nothing more, and its result shows the settled chain.
    Recorder* toAdd;
    Recorder* toRemove;
    void OnMessage(const std::any&) {
        calls->push_back("mutator");
        if (toAdd)
            Message::AddListener(MsgType::BATTLE_REFRESH_UI,
                                 {std::exchange(toAdd, nullptr), &Recorder::OnMessage});
        if (toRemove)
            Message::RemoveListener(MsgType::BATTLE_REFRESH_UI,
                                    {std::exchange(toRemove, nullptr), &Recorder::OnMessage});
    }
};

TEST_F(MessageTest, AChainChangedDuringASendTakesAdditionsNextTimeAndRemovalsAtOnce) {
    // The order is calls, toAdd, toRemove, so c will be added and b removed. The chain starts as
    // mutator, b and turns into mutator, c while the first send is running.
    Mutator mutator{&calls, &c, &b};
    Message::AddListener(MsgType::BATTLE_REFRESH_UI, {&mutator, &Mutator::OnMessage});
    Message::AddListener(MsgType::BATTLE_REFRESH_UI, {&b, &Recorder::OnMessage});

    Message::Send(MsgType::BATTLE_REFRESH_UI);
    EXPECT_EQ(calls, (std::vector<std::string>{"mutator"}));  // b was removed, c waits for the next send

    calls.clear();
    Message::Send(MsgType::BATTLE_REFRESH_UI);
    EXPECT_EQ(calls, (std::vector<std::string>{"mutator", "c"}));
}

// Takes itself off its key while it is being called, which leaves that chain empty in the middle
// of its own send, and then starts a send under another key before the outer one has returned.
struct SelfRemover {
    std::vector<std::string>* calls;
    void OnMessage(const std::any&) {
        calls->push_back("self");
        Message::RemoveListener(MsgType::TOMORROW_COMMING, {this, &SelfRemover::OnMessage});
        Message::Send(MsgType::USE_ITEM);  // a nested send
    }
};

TEST_F(MessageTest, AListenerMayRemoveTheLastListenerOfItsKeyAndSendAgain) {
    SelfRemover remover{&calls};
    Message::AddListener(MsgType::TOMORROW_COMMING, {&remover, &SelfRemover::OnMessage});
    Message::AddListener(MsgType::USE_ITEM, {&a, &Recorder::OnMessage});

    // The nested send delivers to a before the outer one returns, hence "self" and then "a". The
    // outer send must cope with a chain that no longer has any entries.
    Message::Send(MsgType::TOMORROW_COMMING);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "a"}));
    EXPECT_FALSE(Message::HasListeners(MsgType::TOMORROW_COMMING));

    calls.clear();
    Message::Send(MsgType::TOMORROW_COMMING);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessageTest, ClearingTheBusDuringASendCallsNoneOfTheRest) {
    const int owner = 0;
    // The owner just gives the lambda an identity; its value is not read. This listener empties
    // its own chain as well as the others while the send is running, with a next in line.
    Message::AddListener(MsgType::OPEN_UI,
                         MessageListener(&owner, [](const std::any&) { Message::RemoveAll(); }));
    Message::AddListener(MsgType::OPEN_UI, {&a, &Recorder::OnMessage});
    Message::Send(MsgType::OPEN_UI);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessageTest, MsgScoreUpdateSendsItsSharedRecord) {
    const zentrapix::MsgScoreUpdate* received = nullptr;
    const int owner = 0;
    // The payload is a pointer to the record, and std::any_cast wants the exact type, const
    // included: asking for a non-const pointer would throw. The lambda refers to the local
    // variable received, so this key must not be sent once the test body has returned.
    Message::AddListener(MsgType::ShowScoreEffect, MessageListener(&owner, [&](const std::any& payload) {
                             received = std::any_cast<const zentrapix::MsgScoreUpdate*>(payload);
                         }));
    zentrapix::MsgScoreUpdate::Send(64, engine::Color{1, 0.5f, 0, 1}, {120, -30});

    // Comparing addresses shows that the listener got the shared instance and not a copy. It is an
    // assert because the lines below would otherwise follow a null pointer.
    ASSERT_EQ(received, &zentrapix::MsgScoreUpdate::inst());
    EXPECT_EQ(received->addScore, 64);
    EXPECT_EQ(received->color, (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(received->fromPos, (engine::Vec2{120, -30}));
}

TEST_F(MessageTest, KeysAndCodesHaveTheirNumbersAndNames) {
    struct Case {
        // MessageKey is built from either enum, so one table can cover both.
        MessageKey key;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {MsgType::CLOUD_FADE_OVER, 0, "CLOUD_FADE_OVER"},
        {MsgType::ADS_WATCH_CHANGE, 5, "ADS_WATCH_CHANGE"},
        {MsgType::CHANGE_LANGUAGE, 34, "CHANGE_LANGUAGE"},
        {MsgType::ON_TRIGGER_RED, 37, "ON_TRIGGER_RED"},
        {MsgType::ShowScoreEffect, 40, "ShowScoreEffect"},
        {MsgType::BATTLE_NOTIFY, 47, "BATTLE_NOTIFY"},
        {MsgSubType::AD_Native, 17, "AD_Native"},
        {MsgSubType::GAME_STOP, 20, "GAME_STOP"},
        {MsgSubType::REFRESH_MAX_SCORE, 24, "REFRESH_MAX_SCORE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.key.Value(), c.number) << c.name;
        EXPECT_EQ(c.key.ToString(), c.name);
    }
    // The enum declared in this test has no names for its values, so the key's text is made of the
    // qualified type name and the number.
    EXPECT_EQ(MessageKey(OtherKeys::Thirteen).ToString(), "(anonymous namespace)::OtherKeys(13)");
    // 48 is one past BATTLE_NOTIFY at 47 and has no name; the answer is an empty text and not an
    // exception.
    EXPECT_EQ(ToString(static_cast<MsgType>(48)), "");
}

// A component that listens from its creation and never removes its listener.
struct ForgetfulListener : engine::Component {
    explicit ForgetfulListener(int& c) : count(&c) {}
    // The pointer handed over is the component itself, which lets the bus tie the registration to
    // the component's life.
    void Awake() override { Message::AddListener(MsgType::ON_ITEM_GET, {this, &ForgetfulListener::OnItem}); }
    void OnItem() { ++*count; }
    // Points outside the component, so the number of calls can still be read after the component
    // has been destroyed.
    int* count;
};

class MessageEngineTest : public testing_support::EngineTest {
  protected:
    // Runs before the base fixture's destructor, so the chains are emptied before the base begins
    // its own teardown.
    ~MessageEngineTest() override { Message::RemoveAll(); }
};

TEST_F(MessageEngineTest, AListenerWhoseComponentIsGoneIsNotCalled) {
    int count = 0;
    auto& listener = ActiveScene().CreateNode("Item").AddComponent<ForgetfulListener>(count);
    Message::Send(MsgType::ON_ITEM_GET);
    EXPECT_EQ(count, 1);

    // The reference called listener must not be used after this. The step lets a frame pass, so
    // that a destruction carried out at the end of the frame is complete before the next send.
    engine::Destroy(listener.GetNode());
    Step();
    Message::Send(MsgType::ON_ITEM_GET);
    EXPECT_EQ(count, 1);
    // The registration is not merely skipped: the key no longer counts as having a listener.
    EXPECT_FALSE(Message::HasListeners(MsgType::ON_ITEM_GET));
}

}  // namespace
