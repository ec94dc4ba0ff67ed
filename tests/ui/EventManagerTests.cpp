/*
 * Drives both event managers through one typed fixture and pins down how they register handlers,
 * reuse event objects and report failures. Each test registers handlers on the fixture's manager,
 * dispatches, then reads what they left behind: names in calls, parameter copies in seen, error
 * lines in errors. Dispatch is synchronous, so results can be checked right after the call. The
 * last test stands apart from the fixture and fixes the numeric values of the two id enums.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/app/Log.h"
#include "ui/EventManager.h"
#include "ui/HUIEventManager.h"

namespace {

using zentrapix::EventManager;
using zentrapix::HUIEventManager;

// The twins behave alike; every case runs over both.
template <class Manager>
class UIEventManagerTest : public ::testing::Test {
  protected:
    using Event = std::remove_reference_t<decltype(std::declval<Manager&>().GetUIEvent())>;
    using Id = decltype(Event::m_eventID);
    using Params = decltype(Event::m_eventParams);
    using Handler = typename Manager::Handler;

    // Gives member-function handlers something to leave a trace with. The names in calls show
    // which handlers ran and in what order. The parameters are copied because the event belongs to
    // the manager's pool and a later dispatch may overwrite it; a kept reference would show the
    // later values.
    struct Recorder {
        UIEventManagerTest* test;
        std::string name;
        void OnEvent(const Event& e) {
            test->calls.push_back(name);
            test->seen.push_back(e.m_eventParams);
        }
        void OnFail(const Event&) { throw std::runtime_error("boom"); }
    };

    // Keeps error lines only, so lines of other levels cannot upset the exact comparisons on
    // errors. The lambda captures this, which ties the observer to the fixture's lifetime.
    UIEventManagerTest() {
        engine::Log::SetObserver([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error)
                errors.emplace_back(line);
        });
    }
    // The observer is global and points into this object, so it has to go before the members do. A
    // destructor body runs ahead of member destruction, so errors is still alive here.
    ~UIEventManagerTest() override { engine::Log::SetObserver(nullptr); }

    Manager manager;
    std::vector<std::string> calls;
    std::vector<Params> seen;
    std::vector<std::string> errors;
    // Each recorder carries a pointer back to the fixture, and handlers are registered with the
    // recorder's address, so both must stay in place for the whole test.
    Recorder a{this, "a"};
    Recorder b{this, "b"};
};

using Managers = ::testing::Types<EventManager, HUIEventManager>;
// Every TYPED_TEST below is instantiated once per manager type, so an expectation added to one has
// to hold for both.
TYPED_TEST_SUITE(UIEventManagerTest, Managers);

TYPED_TEST(UIEventManagerTest, AHandlerIsRegisteredAtMostOnce) {
    using Id = typename TestFixture::Id;
    using Recorder = typename TestFixture::Recorder;
    // The fixture is a template base here, so its members are reachable only through this->.
    auto& m = this->manager;
    m.AddUIEventListener(Id::UI_Game_Reset, {&this->a, &Recorder::OnEvent});
    m.AddUIEventListener(Id::UI_Game_Reset, {&this->a, &Recorder::OnEvent});
    m.DispatchUIEvent(Id::UI_Game_Reset);
    EXPECT_EQ(this->calls, (std::vector<std::string>{"a"}));

    // Adding it again moves it behind the handlers added since.
    m.AddUIEventListener(Id::UI_Game_Reset, {&this->b, &Recorder::OnEvent});
    m.AddUIEventListener(Id::UI_Game_Reset, {&this->a, &Recorder::OnEvent});
    // Drops the "a" from the first dispatch; otherwise the next comparison would see three names
    // instead of two.
    this->calls.clear();
    m.DispatchUIEvent(Id::UI_Game_Reset);
    // Had the second add of a been ignored, the order would be a, b. Had it been added as a
    // duplicate, a would appear twice. Only removal followed by appending gives b, a.
    EXPECT_EQ(this->calls, (std::vector<std::string>{"b", "a"}));
}

TYPED_TEST(UIEventManagerTest, HasListenerStaysTrueAfterTheLastHandlerIsRemoved) {
    using Id = typename TestFixture::Id;
    using Recorder = typename TestFixture::Recorder;
    auto& m = this->manager;
    EXPECT_FALSE(m.HasUIEventListener(Id::UI_UPDATE_CUTOUT));
    m.AddUIEventListener(Id::UI_UPDATE_CUTOUT, {&this->a, &Recorder::OnEvent});
    m.RemoveUIEventListener(Id::UI_UPDATE_CUTOUT, {&this->a, &Recorder::OnEvent});
    EXPECT_TRUE(m.HasUIEventListener(Id::UI_UPDATE_CUTOUT));  // the do-nothing handler stays

    // The chain still exists at this point, so this covers a dispatch that finds a chain with no
    // real handler left in it.
    m.DispatchUIEvent(Id::UI_UPDATE_CUTOUT);
    EXPECT_TRUE(this->calls.empty());
    m.RemoveUIEventListener(Id::UI_PAUSE_RED_DOT, {&this->a, &Recorder::OnEvent});  // no chain: nothing
    EXPECT_FALSE(m.HasUIEventListener(Id::UI_PAUSE_RED_DOT));
}

TYPED_TEST(UIEventManagerTest, ParametersAreCopiedInAndLeftInThePooledEvent) {
    using Id = typename TestFixture::Id;
    using Params = typename TestFixture::Params;
    using Recorder = typename TestFixture::Recorder;
    auto& m = this->manager;
    m.AddUIEventListener(Id::UI_UPDATE_CUTOUT, {&this->a, &Recorder::OnEvent});

    Params params;
    params.isGameScene = true;
    params.int_param1 = 7;
    params.str_param1 = "cut-out";
    params.source = "ContextManager";
    // Gives the optional a default-made value, so the has_value check below can tell whether
    // optionals are copied along.
    params.cutoutConfig_param1.emplace();
    m.DispatchUIEvent(Id::UI_UPDATE_CUTOUT, params);
    params.int_param1 = 8;  // the dispatch took a copy

    m.DispatchUIEvent(Id::UI_UPDATE_CUTOUT);  // the same pooled event, its parameters kept

    // Has to be a reference: the id and parameters must be written into the pooled event itself,
    // which is then dispatched as it stands.
    auto& filled = m.GetUIEvent();
    filled.m_eventID = Id::UI_UPDATE_CUTOUT;
    filled.m_eventParams.int_param2 = 3;
    m.DispatchUIEvent(filled);

    ASSERT_EQ(this->seen.size(), 3u);
    EXPECT_EQ(this->seen[0].int_param1, 7);
    EXPECT_EQ(this->seen[0].str_param1, "cut-out");
    EXPECT_TRUE(this->seen[0].cutoutConfig_param1.has_value());
    // The second dispatch passed no parameters and still delivers int_param1 as 7. It is neither
    // 0, which a reset would give, nor 8, which the caller wrote into its own record after the
    // first dispatch.
    EXPECT_EQ(this->seen[1], this->seen[0]);
    EXPECT_EQ(this->seen[2].int_param2, 3);
    // Three dispatches in a row share one event, because each is released before the next begins.
    EXPECT_EQ(m.PooledEventCount(), 1u);
}

TYPED_TEST(UIEventManagerTest, ANewParameterRecordIsAllZero) {
    using Params = typename TestFixture::Params;
    // Nothing is assigned, so the checks read purely what default construction gives. Handlers may
    // therefore take a field nobody filled as zero, empty or absent.
    const Params params;
    EXPECT_FALSE(params.isGameScene);
    EXPECT_EQ(params.int_param1, 0);
    EXPECT_EQ(params.long_param2, 0);
    EXPECT_EQ(params.dateTime_param1.time_since_epoch().count(), 0);
    EXPECT_TRUE(params.str_param1.empty());
    EXPECT_EQ(params.float_param1, 0.0f);
    EXPECT_EQ(params.color_param1, (engine::Color{0, 0, 0, 0}));
    EXPECT_FALSE(params.cutoutConfig_param1.has_value());
    EXPECT_TRUE(params.source.empty());
}

TYPED_TEST(UIEventManagerTest, AFailingHandlerIsLoggedEndsTheChainAndTheEventIsReleased) {
    using Id = typename TestFixture::Id;
    using Recorder = typename TestFixture::Recorder;
    auto& m = this->manager;
    // The failing handler goes first on purpose: b can stay silent only if the exception ended the
    // chain.
    m.AddUIEventListener(Id::UI_UPDATE_CUTOUT, {&this->a, &Recorder::OnFail});
    m.AddUIEventListener(Id::UI_UPDATE_CUTOUT, {&this->b, &Recorder::OnEvent});

    m.DispatchUIEvent(Id::UI_UPDATE_CUTOUT);
    // The exception does not reach the caller. The logged line joins the id's name and the
    // exception's text with four spaces, and the comparison is exact.
    EXPECT_EQ(this->errors, (std::vector<std::string>{"dispatchUIEvent failure:UI_UPDATE_CUTOUT    boom"}));
    EXPECT_TRUE(this->calls.empty());
    EXPECT_EQ(m.EventsInUse(), 0u);
    // A released event goes back with its id cleared, although its parameters are kept.
    EXPECT_EQ(m.GetUIEvent().m_eventID, Id::None);
}

TYPED_TEST(UIEventManagerTest, ANestedDispatchTakesASecondPooledEvent) {
    using Id = typename TestFixture::Id;
    using Event = typename TestFixture::Event;
    auto& m = this->manager;
    const Event* outer = nullptr;
    const Event* inner = nullptr;
    size_t inUseDuringInner = 0;
    // This form of handler takes an owner pointer and a callable. The lambdas capture locals by
    // reference, which works because both dispatches finish inside this test.
    m.AddUIEventListener(Id::UI_Game_Reset, typename TestFixture::Handler(&m, [&](const Event& e) {
                             outer = &e;
                             m.DispatchUIEvent(Id::UI_PAUSE_RED_DOT);
                         }));
    m.AddUIEventListener(Id::UI_PAUSE_RED_DOT, typename TestFixture::Handler(&m, [&](const Event& e) {
                             inner = &e;
                             inUseDuringInner = m.EventsInUse();
                         }));

    m.DispatchUIEvent(Id::UI_Game_Reset);
    ASSERT_NE(outer, nullptr);
    // The outer event is still being read by its handler while the inner dispatch runs, so reusing
    // it would change the id and parameters under that handler. The pool grows to two instead, and
    // both events are free again at the end.
    EXPECT_NE(inner, outer);
    EXPECT_EQ(inUseDuringInner, 2u);
    EXPECT_EQ(m.PooledEventCount(), 2u);
    EXPECT_EQ(m.EventsInUse(), 0u);
}

TYPED_TEST(UIEventManagerTest, TheCountOfIdsIsNotAnEvent) {
    using Id = typename TestFixture::Id;
    using Recorder = typename TestFixture::Recorder;
    auto& m = this->manager;
    m.AddUIEventListener(Id::MAX_Tag, {&this->a, &Recorder::OnEvent});
    EXPECT_FALSE(m.HasUIEventListener(Id::MAX_Tag));
    m.DispatchUIEvent(Id::MAX_Tag);
    // The dispatch's line is the second one, so the attempt to register was reported too. The size
    // is asserted first because errors[1] would otherwise read past the end.
    ASSERT_EQ(this->errors.size(), 2u);
    EXPECT_EQ(this->errors[1], "dispatchUIEvent failure:MAX_Tag    not an event id");
    EXPECT_EQ(m.EventsInUse(), 0u);
}

// The same name has different numbers in the two enums, 15 and 31 for UI_UPDATE_CUTOUT, so a value
// must not be cast from one enum to the other. Inserting an id before these entries shifts them
// and fails here.
TEST(UIEventIds, HaveTheirNumbers) {
    EXPECT_EQ(static_cast<int>(zentrapix::EventID::UI_UPDATE_CUTOUT), 15);
    EXPECT_EQ(static_cast<int>(zentrapix::EventID::MAX_Tag), 17);
    EXPECT_EQ(static_cast<int>(zentrapix::enUIEventID::UI_UPDATE_CUTOUT), 31);
    EXPECT_EQ(static_cast<int>(zentrapix::enUIEventID::MAX_Tag), 34);
    EXPECT_EQ(ToString(zentrapix::enUIEventID::Data_UnLockSection), "Data_UnLockSection");
}

}  // namespace
