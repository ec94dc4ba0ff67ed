/*
 * Drives an Animator frame by frame and reads back the poses it leaves on nodes, images and canvas
 * groups. The fixture builds a small node tree, clips are parsed from inline JSON, and Step
 * advances game time at 60 frames a second, so expected values follow from the number of frames
 * played. Further groups evaluate single track curves without an engine, feed faulty clip text to
 * the reader, and load an animator from template files on disk. The template tests need the
 * resource root and the readers set up before anything is instantiated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTemplateReaders.h"
#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/Animator.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Wide enough for the rounding that builds up when many frame times of 1/60 are added as floats.
constexpr float kEps = 1e-3f;

// For clips expected to be faultless: any reported problem fails the calling test. The streamed
// problems.front() is evaluated only when the check fails, so it does not touch an empty vector.
std::shared_ptr<AnimationClip> ClipFrom(const std::string& json, std::string name = "Test") {
    std::vector<std::string> problems;
    auto clip = AnimationClipReader::Parse(json, std::move(name), problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return clip;
}

// A view with a panel (an image) and an icon below it, and an animator on the view.
class AnimatorTest : public testing_support::EngineTest {
  protected:
    // Members are initialised in the order they are declared below, and each step uses an earlier
    // one: the panel needs the view, the icon needs the panel. Reordering the fields would make a
    // reference be used before it is bound.
    AnimatorTest()
        : view(ActiveScene().CreateNode("View")),
          panel(view.AddChild("Panel")),
          icon(panel.AddChild("Icon")),
          panelImage(panel.AddComponent<Image>()),
          animator(view.AddComponent<Animator>()) {}

    // Panel x from 0 to 60 over a second: x equals the frames played at 60 frames a second.
    static std::string MoveClip(bool loop) {
        // Track paths are relative to the animator's node, so "Panel" is the view's child and an
        // empty path is the view itself. No length is given, so the clip lasts until its last key
        // at 1 second.
        return std::string(R"({"loop": )") + (loop ? "true" : "false") +
               R"(, "tracks": [{"path": "Panel", "property": "anchoredPosition.x", "keys": [[0, 0], [1, 60]]}]})";
    }
    float PanelX() const { return panel.AnchoredPosition().x; }

    Node& view;
    Node& panel;
    Node& icon;
    Image& panelImage;
    Animator& animator;
};

TEST_F(AnimatorTest, LinearTrackIsAtItsValueOnEveryFrameAndHoldsItsEnd) {
    animator.AddState("Move", ClipFrom(MoveClip(false)));
    animator.Play("Move");
    int played = 0;
    // The list holds absolute frame numbers while Step takes a difference, so the steps are 1, 14,
    // 15, 29 and 1 frames.
    for (int frame : {1, 15, 30, 59, 60}) {
        Step(frame - played);
        played = frame;
        EXPECT_NEAR(PanelX(), static_cast<float>(frame), kEps) << "frame " << frame;
    }
    // 90 frames in all, or 1.5 s of a 1 s clip: the pose stays at the last key while the
    // normalized time goes on to 1.5.
    Step(30);
    EXPECT_FLOAT_EQ(PanelX(), 60);
    const AnimatorStateInfo info = animator.GetCurrentStateInfo(0);
    EXPECT_EQ(info.name, "Move");
    EXPECT_FALSE(info.isLooping);
    EXPECT_NEAR(info.normalizedTime, 1.5f, kEps);
    EXPECT_FLOAT_EQ(info.length, 1);
}

TEST_F(AnimatorTest, LoopingClipWrapsAndNormalizedTimeKeepsCounting) {
    animator.AddState("Spin", ClipFrom(MoveClip(true)));
    // No Play call is needed, since the first state added is the one that runs. 75 frames are 1.25
    // s; the pose wraps to 0.25 s, which gives x = 15, but the normalized time keeps the whole
    // round and reads 1.25.
    Step(75);
    EXPECT_NEAR(PanelX(), 15, kEps);
    const AnimatorStateInfo info = animator.GetCurrentStateInfo();
    EXPECT_TRUE(info.isLooping);
    EXPECT_NEAR(info.normalizedTime, 1.25f, kEps);
}

TEST_F(AnimatorTest, PlayFromANormalizedTimeAndUpdateZeroPosesWithoutAdvancing) {
    animator.AddState("Move", ClipFrom(MoveClip(false)));
    // The arguments are state, layer and normalized start time; 0.5 of this clip is 0.5 s, so x =
    // 30 once something poses it.
    animator.Play("Move", 0, 0.5f);
    EXPECT_FLOAT_EQ(PanelX(), 0) << "Play alone does not pose";
    animator.Update(0);
    EXPECT_NEAR(PanelX(), 30, kEps);
    // A second zero update must leave the time at 0.5; a hidden advance would show here.
    animator.Update(0);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, kEps);
    // Continues from the start offset: 30 + 6 frames gives x = 36.
    Step(6);
    EXPECT_NEAR(PanelX(), 36, kEps);
}

TEST_F(AnimatorTest, PlayWithoutATimeRestartsOnlyAnotherState) {
    animator.AddState("Move", ClipFrom(MoveClip(false)));
    animator.AddState("Other", ClipFrom(MoveClip(false)));
    animator.Play("Move");
    Step(30);
    animator.Play("Move");
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, kEps) << "already playing: carries on";
    // An explicit start time, even 0, restarts the state that is already playing. That is the
    // difference from the call without a time above.
    animator.Play("Move", 0, 0);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
    // Moves "Move" to halfway, so that the zero read after switching to "Other" proves a fresh
    // start and not a time carried over.
    Step(30);
    animator.Play("Other");
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Other");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    animator.AddState("Move", ClipFrom(MoveClip(false)));
    // Lets the default state run, so there is a current state that the failed Play could have
    // disturbed.
    Step(10);
    animator.Play("Nope");
    EXPECT_TRUE(LoggedContaining("no state 'Nope'"));
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Move");
    EXPECT_FALSE(animator.HasState("Nope"));
    EXPECT_TRUE(animator.HasState("Move", 0));
    // A layer index that does not exist answers false, even for a state name known on layer 0.
    EXPECT_FALSE(animator.HasState("Move", 3));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndRestartsItsDefaultWhenEnabled) {
    animator.AddState("Move", ClipFrom(MoveClip(false)));
    Step(20);
    animator.SetEnabled(false);
    // These 20 frames must not count: both x and the normalized time stay where frame 20 left
    // them.
    Step(20);
    EXPECT_NEAR(PanelX(), 20, kEps);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 20 / 60.f, kEps);
    // No Step follows, so the pose at x = 0 has to be written by enabling itself and not by the
    // next frame.
    animator.SetEnabled(true);
    EXPECT_FLOAT_EQ(PanelX(), 0) << "enabled again: the default state from its start, posed at once";
}

TEST_F(AnimatorTest, StatePlayedWhileDisabledSurvivesEnabling) {
    // Added first, so it is the default state. If enabling fell back to the default, the current
    // state would be "Idle" and x would not be 30.
    animator.AddState("Idle", nullptr);
    animator.AddState("Move", ClipFrom(MoveClip(false)));
    animator.SetEnabled(false);
    animator.Play("Move", 0, 0.5f);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Move");
    EXPECT_NEAR(PanelX(), 30, kEps);
}

TEST_F(AnimatorTest, UnscaledTimeRunsWhileTheGameIsPaused) {
    animator.AddState("Move", ClipFrom(MoveClip(false)));
    Eng().GetTime().setTimeScale(0);
    // At time scale 0 the frames still run but add no scaled time, so the clip stays at its start.
    Step(30);
    EXPECT_FLOAT_EQ(PanelX(), 0);
    animator.SetUnscaledTime(true);
    // Gives x = 30 and not 60: the 30 paused frames before the switch are not caught up.
    Step(30);
    EXPECT_NEAR(PanelX(), 30, kEps);
}

TEST_F(AnimatorTest, ActiveTrackSteps) {
    // A boolean track does not blend; a key's value holds until the next key is reached. The keys
    // at 0.5 s and 0.8 s fall on frames 30 and 48.
    animator.AddState("Show", ClipFrom(R"({"tracks": [
        {"path": "Panel/Icon", "property": "active", "keys": [[0, false], [0.5, true], [0.8, false]]}]})"));
    Step(1);
    EXPECT_FALSE(icon.ActiveSelf());
    Step(28);  // 29 frames: just before 0.5 s
    EXPECT_FALSE(icon.ActiveSelf());
    // Frame 31, about 0.517 s, is past the second key. Stepping two frames avoids testing frame 30
    // itself, where float rounding could put the time on either side of the key.
    Step(2);
    EXPECT_TRUE(icon.ActiveSelf());
    // Frame 51 is 0.85 s, past the last key at 0.8 s.
    Step(20);
    EXPECT_FALSE(icon.ActiveSelf());
}

TEST_F(AnimatorTest, OpacityDrivesTheGroupWhenThereIsOneElseTheGraphic) {
    // The view gets both a group and an image, while the panel has an image only, so one clip
    // covers both targets of the alpha property.
    auto& group = view.AddComponent<CanvasGroup>();
    auto& viewImage = view.AddComponent<Image>();
    animator.AddState("Fade", ClipFrom(R"({"tracks": [
        {"path": "", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "Panel", "property": "alpha", "keys": [[0, 1], [1, 0.5]]}]})"));
    Step(30);
    EXPECT_NEAR(group.Alpha(), 0.5f, kEps);
    EXPECT_FLOAT_EQ(viewImage.Alpha(), 1) << "the group takes the opacity, not the graphic beside it";
    // Halfway from 1 to 0.5.
    EXPECT_NEAR(panelImage.Alpha(), 0.75f, kEps);
}

TEST_F(AnimatorTest, ColourFillScaleAndRotationTracks) {
    panelImage.SetType(Image::Type::Filled);
    // Mixes the value forms a key accepts: a hex string beside a number array for one colour, a
    // single number for a uniform scale, and an array for a vector.
    animator.AddState("All", ClipFrom(R"({"tracks": [
        {"path": "Panel", "property": "color", "keys": [[0, "#000000"], [1, [1, 0.5, 0, 0.5]]]},
        {"path": "Panel", "property": "fillAmount", "keys": [[0, 0], [1, 1]]},
        {"path": "Panel", "property": "localScale", "keys": [[0, 1], [1, 3]]},
        {"path": "Panel/Icon", "property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"path": "Panel/Icon", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [10, 20, 30]]]}]})"));
    Step(30);
    // Halfway between opaque black and (1, 0.5, 0, 0.5). The alpha of 0.75 shows that a hex colour
    // without an alpha part starts at 1: (1 + 0.5) / 2.
    const Color c = panelImage.GetColor();
    EXPECT_NEAR(c.r, 0.5f, kEps);
    EXPECT_NEAR(c.g, 0.25f, kEps);
    EXPECT_NEAR(c.b, 0, kEps);
    EXPECT_NEAR(c.a, 0.75f, kEps);
    EXPECT_NEAR(panelImage.FillAmount(), 0.5f, kEps);
    EXPECT_NEAR(panel.LocalScale().x, 2, kEps);
    EXPECT_NEAR(panel.LocalScale().y, 2, kEps);
    EXPECT_FLOAT_EQ(panel.LocalScale().z, 1) << "a uniform scale leaves z";
    EXPECT_NEAR(icon.LocalRotation(), 45, kEps);
    EXPECT_NEAR(icon.LocalPosition().z, 15, kEps);
}

TEST_F(AnimatorTest, StateThatDoesNotAnimateAPropertyPutsItsDefaultBack) {
    // Set before any state drives the panel, so 7 and 8 are the values the animator has to
    // remember as defaults.
    panel.SetAnchoredPosition({7, 8});
    animator.AddState("Idle", nullptr);
    animator.AddState("Move", ClipFrom(MoveClip(false)));
    // The contrast to "Idle": it has no clip either, but with writeDefaults off it leaves the
    // panel as the previous state posed it.
    animator.AddState("Keep", nullptr, 1, 0, /*writeDefaults=*/false);
    animator.Play("Move", 0, 1);
    Step(1);
    EXPECT_FLOAT_EQ(PanelX(), 60);
    animator.Play("Keep");
    Step(1);
    EXPECT_FLOAT_EQ(PanelX(), 60);
    // The default comes back as 7 although "Keep" ran in between at 60, so the remembered default
    // is not taken again from the current pose when states change.
    animator.Play("Idle");
    Step(1);
    EXPECT_FLOAT_EQ(PanelX(), 7);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 8) << "only the animated channel is driven";
}

TEST_F(AnimatorTest, UpperLayerOverridesByItsWeight) {
    animator.AddState("Base", ClipFrom(R"({"tracks": [{"path": "Panel", "property": "anchoredPosition",
        "keys": [[0, [10, 10]], [1, [10, 10]]]}]})"));
    const int overlay = animator.AddLayer("Overlay", 1);
    // Animates y alone, so x must still come from the base layer. The trailing arguments are the
    // speed and the layer the state belongs to.
    animator.AddState("Lift", ClipFrom(R"({"tracks": [{"path": "Panel", "property": "anchoredPosition.y",
        "keys": [[0, 50], [1, 50]]}]})"),
                      1, overlay);
    EXPECT_EQ(animator.GetLayerIndex("Overlay"), overlay);
    EXPECT_EQ(animator.GetLayerName(0), Animator::kBaseLayer);
    Step(1);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 50);
    // At half weight y is blended from the base towards the layer: 10 + (50 - 10) * 0.5 = 30.
    animator.SetLayerWeight(overlay, 0.5f);
    Step(1);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 30);
}

TEST_F(AnimatorTest, ClipLengthsByStateName) {
    animator.AddState("OnEnter", ClipFrom(MoveClip(false)));
    // The written length of 0.4 wins over the last key at 0.25.
    animator.AddState("OnExit", ClipFrom(R"({"length": 0.4, "tracks": [
        {"path": "Panel", "property": "alpha", "keys": [[0, 1], [0.25, 0]]}]})"));
    animator.AddState("Empty", nullptr);
    animator.AddState("Fast", ClipFrom(MoveClip(false)), 2);
    EXPECT_EQ(animator.ClipLength("OnEnter"), 1.f);
    EXPECT_EQ(animator.ClipLength("OnExit"), 0.4f);
    // A state without a clip has length 0, whereas an unknown state has no value at all; callers
    // can tell the two apart.
    EXPECT_EQ(animator.ClipLength("Empty"), 0.f);
    // ClipLength ignores the state's speed, unlike the state info below, where 1 s at speed 2
    // becomes 0.5 s.
    EXPECT_EQ(animator.ClipLength("Fast"), 1.f);
    EXPECT_EQ(animator.ClipLength("Missing"), std::nullopt);
    // Four states but three clips, because "Empty" contributes none.
    EXPECT_EQ(animator.Clips().size(), 3u);
    animator.Play("Fast");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().length, 0.5f) << "the state's duration at its speed";
}

TEST_F(AnimatorTest, TrackOnAMissingNodeIsLoggedAndTheRestPlays) {
    // Two tracks fail for different reasons, a missing node and a node without an Image. The good
    // track comes last, so it plays only if the failures before it do not end the binding.
    animator.AddState("Move", ClipFrom(R"({"tracks": [
        {"path": "Panel/Gone", "property": "anchoredPosition.x", "keys": [[0, 0], [1, 60]]},
        {"path": "Panel/Icon", "property": "fillAmount", "keys": [[0, 0], [1, 1]]},
        {"path": "Panel", "property": "anchoredPosition.x", "keys": [[0, 0], [1, 60]]}]})",
                                       "Anim/Broken"));
    Step(30);
    EXPECT_TRUE(LoggedContaining("cannot animate anchoredPosition.x of 'Panel/Gone': no node"));
    EXPECT_TRUE(LoggedContaining("cannot animate fillAmount of 'Panel/Icon': no Image"));
    EXPECT_NEAR(PanelX(), 30, kEps);
}

// --- tracks and clip files -----------------------------------------------------------------------

struct CurveCase {
    // Becomes the generated test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A JSON array of keys, spliced into the clip text as it stands.
    const char* keys;
    // In seconds on the track, not normalized.
    float time;
    float expected;
};

class TrackCurveTest : public ::testing::TestWithParam<CurveCase> {};

// Rotation has a single channel, hence the [0] on the evaluated value. The size is asserted first
// because a rejected track would leave nothing to index.
TEST_P(TrackCurveTest, ValueAtTime) {
    const std::string json =
        std::string(R"({"tracks": [{"property": "rotation", "keys": )") + GetParam().keys + "}]}";
    auto clip = ClipFrom(json);
    ASSERT_EQ(clip->Tracks().size(), 1u);
    EXPECT_NEAR(clip->Tracks()[0].Evaluate(GetParam().time)[0], GetParam().expected, kEps);
}

// A key's interpolation shapes the stretch that leads up to it. The smoothstep case gives 3 *
// 0.25^2 - 2 * 0.25^3 = 0.15625. The peak case is a tenth into its falling half: 1 - (3 * 0.01 - 2
// * 0.001) = 0.972. OutQuad at half time gives 1 - 0.5^2 = 0.75, and tangents of 1 at both ends
// make a straight line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackCurveTest,
    ::testing::Values(CurveCase{"LinearMiddle", "[[0, 0], [1, 10]]", 0.25f, 2.5f},
                      CurveCase{"BeforeFirstKeyHoldsIt", "[[0.5, 3], [1, 10]]", 0.1f, 3},
                      // Auto tangents are flat at the ends: a two-key smooth curve is a smoothstep.
                      CurveCase{"SmoothAutoTangents", "[[0, 0], [1, 1, \"smooth\"]]", 0.25f, 0.15625f},
                      CurveCase{"SmoothGivenTangents",
                                R"([{"time": 0, "value": 0, "outTangent": 1},
                                    {"time": 1, "value": 1, "inTangent": 1, "interpolation": "smooth"}])",
                                0.25f, 0.25f},
                      // Clamped: the middle key is a peak, so the curve does not overshoot it.
                      CurveCase{"SmoothPeakStaysFlat", "[[0, 0], [1, 1, \"smooth\"], [2, 0, \"smooth\"]]",
                                1.1f, 0.972f},
                      CurveCase{"EasedOutQuad", "[[0, 0], [1, 1, \"OutQuad\"]]", 0.5f, 0.75f},
                      CurveCase{"StepHoldsUntilTheKey", "[[0, 0], [1, 1, \"step\"]]", 0.99f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the first five tracks has a different fault and the sixth is good, so one survivor shows
// that a fault costs its own track and not the clip.
TEST(AnimationClipReaderTest, FaultyTracksAreSkippedAndNamed) {
    std::vector<std::string> problems;
    auto clip = AnimationClipReader::Parse(R"({"lenght": 2, "tracks": [
        {"property": "wobble", "keys": [[0, 1]]},
        {"property": "anchoredPosition", "keys": [[0, [1, 2]], [1, 5]]},
        {"property": "active", "keys": [[0, 1]]},
        {"property": "alpha", "keys": [[-1, 1]]},
        {"property": "alpha", "keys": [[0, 1, "Wobbly"]]},
        {"property": "alpha", "keys": [[0, 0], [2, 1]]}]})",
                                           "Anim/Faulty", problems);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->Tracks().size(), 1u);
    EXPECT_FLOAT_EQ(clip->Length(), 2);
    // Problems come in reading order: the clip's own members, then the tracks by index. Only the
    // start of each message is compared, leaving the rest of the wording free to change.
    const std::vector<std::string> starts = {"clip: unknown member 'lenght'",
                                             "track 0: unknown property 'wobble'",
                                             "track 1: key 1:",
                                             "track 2: key 0: expected true or false",
                                             "track 3: key 0: expected a time",
                                             "track 4: key 0: unknown interpolation 'Wobbly'"};
    // Must stop the test on a mismatch, because the loop indexes problems by the size of starts.
    ASSERT_EQ(problems.size(), starts.size());
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_EQ(problems[i].rfind(starts[i], 0), 0u) << problems[i];
}

// Covers both ways to fail as a whole: text that is not JSON, and valid JSON whose top level is an
// array. Either gives a null clip and exactly one problem, unlike a faulty track.
TEST(AnimationClipReaderTest, TextThatIsNoClipObjectIsNull) {
    for (const char* text : {"{not json", "[1, 2]"}) {
        std::vector<std::string> problems;
        EXPECT_FALSE(AnimationClipReader::Parse(text, "Anim/Bad", problems)) << text;
        EXPECT_EQ(problems.size(), 1u);
    }
}

// --- templates -------------------------------------------------------------------------------------

class AnimatorTemplateTest : public testing_support::EngineTest {
  protected:
    // Runs after the members below are built, so the temporary folder and the registry exist by
    // now. The animator readers go into the same registry that is handed to the template loader;
    // without them the "Animator" type in a template would not be covered by this setup.
    AnimatorTemplateTest() {
        Eng().GetResources().SetRoot(resources.Str());
        RegisterAnimTemplateReaders(*registry, Eng().GetResources());
        RegisterTemplateLoader(Eng().GetResources(), registry);
    }
    // The parent folders are created first because ofstream does not make them. The stream is a
    // temporary, closed at the end of its statement, so the text is on disk before a test loads
    // it.
    void Write(const std::string& path, const std::string& text) {
        const auto file = resources.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    testing_support::TempDir resources;
    std::shared_ptr<ComponentRegistry> registry = std::make_shared<ComponentRegistry>();
};

TEST_F(AnimatorTemplateTest, TemplateGivesStatesFromClipFiles) {
    Write("Anim/PopIn.json", R"({"tracks": [{"path": "Panel", "property": "localScale",
                                  "keys": [[0, 0], [0.5, 1]]}]})");
    Write("Anim/PopOut.json", R"({"length": 0.3, "tracks": []})");
    // "OnEnter" is listed second, so finding it current proves that defaultState was read and not
    // just the first state taken. The "Broken" clip and the layer's "Nope" default are deliberate
    // faults that must be logged without stopping the template.
    Write("UI/Popup.json", R"({"components": [{"type": "Animator", "defaultState": "OnEnter", "speed": 2,
        "states": [{"name": "OnExit", "clip": "Anim/PopOut"}, {"name": "OnEnter", "clip": "Anim/PopIn"},
                   {"name": "Broken", "clip": "Anim/Missing"}],
        "layers": [{"name": "Glow", "weight": 0.5, "defaultState": "Nope", "states": [{"name": "Pulse"}]}]}],
        "children": [{"name": "Panel"}]})");
    Node* popup = Template::InstantiateFrom("UI/Popup", ActiveScene().CreateNode("Canvas"));
    ASSERT_TRUE(popup);
    auto* animator = popup->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->ClipLength("OnExit"), 0.3f);
    // The state is kept without a clip, hence length 0 and not an empty optional.
    EXPECT_EQ(animator->ClipLength("Broken"), 0.f);
    EXPECT_TRUE(LoggedContaining("field 'Animator.states[2].clip': no animation clip 'Anim/Missing'"));
    EXPECT_TRUE(LoggedContaining("field 'Animator.layers[0].defaultState': no state 'Nope'"));
    // The base layer is index 0, so the first layer listed in the template becomes 1.
    EXPECT_EQ(animator->GetLayerIndex("Glow"), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "OnEnter");
    Step(15);  // a quarter second at twice the speed: the end
    EXPECT_NEAR(popup->Find("Panel")->LocalScale().x, 1, kEps);
}

}  // namespace
