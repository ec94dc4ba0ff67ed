#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace zentrapix {

// Plays up to seven channels of keyframes on its own node: position, rotation angles, scale, colour
// (of its image, else its text), opacity (of its group), rectangle size and image fill. A channel
// walks its list linearly, one pass taking the channel's time; it plays when its switch is on and
// its list holds more than two entries, or two different ones. Channels run as routines in game
// time, after a real-time delay; hiding the node stops them all.
//
// Options: loop passes (reversing at each end with ping-pong), play backward, go back to the first
// entry at the end, and remove the node (hide or destroy it) once every channel started by the last
// Play has finished.
class CommonAnimation : public engine::Component {
  public:
    enum class AnimationType {
        Point = 1,
        Angle = 2,
        Scale = 3,
        Color = 4,
        Alpha = 5,
        Size = 6,
        FillAmount = 7
    };
    enum class DisappearType { Destroy = 0, Disable = 1 };
    // Positions are local to the parent, or in the world.
    enum class Space { Self, World };

    // The channels in the order they start.
    static constexpr AnimationType kChannels[] = {
        AnimationType::Point, AnimationType::Angle, AnimationType::Scale,     AnimationType::Color,
        AnimationType::Alpha, AnimationType::Size,  AnimationType::FillAmount};
    // Real seconds between looks while paused.
    static constexpr double pauseWait = 0.1;

    // --- fields (the template sets most of them) -----------------------------------------------
    // Which channels play.
    bool point = false, angle = false, scale = false, color = false, alpha = false, size = false,
         fillAmount = false;
    // Called when that channel finishes a pass that does not loop.
    std::function<void()> pointEndAction, angleEndAction, scaleEndAction, colorEndAction, alphaEndAction,
        sizeEndAction, fillAmountEndAction;

    std::vector<engine::Vec3> pointList;
    std::vector<engine::Vec3> angleList;  // degrees; x and y tip the part towards the viewer
    std::vector<engine::Vec3> scaleList;
    std::vector<engine::Color> colorList;
    std::vector<float> alphaList;
    std::vector<engine::Vec2> sizeList;
    std::vector<float> fillAmountList;

    // Real seconds before the channel starts, and between its looping passes.
    float pointDelayTime = 0, angleDelayTime = 0, scaleDelayTime = 0, colorDelayTime = 0, alphaDelayTime = 0,
          sizeDelayTime = 0, fillAmountDelayTime = 0;
    // Game seconds of one pass through the whole list.
    float pointTime = 1, angleTime = 1, scaleTime = 1, colorTime = 1, alphaTime = 1, sizeTime = 1,
          fillAmountTime = 1;

    Space space = Space::Self;
    bool isLoop = false;
    bool isPingPong = false;   // with isLoop
    bool isFoward = true;      // first entry to last; false: last to first
    bool isAutoPlay = false;   // Play each time the node is shown
    bool isBackInit = false;   // a finished channel goes back to its first entry
    bool isDisappear = false;  // remove the node once every started channel has finished
    bool isPause = false;      // channels hold while set
    bool isStop = false;       // channels stop at their next step while set
    DisappearType disType = DisappearType::Destroy;

    // Channels started by the last Play, and how many of them have finished.
    int animationNum = 0;
    int currentFisishNum = 0;

    // --- operations ------------------------------------------------------------------------------
    // Starts every channel that has something to play, from its first entry (its last, backward).
    // Channels still running from an earlier Play stop first.
    void Play();
    // Puts every enabled channel on its first entry.
    void Init();
    void Init(AnimationType type);
    void Pause() { isPause = true; }
    void Continue() { isPause = false; }
    // Running channels go back to their first entry and end, without counting as finished.
    void Stop() { isStop = true; }
    // Forgets the lists and end callbacks; delays, times and switches go back to their defaults.
    void Clear();

    // Whether Play would start the channel.
    bool WillAnimate(AnimationType type) const;

  protected:
    void OnEnable() override;

  private:
    // A channel's entries, copied when it starts, and how to show the blend of two of them.
    struct Track {
        size_t count = 0;
        std::function<void(size_t from, size_t to, float t)> show;
        void ShowEntry(size_t index) const { show(index, index, 0); }
    };

    Track MakeTrack(AnimationType type);
    engine::Routine RunChannel(AnimationType type, Track track, float delay, float duration, uint64_t play);
    void FinishChannel(AnimationType type, const Track& track, uint64_t play);
    void StopChannels();

    bool IsOn(AnimationType type) const;
    float DelayOf(AnimationType type) const;
    float TimeOf(AnimationType type) const;
    std::function<void()>& EndActionOf(AnimationType type);

    // The node's group, added (and remembered as ours) when it has none.
    engine::CanvasGroup& Group();
    void RemoveAddedGroup();

    std::vector<engine::RoutineHandle> m_Channels;
    // Counts plays, so that a channel whose play was replaced (by its own end callback) stands down.
    uint64_t m_Play = 0;
    engine::Handle<engine::CanvasGroup> m_AddedGroup;
    // The scale of the part untipped, taken the first time an angle channel tips it.
    std::optional<engine::Vec3> m_RestScale;
};

}  // namespace zentrapix
