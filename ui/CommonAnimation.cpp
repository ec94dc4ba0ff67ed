/*
 * Plays up to seven property channels of a node side by side, each moving through its own list of
 * key values. Play stops the running channels, counts those with something to animate and starts a
 * RunChannel routine for each. MakeTrack supplies the function that writes a blend of two entries
 * to the node, and RunChannel steps through the segments until the pass ends, loops or is stopped.
 * FinishChannel runs the end action and, after the last channel, may hide or destroy the node.
 * Channels share the pause and stop flags, the finish count and the play number m_Play.
 */
#include "ui/CommonAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/EulerAngles.h"

namespace zentrapix {

namespace {

using AnimationType = CommonAnimation::AnimationType;

float Lerp(float a, float b, float t) {
    // Does not clamp t; RunChannel keeps its progress within 0..1.
    return a + (b - a) * t;
}

// More than two entries, or two different ones: something to move between.
template <class T>
bool Animates(const std::vector<T>& list) {
    // Empty and single-entry lists fail this test, and RunChannel relies on that. Two equal
    // entries count as still, but three equal ones do animate.
    return list.size() > 2 || (list.size() == 2 && !(list[0] == list[1]));
}

// The list of a channel, for the code that treats them all alike.
template <class Self, class Fn>
decltype(auto) WithList(Self& self, AnimationType type, Fn&& fn) {
    // Self may be const or not, so the same helper serves the read in WillAnimate and the clearing
    // in Clear.
    switch (type) {
        case AnimationType::Point:
            return fn(self.pointList);
        case AnimationType::Angle:
            return fn(self.angleList);
        case AnimationType::Scale:
            return fn(self.scaleList);
        case AnimationType::Color:
            return fn(self.colorList);
        case AnimationType::Alpha:
            return fn(self.alphaList);
        case AnimationType::Size:
            return fn(self.sizeList);
        case AnimationType::FillAmount:
            break;
    }
    return fn(self.fillAmountList);
}

// The graphic the colour channel tints: the node's image, else its text.
engine::Graphic* ColorTarget(const engine::Node& node) {
    if (auto* image = node.GetComponent<engine::Image>())
        return image;
    return node.GetComponent<engine::Text>();
}

}  // namespace

// The fill amount leaves the switch by break and is answered by the final return, so every path
// returns a value. The lookups below have the same shape.
bool CommonAnimation::IsOn(AnimationType type) const {
    switch (type) {
        case AnimationType::Point:
            return point;
        case AnimationType::Angle:
            return angle;
        case AnimationType::Scale:
            return scale;
        case AnimationType::Color:
            return color;
        case AnimationType::Alpha:
            return alpha;
        case AnimationType::Size:
            return size;
        case AnimationType::FillAmount:
            break;
    }
    return fillAmount;
}

float CommonAnimation::DelayOf(AnimationType type) const {
    switch (type) {
        case AnimationType::Point:
            return pointDelayTime;
        case AnimationType::Angle:
            return angleDelayTime;
        case AnimationType::Scale:
            return scaleDelayTime;
        case AnimationType::Color:
            return colorDelayTime;
        case AnimationType::Alpha:
            return alphaDelayTime;
        case AnimationType::Size:
            return sizeDelayTime;
        case AnimationType::FillAmount:
            break;
    }
    return fillAmountDelayTime;
}

float CommonAnimation::TimeOf(AnimationType type) const {
    switch (type) {
        case AnimationType::Point:
            return pointTime;
        case AnimationType::Angle:
            return angleTime;
        case AnimationType::Scale:
            return scaleTime;
        case AnimationType::Color:
            return colorTime;
        case AnimationType::Alpha:
            return alphaTime;
        case AnimationType::Size:
            return sizeTime;
        case AnimationType::FillAmount:
            break;
    }
    return fillAmountTime;
}

// Returns the slot itself, so that Clear can empty it through the reference.
std::function<void()>& CommonAnimation::EndActionOf(AnimationType type) {
    switch (type) {
        case AnimationType::Point:
            return pointEndAction;
        case AnimationType::Angle:
            return angleEndAction;
        case AnimationType::Scale:
            return scaleEndAction;
        case AnimationType::Color:
            return colorEndAction;
        case AnimationType::Alpha:
            return alphaEndAction;
        case AnimationType::Size:
            return sizeEndAction;
        case AnimationType::FillAmount:
            break;
    }
    return fillAmountEndAction;
}

bool CommonAnimation::WillAnimate(AnimationType type) const {
    return IsOn(type) && WithList(*this, type, [](const auto& list) { return Animates(list); });
}

void CommonAnimation::OnEnable() {
    // With isAutoPlay, showing the node again restarts the animation from its beginning.
    if (isAutoPlay)
        Play();
}

void CommonAnimation::StopChannels() {
    // The number moves on even when no channel is running. A channel whose end action led here
    // then finds its own number out of date in FinishChannel and leaves the new play's count
    // alone.
    ++m_Play;
    for (const engine::RoutineHandle& channel : m_Channels)
        StopRoutine(channel);
    m_Channels.clear();
}

void CommonAnimation::Play() {
    StopChannels();
    animationNum = 0;
    currentFisishNum = 0;
    isPause = false;
    isStop = false;
    if (!GetNode().ActiveInHierarchy()) {
        engine::Log::Warning("CommonAnimation on " + GetNode().Path() + " is hidden; nothing plays");
        return;
    }
    std::vector<AnimationType> starting;
    for (AnimationType type : kChannels)
        if (WillAnimate(type))
            starting.push_back(type);
    // Counted before any channel runs, so that none can be the last to finish too early.
    animationNum = static_cast<int>(starting.size());
    // The track, delay, duration and play number are handed over by value, because the routine
    // outlives this call. Changing a list or a time during a play therefore takes effect at the
    // next Play, whereas isLoop, isPause and isStop are read live.
    for (AnimationType type : starting)
        m_Channels.push_back(
            StartRoutine(RunChannel(type, MakeTrack(type), DelayOf(type), TimeOf(type), m_Play)));
}

// Puts the switched-on channels at their first entry without starting them. One entry is enough
// here, unlike in Play.
void CommonAnimation::Init() {
    for (AnimationType type : kChannels)
        if (IsOn(type))
            Init(type);
}

// Ignores the channel's switch and the direction: entry 0 is shown even when isFoward is false. An
// empty list has no entry to show and is skipped.
void CommonAnimation::Init(AnimationType type) {
    const Track track = MakeTrack(type);
    if (track.count > 0)
        track.ShowEntry(0);
}

// Running channels are not stopped. They keep their copied lists and times but see the cleared
// flags, so a looping channel ends with its current pass.
void CommonAnimation::Clear() {
    for (AnimationType type : kChannels) {
        WithList(*this, type, [](auto& list) { list.clear(); });
        EndActionOf(type) = nullptr;
    }
    pointDelayTime = angleDelayTime = scaleDelayTime = colorDelayTime = alphaDelayTime = sizeDelayTime =
        fillAmountDelayTime = 0;
    // One second rather than zero, since RunChannel takes a zero duration as a whole segment per
    // step.
    pointTime = angleTime = scaleTime = colorTime = alphaTime = sizeTime = fillAmountTime = 1;
    point = angle = scale = color = alpha = size = fillAmount = false;
    isLoop = isPingPong = isAutoPlay = isBackInit = isDisappear = isPause = isStop = false;
    isFoward = true;
}

// Each show function captures a copy of its list, so editing or clearing the component's list
// cannot invalidate the indexes a running channel uses.
CommonAnimation::Track CommonAnimation::MakeTrack(AnimationType type) {
    engine::Node& node = GetNode();
    Track track;
    track.count = WithList(*this, type, [](const auto& list) { return list.size(); });
    switch (type) {
        case AnimationType::Point:
            // The choice of space is captured too, so a change of space waits for the next track.
            track.show = [&node, list = pointList, world = space == Space::World](size_t a, size_t b,
                                                                                  float t) {
                const engine::Vec3 p = engine::Vec3::Lerp(list[a], list[b], t);
                if (world)
                    node.SetPosition(p);
                else
                    node.SetLocalPosition(p);
            };
            break;
        case AnimationType::Angle: {
            // A single entry with an x or y angle sends the whole list through the three-angle
            // path; otherwise a plain rotation in the plane is enough.
            const bool tips = std::any_of(angleList.begin(), angleList.end(),
                                          [](const engine::Vec3& v) { return v.x != 0 || v.y != 0; });
            if (tips) {
                // Read once and kept for later tracks, so they start from the same rest scale and
                // not from whatever scale the node has by then.
                if (!m_RestScale)
                    m_RestScale = node.LocalScale();
                track.show = [&node, list = angleList, rest = *m_RestScale](size_t a, size_t b, float t) {
                    SetLocalEulerAngles(node, engine::Vec3::Lerp(list[a], list[b], t), rest);
                };
            } else {
                track.show = [&node, list = angleList](size_t a, size_t b, float t) {
                    // The numbers are blended as they are, with no search for the shorter way
                    // round: halfway from 350 to 10 is 180, not 0.
                    node.SetLocalRotation(Lerp(list[a].z, list[b].z, t));
                };
            }
            break;
        }
        case AnimationType::Scale:
            track.show = [&node, list = scaleList](size_t a, size_t b, float t) {
                node.SetLocalScale(engine::Vec3::Lerp(list[a], list[b], t));
            };
            break;
        case AnimationType::Color:
            track.show = [&node, list = colorList](size_t a, size_t b, float t) {
                // Looked up at every step, so a node without an image or text is passed over.
                if (engine::Graphic* graphic = ColorTarget(node))
                    graphic->SetColor(engine::Color::Lerp(list[a], list[b], t));
            };
            break;
        case AnimationType::Alpha:
            // Captures this and not just the node, because Group may add a canvas group and has to
            // remember it for removal.
            track.show = [this, list = alphaList](size_t a, size_t b, float t) {
                Group().SetAlpha(Lerp(list[a], list[b], t));
            };
            break;
        case AnimationType::Size:
            // Every node has a rectangle, so the size applies whatever the anchors.
            track.show = [&node, list = sizeList](size_t a, size_t b, float t) {
                node.SetSize(engine::Vec2::Lerp(list[a], list[b], t));
            };
            break;
        case AnimationType::FillAmount:
            track.show = [&node, list = fillAmountList](size_t a, size_t b, float t) {
                if (auto* image = node.GetComponent<engine::Image>())
                    image->SetFillAmount(Lerp(list[a], list[b], t));
            };
            break;
    }
    return track;
}

engine::Routine CommonAnimation::RunChannel(AnimationType type, Track track, float delay, float duration,
                                            uint64_t play) {
    // The delay counts real seconds, while the steps below advance by the frame's deltaTime.
    if (delay > 0)
        co_await engine::WaitRealSeconds{delay};
    // A stop asked for during the delay holds: the channel never starts.
    if (isStop) {
        track.ShowEntry(0);
        co_return;
    }
    // WillAnimate let through lists of two or more entries, so last is at least 1 and last - 1
    // cannot wrap below zero.
    const size_t last = track.count - 1;
    // A local copy, because ping-pong flips the direction without changing the isFoward setting.
    bool forward = isFoward;
    // Progress through the current segment, from entry `segment` to the next one.
    float progress = forward ? 0.f : 1.f;
    // Backwards, a list of four entries starts in segment 2, between entries 2 and 3, with
    // progress 1, which is entry 3.
    size_t segment = forward ? 0 : last - 1;
    // Every channel starts a pass from the entry the pass starts at, so nothing jumps on the first step.
    track.ShowEntry(forward ? 0 : last);
    // The duration covers the whole list and is split evenly between segments, whatever the
    // distance between entries. Three entries over 4 seconds give 2 / 4 = 0.5 segments a second.
    const float segmentsPerSecond = duration > 0 ? static_cast<float>(last) / duration : 0.f;
    const engine::Time& time = engine::Engine::Instance().GetTime();

    while (true) {
        co_await engine::EndOfFrame{};
        // The pause is polled, so resuming may take up to pauseWait seconds to show. Paused time
        // adds no progress, since the step after it uses the current frame's delta alone. A stop
        // is let through to the check at the bottom.
        while (isPause && !isStop) {
            co_await engine::WaitRealSeconds{pauseWait};
            co_await engine::EndOfFrame{};
        }
        if (!isStop) {
            // No time at all: a whole segment per step.
            const float advance = duration > 0 ? segmentsPerSecond * time.deltaTime() : 1.f;
            // Progress stops at the segment's end and the excess is dropped: 0.95 plus 0.1 gives
            // 1, and the next segment starts from 0. Each segment therefore ends exactly on its
            // entry.
            progress = forward ? std::min(1.f, progress + advance) : std::max(0.f, progress - advance);
            track.show(segment, segment + 1, progress);

            if (forward ? progress >= 1.f : progress <= 0.f) {
                progress = forward ? 0.f : 1.f;
                // With three entries, last is 2: forward, segment 0 is followed by segment 1, and
                // after that the pass is over. Backward, the pass is over after segment 0.
                if (forward ? segment + 1 < last : segment > 0) {
                    segment = forward ? segment + 1 : segment - 1;
                } else if (!isLoop) {
                    // isLoop is read at the end of a pass, so switching it off lets the current
                    // pass complete. A stopped channel does not come here and runs no end action.
                    FinishChannel(type, track, play);
                    // Returns at once, as the node may have been hidden or destroyed, or a new
                    // play started, by the call above.
                    co_return;
                } else {
                    // After a forward pass over three entries, ping-pong goes on from segment 1
                    // with progress 1, which is the entry just reached. Without it the next step
                    // jumps back to the start of the pass.
                    if (isPingPong)
                        forward = !forward;
                    segment = forward ? 0 : last - 1;
                    progress = forward ? 0.f : 1.f;
                    // The delay is repeated before each further pass, and the node holds the last
                    // shown value meanwhile.
                    if (delay > 0)
                        co_await engine::WaitRealSeconds{delay};
                }
            }
        }
        // Tested after the step as well, which also catches a stop asked for during the delay
        // between passes.
        if (isStop) {
            track.ShowEntry(0);
            co_return;
        }
    }
}

// The end action runs first, before the finish is counted, so it sees the node at its final value
// and can still start a new play.
void CommonAnimation::FinishChannel(AnimationType type, const Track& track, uint64_t play) {
    // A copy: the callback may clear the animation, its own slot included.
    if (std::function<void()> endAction = EndActionOf(type))
        endAction();
    // The callback started a new play, which counts its own channels.
    if (play != m_Play)
        return;
    ++currentFisishNum;
    if (isBackInit)
        track.ShowEntry(0);
    // Comes after the return to entry 0, because writing the alpha goes through Group, which would
    // add the group again.
    if (type == AnimationType::Alpha)
        RemoveAddedGroup();
    // When three channels were started, the third finish makes the count 3 and the node goes.
    // Channels that are stopped are not counted.
    if (isDisappear && currentFisishNum >= animationNum) {
        if (disType == DisappearType::Disable)
            GetNode().SetActive(false);
        else
            engine::Destroy(GetNode());
    }
}

// A group already on the node is used with its settings untouched and is not recorded as added, so
// it survives the end of the channel.
engine::CanvasGroup& CommonAnimation::Group() {
    if (auto* group = GetNode().GetComponent<engine::CanvasGroup>())
        return *group;
    // Input goes through, as before the group was there.
    engine::CanvasGroup& added = GetNode().AddComponent<engine::CanvasGroup>();
    added.SetInteractable(true);
    added.SetBlocksRaycasts(true);
    m_AddedGroup = &added;
    return added;
}

void CommonAnimation::RemoveAddedGroup() {
    // The handle is empty when no group was added here or when the added one is already gone.
    if (engine::CanvasGroup* group = m_AddedGroup.Get())
        engine::Destroy(*group);
    m_AddedGroup = nullptr;
}

}  // namespace zentrapix
