/*
 * Sets up one animation component by hand, plays it and steps frames to compare the node's
 * properties with the lists it was given. Each switched-on channel with different values to move
 * between walks its list, and animationNum says how many started while currentFisishNum says how
 * many have ended; removal of the node waits until the two agree. Unless a test sets a time, a
 * pass lasts one second, so 0.5 s is halfway and 1.1 s is past the end. Channels write the node
 * directly, so the tests share no state beyond the fixture's node and component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/AnimTemplateReaders.h"
#include "ui/CommonAnimation.h"

namespace {

using engine::Vec3;
using zentrapix::CommonAnimation;
using AnimationType = CommonAnimation::AnimationType;

// The scale tests use equal components, so reading x alone is enough to know the whole scale.
Vec3 Uniform(float s) {
    return {s, s, s};
}

// One animated node in the active scene, stepped at 1/60 s.
class CommonAnimationTest : public testing_support::EngineTest {
  protected:
    // The node is declared before the component because members are initialised in declaration
    // order and the second initialiser uses the first. Both are references to objects the scene
    // holds, so they dangle once the node is destroyed.
    CommonAnimationTest()
        : node(ActiveScene().CreateNode("Part")), anim(node.AddComponent<CommonAnimation>()) {}

    float ScaleX() const { return node.LocalScale().x; }
    // Rounds to the nearest frame: 0.35 s gives 21 frames, 0.75 s gives 45.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    engine::Node& node;
    CommonAnimation& anim;
};

// --- which channels play ---------------------------------------------------------------------------

struct CountCase {
    const char* name;
    // The channel's switch; with it off, even a list of different values must not play.
    bool on;
    std::vector<float> scales;
    // Either 0 or 1, as only the scale channel is varied.
    int expected;
};

class ChannelCountTest : public CommonAnimationTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ChannelCountTest, CountsOnlyChannelsWithSomethingToMoveBetween) {
    const CountCase& c = GetParam();
    anim.scale = c.on;
    for (float s : c.scales)
        anim.scaleList.push_back(Uniform(s));
    anim.alpha = true;
    anim.alphaList = {1, 0};  // always plays: the count is the scale channel's plus one

    anim.Play();
    EXPECT_EQ(anim.animationNum, c.expected + 1);
    // WillAnimate has to agree with the count for the channel under test.
    EXPECT_EQ(anim.WillAnimate(AnimationType::Scale), c.expected == 1);
}

// The last two rows matter most. {1, 2, 1} plays although its ends are equal, because the middle
// entry differs, and {1, 2, 3} does not play when switched off.
INSTANTIATE_TEST_SUITE_P(Lists, ChannelCountTest,
                         ::testing::Values(CountCase{"Empty", true, {}, 0},
                                           CountCase{"OneEntry", true, {2}, 0},
                                           CountCase{"TwoEqual", true, {2, 2}, 0},
                                           CountCase{"TwoDifferent", true, {1, 2}, 1},
                                           CountCase{"ThreeWithEqualEnds", true, {1, 2, 1}, 1},
                                           CountCase{"SwitchedOff", false, {1, 2, 3}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonAnimationTest, AChannelThatDoesNotPlayLeavesItsValueAlone) {
    // 5 does not occur in the list, so a channel that wrote its first entry without playing would
    // be noticed.
    node.SetLocalScale(Uniform(5));
    anim.scale = true;
    anim.scaleList = {Uniform(2), Uniform(2)};
    anim.Play();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ScaleX(), 5);
}

// --- passes ----------------------------------------------------------------------------------------

TEST_F(CommonAnimationTest, BackwardPingPongWalksTheListBothWaysWithoutJumps) {
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(2), Uniform(3)};
    anim.scaleTime = 1;  // two segments a second, so one entry every 30 frames
    anim.isFoward = false;
    anim.isLoop = true;
    anim.isPingPong = true;
    anim.Play();

    // The value before the first Step goes in at index 0, so an index into this list is also a
    // frame number.
    std::vector<float> seen{ScaleX()};
    // 240 frames are four seconds, which makes four passes: two full trips from 3 to 1 and back.
    for (int i = 0; i < 240; ++i) {
        Step();
        seen.push_back(ScaleX());
    }
    EXPECT_FLOAT_EQ(seen[0], 3) << "a backward pass starts on the last entry";
    // Two units in one second are 2/60 per frame, plus a little for float error. A pass that
    // restarted on the wrong end would jump by 2 and fail at that frame.
    const float maxStep = 2.f / 60 + 1e-4f;
    for (size_t i = 1; i < seen.size(); ++i)
        ASSERT_LE(std::abs(seen[i] - seen[i - 1]), maxStep) << "jump at frame " << i;
    // 3 -> 2 -> 1, then 1 -> 2 -> 3, and again.
    const std::vector<std::pair<int, float>> marks = {{30, 2},  {60, 1},  {90, 2},
                                                      {120, 3}, {150, 2}, {180, 1}};
    // The tolerance of 0.05 allows for being about one frame off, since a frame moves the value by
    // 0.033.
    for (const auto& [frame, value] : marks)
        EXPECT_NEAR(seen[frame], value, 0.05f) << "frame " << frame;
    EXPECT_EQ(anim.currentFisishNum, 0) << "a looping channel never finishes";
}

// One direction, with or without the return to the start, and the scale that must remain.
struct EndCase {
    const char* name;
    bool forward;
    bool backInit;
    float end;
};

class PassEndTest : public CommonAnimationTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PassEndTest, APassThatDoesNotLoopEndsOnItsLastEntryOrGoesBack) {
    const EndCase& c = GetParam();
    int ended = 0;
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(2), Uniform(3)};
    anim.isFoward = c.forward;
    anim.isBackInit = c.backInit;
    // Counts calls, so that an end action fired again on later frames would be caught.
    anim.scaleEndAction = [&] { ++ended; };
    anim.Play();

    // 0.9 s is just short of the one-second pass and the next 0.2 s go just past it, which places
    // the end between the two checks.
    StepSeconds(0.9);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleX(), c.end);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(anim.currentFisishNum, 1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ScaleX(), c.end) << "nothing moves after the end";
    EXPECT_EQ(ended, 1);
}

// BackwardBackInit ends on 1, the list's first entry, and not on 3 where that pass began: going
// back is measured by the list, not by the direction.
INSTANTIATE_TEST_SUITE_P(Directions, PassEndTest,
                         ::testing::Values(EndCase{"Forward", true, false, 3},
                                           EndCase{"Backward", false, false, 1},
                                           EndCase{"ForwardBackInit", true, true, 1},
                                           EndCase{"BackwardBackInit", false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonAnimationTest, EveryChannelAppliesItsOwnProperty) {
    // Colour and fill amount are read back from an image, so the node needs one before the
    // channels play.
    auto& image = node.AddComponent<engine::Image>();
    anim.point = anim.angle = anim.color = anim.size = anim.fillAmount = true;
    anim.pointList = {{0, 0, 0}, {100, -50, 0}};
    anim.angleList = {{0, 0, 0}, {0, 0, 90}};
    anim.colorList = {engine::Color::White(), engine::Color{1, 0, 0, 1}};
    anim.sizeList = {{100, 100}, {300, 40}};
    anim.fillAmountList = {1, 0.25f};
    anim.Play();
    EXPECT_EQ(anim.animationNum, 5);

    StepSeconds(0.5);
    // Halfway values: 50 of 100, 45 of 90 degrees, and green halfway from 1 to 0. The tolerances
    // cover about one frame, which moves the position by 1.67.
    EXPECT_NEAR(node.LocalPosition().x, 50, 2);
    EXPECT_NEAR(node.LocalRotation(), 45, 2);
    EXPECT_NEAR(image.GetColor().g, 0.5f, 0.02f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 100);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, -50);
    EXPECT_FLOAT_EQ(node.LocalRotation(), 90);
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(node.LocalRect().width, 300);
    EXPECT_FLOAT_EQ(node.LocalRect().height, 40);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(anim.currentFisishNum, 5);
}

TEST_F(CommonAnimationTest, AnAngleTippingAboutYNarrowsThePartAsTheFlatCameraSeesIt) {
    // A width of 2 instead of 1 shows that the turn is applied on top of the node's own scale. The
    // expected widths match 2 times the cosine of the angle: 0 at 90 degrees and -2 at 180, with
    // the height untouched.
    node.SetLocalScale(Uniform(2));
    anim.angle = true;
    anim.angleList = {{0, 0, 0}, {0, 180, 0}};
    anim.Play();
    StepSeconds(0.5);
    EXPECT_NEAR(node.LocalScale().x, 0, 0.1f) << "edge-on at a quarter turn";
    EXPECT_FLOAT_EQ(node.LocalScale().y, 2);
    StepSeconds(0.6);
    EXPECT_NEAR(node.LocalScale().x, -2, 1e-4) << "a half turn shows it mirrored";
}

// --- removal ---------------------------------------------------------------------------------------

struct DisappearCase {
    const char* name;
    CommonAnimation::DisappearType type;
};

class DisappearTest : public CommonAnimationTest, public ::testing::WithParamInterface<DisappearCase> {};

// Scale ends at 0.5 s and opacity at 1 s. The check at 0.75 s falls between them, when the node
// must still be there, and the one at 1.1 s comes after both.
TEST_P(DisappearTest, TheNodeGoesWhenTheLongerChannelEnds) {
    anim.isDisappear = true;
    anim.disType = GetParam().type;
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(2)};
    anim.scaleTime = 0.5f;
    anim.alpha = true;
    anim.alphaList = {1, 0};
    anim.alphaTime = 1;
    // The fixture's reference cannot tell whether the node still exists, but a handle reads false
    // once it is destroyed.
    engine::Handle<engine::Node> part(node);
    anim.Play();

    StepSeconds(0.75);
    ASSERT_TRUE(part);
    EXPECT_TRUE(part->ActiveSelf()) << "one channel of two has finished";
    EXPECT_EQ(anim.currentFisishNum, 1);
    StepSeconds(0.35);
    if (GetParam().type == CommonAnimation::DisappearType::Disable) {
        ASSERT_TRUE(part);
        EXPECT_FALSE(part->ActiveSelf());
        // The component may only be read in this branch; in the other one it has gone together
        // with its node.
        EXPECT_EQ(anim.currentFisishNum, 2);
    } else {
        EXPECT_FALSE(part);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, DisappearTest,
                         ::testing::Values(DisappearCase{"Disable", CommonAnimation::DisappearType::Disable},
                                           DisappearCase{"Destroy", CommonAnimation::DisappearType::Destroy}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonAnimationTest, TheOpacityChannelLeavesNoGroupItAddedBehind) {
    anim.alpha = true;
    anim.alphaList = {0, 1};
    anim.Play();
    StepSeconds(0.5);
    // The node had no group before, so this one was added by the channel. It must carry opacity
    // only and leave input as it was, hence the checks on interaction and raycasts.
    auto* group = node.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "a group carries the opacity while it plays";
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    StepSeconds(0.6);
    // The pass has ended, and the group the channel brought is gone again.
    EXPECT_EQ(node.GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(CommonAnimationTest, TheOpacityChannelKeepsAGroupTheNodeAlreadyHad) {
    auto& group = node.AddComponent<engine::CanvasGroup>();
    anim.alpha = true;
    anim.alphaList = {1, 0.2f};
    anim.Play();
    StepSeconds(1.1);
    // Comparing addresses shows that it is the same group and not a replacement; it also keeps the
    // final opacity.
    ASSERT_EQ(node.GetComponent<engine::CanvasGroup>(), &group);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);
}

// --- control ---------------------------------------------------------------------------------------

TEST_F(CommonAnimationTest, PausingHoldsTheValueAndContinuingResumesFromIt) {
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(3)};
    anim.Play();
    StepSeconds(0.5);
    // Halfway from 1 to 3 is about 2. The exact value is kept because the pause must hold it
    // without drift.
    const float held = ScaleX();
    EXPECT_NEAR(held, 2, 0.05f);

    anim.Pause();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ScaleX(), held);
    EXPECT_EQ(anim.currentFisishNum, 0);

    anim.Continue();
    // Another 0.2 s brings the scale to about 2.4. Had the paused second counted as playing time,
    // it would already be at 3.
    StepSeconds(0.2);
    EXPECT_GT(ScaleX(), held);
    EXPECT_LT(ScaleX(), 3) << "it goes on from where it held, not from the end";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleX(), 3);
    EXPECT_EQ(anim.currentFisishNum, 1);
}

TEST_F(CommonAnimationTest, StoppingPutsChannelsBackWithoutCountingThemFinished) {
    int ended = 0;
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(3)};
    anim.scaleEndAction = [&] { ++ended; };
    anim.point = true;
    anim.pointList = {{0, 0, 0}, {90, 0, 0}};
    anim.pointDelayTime = 2;  // still waiting when the stop comes
    anim.Play();
    StepSeconds(0.5);

    // Stopping returns the scale to its first entry, 1, unlike pausing or hiding, which leave the
    // value where it was.
    anim.Stop();
    Step();
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    // Long enough for a delay that survived the stop to run out and for its pass to finish, which
    // would have put x at 90.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0) << "a stop during the delay holds too";
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(anim.currentFisishNum, 0);
}

TEST_F(CommonAnimationTest, HidingStopsTheChannelsAndShowingReplaysThemWithAutoPlay) {
    anim.isAutoPlay = true;
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(3)};
    // The node was already active when the component was added, before auto-play was switched on,
    // so it must be hidden and shown once to trigger it.
    node.SetActive(false);
    node.SetActive(true);  // shown: plays
    StepSeconds(0.5);
    const float atHide = ScaleX();
    EXPECT_NEAR(atHide, 2, 0.05f);

    node.SetActive(false);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ScaleX(), atHide);

    node.SetActive(true);
    // Checked without a Step: the first entry is applied as part of showing the node.
    EXPECT_FLOAT_EQ(ScaleX(), 1) << "shown again, it starts over";
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(ScaleX(), 3);
    // The counters belong to the latest play. The run cut short by hiding adds nothing to either
    // of them.
    EXPECT_EQ(anim.animationNum, 1);
    EXPECT_EQ(anim.currentFisishNum, 1);
}

TEST_F(CommonAnimationTest, DelaysAreRealTimeAndPassesGameTime) {
    node.SetLocalScale(Uniform(5));
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(3)};
    anim.scaleDelayTime = 0.5f;
    // Freezing game time separates the two clocks: the delay has to run out anyway, while the pass
    // must not move.
    Eng().GetTime().setTimeScale(0);
    anim.Play();
    // 0.4 s is inside the 0.5 s delay and 0.6 s is beyond it. The scale keeps its own 5 until then
    // and takes the list's first entry, 1, when the delay ends.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(ScaleX(), 5) << "nothing happens during the delay";
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleX(), 1) << "the delay ran out although the game is frozen";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ScaleX(), 1) << "the pass waits for game time";
    Eng().GetTime().setTimeScale(1);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(ScaleX(), 3);
}

TEST_F(CommonAnimationTest, AnEndCallbackMayPlayAgainAndTheNewPlayCountsAlone) {
    int passes = 0;
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(2)};
    anim.scaleTime = 0.25f;
    anim.isDisappear = true;
    anim.disType = CommonAnimation::DisappearType::Disable;
    // Calls Play from within the end of a pass. With passes of 0.25 s the ends fall near 0.25, 0.5
    // and 0.75 s, so two have happened by 0.6 s and the third by 1 s, after which nothing is
    // replayed.
    anim.scaleEndAction = [&] {
        if (++passes < 3)
            anim.Play();
    };
    anim.Play();
    StepSeconds(0.6);
    EXPECT_EQ(passes, 2);
    // The ending that triggered a replay must not also count as completion, or the node would be
    // disabled while its new pass runs.
    EXPECT_TRUE(node.ActiveSelf()) << "a replayed animation has not finished";
    StepSeconds(0.4);
    EXPECT_EQ(passes, 3);
    // 1 and not 3, since each Play starts the count afresh.
    EXPECT_EQ(anim.currentFisishNum, 1);
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(CommonAnimationTest, PlayingAgainReplacesTheRunningChannels) {
    anim.scale = true;
    anim.scaleList = {Uniform(1), Uniform(3)};
    anim.Play();
    StepSeconds(0.5);
    // Called halfway through a pass. If the first channel went on as well, it would reach 3 in the
    // next 0.5 s, where the new one is only at 2, and both would be counted as finished.
    anim.Play();
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    StepSeconds(0.5);
    EXPECT_NEAR(ScaleX(), 2, 0.05f) << "one channel drives the scale, not two";
    StepSeconds(0.6);
    EXPECT_EQ(anim.currentFisishNum, 1);
}

TEST_F(CommonAnimationTest, InitAndClear) {
    anim.scale = anim.alpha = true;
    anim.scaleList = {Uniform(4), Uniform(1)};
    anim.alphaList = {0.5f, 1};
    anim.scaleTime = 3;
    anim.isLoop = true;
    anim.scaleEndAction = [] {};
    // Init puts the first entry of the switched-on channels on the node without playing them; for
    // opacity this means adding a group when there is none.
    anim.Init();
    EXPECT_FLOAT_EQ(ScaleX(), 4);
    ASSERT_NE(node.GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(node.GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);

    // Clear returns the fields to their defaults, not to zero: the time goes from 3 back to 1 and
    // the direction to forward. With the switches off, a later Play starts nothing.
    anim.Clear();
    EXPECT_FALSE(anim.scale);
    EXPECT_TRUE(anim.scaleList.empty());
    EXPECT_FALSE(anim.scaleEndAction);
    EXPECT_FLOAT_EQ(anim.scaleTime, 1);
    EXPECT_FALSE(anim.isLoop);
    EXPECT_TRUE(anim.isFoward);
    anim.Play();
    EXPECT_EQ(anim.animationNum, 0);
}

// --- template ----------------------------------------------------------------------------------------

TEST_F(CommonAnimationTest, ReadsItsFieldsFromATemplate) {
    auto registry = std::make_shared<engine::ComponentRegistry>();
    // The reader has to be registered before the text is read, as that is how the type name in the
    // template finds its component.
    zentrapix::RegisterUiAnimTemplateReaders(*registry);
    const auto source = engine::TemplateReader::Read("Test/Pulse", R"({
        "components": [{
            "type": "CommonAnimation", "scale": true, "scaleList": [[1, 1, 1], [1.5, 1.5, 1]],
            "scaleTime": 0.4, "scaleDelayTime": 0.1, "alphaList": [0, 1], "colorList": ["#FF0000", "#00FF00"],
            "sizeList": [[10, 20]], "space": "World", "isLoop": true, "isPingPong": true, "isFoward": false,
            "isAutoPlay": true, "disType": "Disable"
        }]
    })",
                                                     registry);
    ASSERT_NE(source, nullptr);
    engine::Node& made = source->Instantiate(ActiveScene());
    auto* read = made.GetComponent<CommonAnimation>();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->scale);
    EXPECT_EQ(read->scaleList.size(), 2u);
    EXPECT_FLOAT_EQ(read->scaleTime, 0.4f);
    EXPECT_FLOAT_EQ(read->scaleDelayTime, 0.1f);
    EXPECT_EQ(read->alphaList, (std::vector<float>{0, 1}));
    // Six hex digits give an opaque colour, so alpha is 1 although the template does not mention
    // it.
    EXPECT_EQ(read->colorList.at(1), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(read->sizeList.size(), 1u);
    EXPECT_EQ(read->space, CommonAnimation::Space::World);
    EXPECT_TRUE(read->isLoop && read->isPingPong && read->isAutoPlay);
    EXPECT_FALSE(read->isFoward);
    EXPECT_EQ(read->disType, CommonAnimation::DisappearType::Disable);
    // Only scale counts. The opacity list has two different values, but its switch is not in the
    // template and stays off.
    EXPECT_EQ(read->animationNum, 1) << "auto-play started it when it was shown";
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
