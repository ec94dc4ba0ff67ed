/*
 * Moves a stack of layers through time and mixes their clips into one pose, which is written to
 * the bound node properties. Update(float) advances the layer clocks and then calls ApplyPose,
 * which runs Bind first when m_BindingsDirty is set, as AddState does. Bind resolves clip tracks
 * to positions in m_Bindings and stores them per state in trackBindings; ApplyPose follows those
 * positions, from the base layer upwards. Layers refer to their states by index, so a growing
 * state list does not upset them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace engine {

// Layer 0 exists from construction, so AddState's default layer is valid at once.
Animator::Animator() {
    Layer base;
    base.name = kBaseLayer;
    m_Layers.push_back(std::move(base));
}

// --- set-up -------------------------------------------------------------------------------------

int Animator::AddLayer(std::string name, float weight) {
    Layer layer;
    layer.name = std::move(name);
    layer.weight = std::clamp(weight, 0.f, 1.f);
    m_Layers.push_back(std::move(layer));
    return LayerCount() - 1;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < m_Layers.size(); ++i)
        if (m_Layers[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::string_view Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < LayerCount() ? std::string_view(m_Layers[static_cast<size_t>(layer)].name)
                                              : std::string_view{};
}

float Animator::GetLayerWeight(int layer) const {
    if (layer == 0)
        return 1;
    return layer > 0 && layer < LayerCount() ? m_Layers[static_cast<size_t>(layer)].weight : 0;
}

// A request for layer 0 or for an index out of range is ignored without a log line.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount())
        m_Layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed, int layer,
                        bool writeDefaults) {
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator on '" + GetNode().Path() + "': no layer " + std::to_string(layer) +
                   " for state '" + name + "'");
        return;
    }
    Layer& target = m_Layers[static_cast<size_t>(layer)];
    State state{std::move(name), std::move(clip), speed, writeDefaults, {}};
    int index = -1;
    // Replacing in place keeps the index, so current and defaultState still point at this name,
    // and a layer that is playing it keeps its time.
    if (FindState(target, state.name, &index)) {
        target.states[static_cast<size_t>(index)] = std::move(state);
    } else {
        target.states.push_back(std::move(state));
        if (target.defaultState < 0)
            target.defaultState = 0;
    }
    // The stored state has no trackBindings yet; the next ApplyPose rebuilds them before it reads
    // any.
    m_BindingsDirty = true;
}

bool Animator::SetDefaultState(std::string_view name, int layer) {
    int index = -1;
    if (layer < 0 || layer >= LayerCount() ||
        !FindState(m_Layers[static_cast<size_t>(layer)], name, &index)) {
        Log::Error("Animator on '" + GetNode().Path() + "': no state '" + std::string(name) + "' on layer " +
                   std::to_string(layer) + " to make the default");
        return false;
    }
    // A layer already running a state carries on with it; the new default counts once current is
    // -1.
    m_Layers[static_cast<size_t>(layer)].defaultState = index;
    return true;
}

bool Animator::HasState(std::string_view name, int layer) const {
    if (layer >= 0)
        return layer < LayerCount() && FindState(m_Layers[static_cast<size_t>(layer)], name);
    return std::any_of(m_Layers.begin(), m_Layers.end(),
                       [&](const Layer& l) { return FindState(l, name) != nullptr; });
}

std::optional<float> Animator::ClipLength(std::string_view stateName) const {
    // The first layer holding the name decides, and a state without a clip gives 0 rather than
    // nullopt.
    for (const Layer& layer : m_Layers)
        if (const State* state = FindState(layer, stateName))
            return state->clip ? state->clip->Length() : 0.f;
    return std::nullopt;
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // Clips are compared by pointer, so equal clips held as separate objects are both listed.
    for (const Layer& layer : m_Layers)
        for (const State& state : layer.states)
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
                clips.push_back(state.clip);
    return clips;
}

// The result points into layer.states, so adding a state to that layer can invalidate it. The
// index is written only on a match.
const Animator::State* Animator::FindState(const Layer& layer, std::string_view name, int* index) const {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) {
            if (index)
                *index = static_cast<int>(i);
            return &layer.states[i];
        }
    return nullptr;
}

const Animator::State* Animator::CurrentState(const Layer& layer) const {
    // A layer that has not entered a state yet reports its default; null is left for a layer
    // without states.
    const int index = layer.current >= 0 ? layer.current : layer.defaultState;
    return index >= 0 && index < static_cast<int>(layer.states.size())
               ? &layer.states[static_cast<size_t>(index)]
               : nullptr;
}

// --- playing ------------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    int target = -1, index = -1;
    if (layer < 0) {
        for (size_t i = 0; i < m_Layers.size() && target < 0; ++i)
            if (FindState(m_Layers[i], stateName, &index))
                target = static_cast<int>(i);
    } else if (layer < LayerCount() && FindState(m_Layers[static_cast<size_t>(layer)], stateName, &index)) {
        target = layer;
    }
    if (target < 0) {
        Log::Warning("Animator on '" + GetNode().Path() + "': no state '" + std::string(stateName) + "'" +
                     (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return;
    }
    Layer& l = m_Layers[static_cast<size_t>(target)];
    const State& state = l.states[static_cast<size_t>(index)];
    // CurrentState counts a waiting default as playing, so playing it without a time leaves the
    // clock alone and only makes the choice explicit.
    const bool alreadyPlaying = CurrentState(l) == &state;
    if (!normalizedTime && alreadyPlaying) {
        l.current = index;
        return;
    }
    l.current = index;
    const float length = state.clip ? state.clip->Length() : 0;
    // Layer time is in clip seconds: 0.5 on a 2 s clip gives 1.0. Without a clip the length is 0,
    // and so is the time.
    l.time = normalizedTime ? static_cast<double>(*normalizedTime) * length : 0;
    if (!IsActiveAndEnabled())
        m_PlayedWhileDisabled = true;
}

void Animator::Update(float deltaTime) {
    for (Layer& layer : m_Layers) {
        // Entering the default happens before the step below, so its first update already moves it
        // by deltaTime.
        if (layer.current < 0) {
            layer.current = layer.defaultState;
            layer.time = 0;
        }
        const State* state = CurrentState(layer);
        if (!state)
            continue;
        // Both speeds multiply: a 0.1 s step at animator speed 2 and state speed 0.5 moves the
        // clip by 0.1 s.
        layer.time += static_cast<double>(deltaTime) * m_Speed * state->speed;
        // Time keeps counting past the end (the pose holds there); played backwards, a state that
        // does not loop stops at its start.
        if (!(state->clip && state->clip->IsLooping()))
            layer.time = std::max(layer.time, 0.0);
    }
    ApplyPose();
}

float Animator::StateDuration(const State& state) const {
    const float length = state.clip ? state.clip->Length() : 0;
    // The sign is dropped because a backwards pass takes as long: 2 s at speeds 1 and -2 gives 1
    // s. At speed 0 a pass never ends, hence INFINITY.
    const float speed = std::abs(m_Speed * state.speed);
    return speed > 0 ? length / speed : INFINITY;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= LayerCount())
        return info;
    const Layer& l = m_Layers[static_cast<size_t>(layer)];
    const State* state = CurrentState(l);
    if (!state)
        return info;
    // This is the clip's own length, which normalizedTime needs since layer time is in clip
    // seconds; info.length is scaled by the speeds instead.
    const float length = state->clip ? state->clip->Length() : 0;
    info.name = state->name;
    info.speed = state->speed;
    info.isLooping = state->clip && state->clip->IsLooping();
    info.length = StateDuration(*state);
    // A layer still waiting to enter its default state is at the start of it.
    const double time = l.current >= 0 ? l.time : 0;
    // An empty state has nothing left to play.
    info.normalizedTime = length > 0 ? static_cast<float>(time / length) : 1;
    return info;
}

void Animator::OnEnable() {
    if (!m_KeepStateOnDisable && !m_PlayedWhileDisabled)
        EnterDefaults();
    // Cleared only after the test above, so a Play made while disabled protects its state for one
    // enabling.
    m_PlayedWhileDisabled = false;
    // Pose at once, so that a node shown in the middle of a frame never draws a frame unposed.
    Update(0);
}

void Animator::Update() {
    const Time& time = Engine::Instance().GetTime();
    Update(m_UnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void Animator::EnterDefaults() {
    for (Layer& layer : m_Layers) {
        // Storing -1 instead of the default's index lets a SetDefaultState made before the next
        // Update still take effect.
        layer.current = -1;
        layer.time = 0;
    }
}

// --- binding and posing -------------------------------------------------------------------------

void Animator::Rebind() {
    m_BindingsDirty = true;
    Bind();
}

// Rebuilds the link from tracks to properties. Tracks with the same path and property share one
// binding, whichever state they belong to. Bindings are not removed, because m_BindingIndex stores
// their positions and their recorded defaults must survive.
void Animator::Bind() {
    m_BindingsDirty = false;
    Node& self = GetNode();
    // The masks are gathered afresh, so channels that only a replaced state drove no longer count
    // as animated.
    for (Binding& binding : m_Bindings)
        binding.animated = 0;
    // Marks the bindings whose node was looked up in this pass, so a path and property shared by
    // several tracks is searched for once.
    std::vector<bool> resolved(m_Bindings.size(), false);
    for (Layer& layer : m_Layers)
        for (State& state : layer.states) {
            // This list runs parallel to the clip's tracks: each track adds exactly one entry, -1
            // included, since ApplyPose uses the same index for both.
            state.trackBindings.clear();
            if (!state.clip)
                continue;
            for (const AnimationTrack& track : state.clip->Tracks()) {
                const PropertyChannels& channels = track.Channels();
                auto key = std::make_pair(track.Path(), channels.property);
                // The size is the slot a new binding will take: with three bindings, a new key
                // maps to 3 and the push_back below fills m_Bindings[3]. A known key keeps its old
                // slot.
                auto [it, added] = m_BindingIndex.try_emplace(key, static_cast<int>(m_Bindings.size()));
                const auto index = static_cast<size_t>(it->second);
                const bool firstSeen = added || !resolved[index];
                if (firstSeen) {
                    Node* node = track.Path().empty() ? &self : self.Find(track.Path());
                    AnimationBinding target(node, channels.property);
                    if (added) {
                        // The default is read before this pass writes a pose, so it is the value
                        // the property had when first bound.
                        m_Bindings.push_back({target, target.Read(), 0});
                        resolved.push_back(true);
                    } else {
                        // Known before: found again, keeping the default it had.
                        m_Bindings[index].target = target;
                        resolved[index] = true;
                    }
                }
                Binding& binding = m_Bindings[index];
                if (const std::string problem = binding.target.Problem(); !problem.empty()) {
                    if (firstSeen)
                        Log::Warning("Animator on '" + self.Path() + "', state '" + state.name + "', clip '" +
                                     state.clip->Name() + "': cannot animate " + channels.Name() + " of '" +
                                     track.Path() + "': " + problem);
                    state.trackBindings.push_back(-1);
                    continue;
                }
                // Masks add up over tracks: 0b0001 and 0b0100 give 0b0101.
                binding.animated |= channels.Mask();
                state.trackBindings.push_back(static_cast<int>(index));
            }
        }
}

// Collects the whole pose first and writes it at the end, so each binding gets one write however
// many layers touch it.
void Animator::ApplyPose() {
    if (m_BindingsDirty)
        Bind();
    // A value channel means something only where its mask bit is set.
    struct Pending {
        ChannelValues value{};
        uint8_t mask = 0;
    };
    // Sized after Bind, which may have added bindings.
    std::vector<Pending> pose(m_Bindings.size());
    for (size_t li = 0; li < m_Layers.size(); ++li) {
        const Layer& layer = m_Layers[li];
        const State* state = CurrentState(layer);
        // The base layer ignores its stored weight, in line with GetLayerWeight.
        const float weight = li == 0 ? 1.f : layer.weight;
        if (!state || weight <= 0)
            continue;
        if (state->clip) {
            const float clipTime = state->clip->ClipTime(layer.time);
            const auto& tracks = state->clip->Tracks();
            for (size_t ti = 0; ti < tracks.size() && ti < state->trackBindings.size(); ++ti) {
                const int b = state->trackBindings[ti];
                if (b < 0)
                    continue;
                Pending& pending = pose[static_cast<size_t>(b)];
                const uint8_t mask = tracks[ti].Channels().Mask();
                const ChannelValues value = tracks[ti].Evaluate(clipTime);
                // Blending over what lies below needs it: the lower layers' pose, else the property now.
                const ChannelValues below =
                    weight < 1 ? m_Bindings[static_cast<size_t>(b)].target.Read() : ChannelValues{};
                for (size_t c = 0; c < value.size(); ++c) {
                    if (!(mask & (1u << c)))
                        continue;
                    // With 10 below, 20 from the track and weight 0.25, the result is 10 + (20 -
                    // 10) * 0.25 = 12.5. Bits set by lower layers decide the source for each
                    // channel separately.
                    const float from = (pending.mask & (1u << c)) ? pending.value[c] : below[c];
                    pending.value[c] = weight < 1 ? from + (value[c] - from) * weight : value[c];
                }
                pending.mask |= mask;
            }
        }
        // Defaults come back only from the base layer: an upper layer without a track leaves what
        // lies below it alone.
        if (li == 0 && state->writeDefaults)
            for (size_t b = 0; b < m_Bindings.size(); ++b) {
                // With animated 0b0111 and a pose mask of 0b0001, the missing channels are 0b0110.
                // This also runs for a base state without a clip, but not for a base layer without
                // a state. Filling the mask here gives the upper layers a default to blend from.
                const uint8_t missing = m_Bindings[b].animated & ~pose[b].mask;
                for (size_t c = 0; c < 4; ++c)
                    if (missing & (1u << c))
                        pose[b].value[c] = m_Bindings[b].defaults[c];
                pose[b].mask |= missing;
            }
    }
    // The mask passes on which channels the pose decided; it is 0 for a binding no layer touched.
    for (size_t b = 0; b < m_Bindings.size(); ++b)
        m_Bindings[b].target.Write(pose[b].value, pose[b].mask);
}

}  // namespace engine
