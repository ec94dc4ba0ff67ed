/*
 * Fills an Animator from the fields of a template. ReadAnimator collects the base layer's states,
 * adds them to layer 0 and then picks its default; an entry of "layers" takes the same steps once
 * AddLayer has given it an index. ReadState loads a state's clip while the fields are being read,
 * so the clip loader must be registered before a template that names clips is read. Faults go to
 * the FieldReader and reading carries on.
 */
#include "engine/anim/AnimTemplateReaders.h"

#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace engine {

namespace {

struct StateFields {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    bool writeDefaults = true;
};

struct LayerFields {
    std::string name;
    float weight = 1;
    std::vector<StateFields> states;
};

// A nameless state is reported but stays in the list, with its other fields still read; AddStates
// is what drops it.
void ReadState(FieldReader& f, StateFields& state) {
    if (!f.Read("name", state.name) || state.name.empty())
        f.ReportError("name", "a state needs a name; state skipped");
    std::string clip;
    if (f.Read("clip", clip) && !clip.empty()) {
        state.clip = Engine::Instance().GetResources().Load<AnimationClip>(clip);
        if (!state.clip)
            f.ReportError("clip", "no animation clip '" + clip + "'; the state is left empty");
    }
    f.Read("speed", state.speed);
    f.Read("writeDefaults", state.writeDefaults);
}

void AddStates(Animator& animator, int layer, const std::vector<StateFields>& states) {
    for (const StateFields& state : states)
        if (!state.name.empty())
            animator.AddState(state.name, state.clip, state.speed, layer, state.writeDefaults);
}

// Must run after AddStates, because the name is looked up among the states the layer already has.
// An unknown name is reported and the default is left alone.
void ReadDefaultState(FieldReader& f, Animator& animator, int layer) {
    std::string name;
    if (f.Read("defaultState", name) && !animator.HasState(name, layer))
        f.ReportError("defaultState", "no state '" + name + "' on the layer");
    else if (!name.empty())
        animator.SetDefaultState(name, layer);
}

void ReadAnimator(Animator& animator, FieldReader& f) {
    bool flag = false;
    float speed = 1;
    // The setters run only when the field was read, so an absent field leaves the animator's own
    // setting.
    if (f.Read("unscaledTime", flag))
        animator.SetUnscaledTime(flag);
    if (f.Read("keepStateOnDisable", flag))
        animator.SetKeepStateOnDisable(flag);
    if (f.Read("speed", speed))
        animator.SetSpeed(speed);

    std::vector<StateFields> states;
    f.ReadObjects<StateFields>("states", states, ReadState);
    AddStates(animator, 0, states);
    ReadDefaultState(f, animator, 0);

    std::vector<LayerFields> layers;
    f.ReadObjects<LayerFields>("layers", layers, [&animator](FieldReader& l, LayerFields& layer) {
        l.Read("name", layer.name);
        l.Read("weight", layer.weight);
        l.ReadObjects<StateFields>("states", layer.states, ReadState);
        // An unnamed layer is numbered by the layer count before it is added.
        const int index = animator.AddLayer(
            layer.name.empty() ? "Layer " + std::to_string(animator.LayerCount()) : layer.name, layer.weight);
        AddStates(animator, index, layer.states);
        ReadDefaultState(l, animator, index);
    });
}

}  // namespace

void RegisterAnimTemplateReaders(ComponentRegistry& registry, Resources& resources) {
    // ReadState loads through Engine::Instance(), so `resources` has to be that engine's own.
    RegisterAnimationClipLoader(resources);
    registry.Register<Animator>("Animator", ReadAnimator);
}

}  // namespace engine
