#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// Where a layer of an animator is.
struct AnimatorStateInfo {
    std::string name;          // empty when the layer has no state
    float normalizedTime = 0;  // 0 at the start, 1 at the end of one pass; keeps counting past it
    float length = 0;          // seconds one pass takes at the state's and animator's speed
    float speed = 1;           // the state's speed
    bool isLooping = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays named states, each a clip on the properties of this node and its children, on layers.
// Each layer runs one state at a time; later layers override earlier ones by their weight. The
// animator advances on game time (or real time, when asked) in Update and writes the pose. When a
// non-looping state ends, its last pose stays.
//
// A state that writes defaults (the usual) puts every property some state of the animator drives,
// but it does not, back to the value it had when the animator first bound to it. Enabling the
// animator again starts each layer afresh at its default state, unless a state was played while it
// was off or it keeps its state on disable.
class Animator : public Component {
  public:
    static constexpr std::string_view kBaseLayer = "Base Layer";

    Animator();

    // --- set-up ---------------------------------------------------------------------------------
    // Adds a layer above the others and returns its index.
    int AddLayer(std::string name, float weight = 1);
    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    // -1 for a name that is no layer.
    int GetLayerIndex(std::string_view name) const;
    std::string_view GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    // The base layer always weighs 1.
    void SetLayerWeight(int layer, float weight);

    // Adds (or replaces) a state. A state without a clip is empty: it lasts no time and animates
    // nothing. The first state of a layer is its default until told otherwise.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1, int layer = 0,
                  bool writeDefaults = true);
    // False (logged) when the layer has no such state.
    bool SetDefaultState(std::string_view name, int layer = 0);
    bool HasState(std::string_view name, int layer = -1) const;
    // The length of a state's clip in seconds, whatever its speed; nullopt when no layer has it.
    std::optional<float> ClipLength(std::string_view stateName) const;
    // Every clip of the animator's states, once each.
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    bool UnscaledTime() const { return m_UnscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_UnscaledTime = unscaled; }
    bool KeepStateOnDisable() const { return m_KeepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) { m_KeepStateOnDisable = keep; }

    // --- playing --------------------------------------------------------------------------------
    // Switches a layer (-1: the first layer that has the state) to a state, at a normalised time.
    // Without a time the state starts from the beginning, unless it is already playing, in which
    // case it carries on. The pose changes at the next Update. An unknown state is logged and
    // changes nothing.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // Advances every layer by `deltaTime` seconds (times the speeds) and writes the pose; Update(0)
    // only writes the pose of the current time. Works whether or not the component is enabled.
    void Update(float deltaTime);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;

    // Finds the animated nodes again (after the tree below changed) and records the values of
    // properties not bound before as their defaults.
    void Rebind();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        bool writeDefaults = true;
        std::vector<int> trackBindings;  // binding index per clip track; -1 when it cannot be driven
    };
    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<State> states;
        int defaultState = -1;
        int current = -1;  // -1: enters the default state at the next evaluation
        double time =
            0;  // seconds of clip time since the state started; double, so that long loops keep their pace
    };
    struct Binding {
        AnimationBinding target;
        ChannelValues defaults;
        uint8_t animated = 0;  // channels some state drives
    };

    const State* FindState(const Layer& layer, std::string_view name, int* index = nullptr) const;
    const State* CurrentState(const Layer& layer) const;
    void EnterDefaults();
    void Bind();
    void ApplyPose();
    float StateDuration(const State& state) const;

    std::vector<Layer> m_Layers;
    std::vector<Binding> m_Bindings;
    std::map<std::pair<std::string, AnimatedProperty>, int> m_BindingIndex;
    bool m_BindingsDirty = true;
    float m_Speed = 1;
    bool m_UnscaledTime = false;
    bool m_KeepStateOnDisable = false;
    bool m_PlayedWhileDisabled = false;
};

}  // namespace engine
