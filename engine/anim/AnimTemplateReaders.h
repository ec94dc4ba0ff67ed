#pragma once

namespace engine {

class ComponentRegistry;
class Resources;

// Registers the "Animator" template reader, and the clip loader its states use, so that a template
// can give an animator its states:
//
//     { "type": "Animator", "unscaledTime": false, "speed": 1, "keepStateOnDisable": false,
//       "defaultState": "OnEnter",
//       "states": [ { "name": "OnEnter", "clip": "Anim/PopIn", "speed": 1, "writeDefaults": true },
//                   { "name": "OnExit", "clip": "Anim/PopOut" } ],
//       "layers": [ { "name": "Glow", "weight": 1, "defaultState": "Pulse",
//                     "states": [ { "name": "Pulse", "clip": "Anim/Pulse" } ] } ] }
//
// "states" and "defaultState" belong to the "Base Layer"; "layers" adds layers above it. Clips are
// resource files ("Anim/PopIn" -> Anim/PopIn.json, see AnimationClipReader). A state without a clip
// is empty; a missing clip is logged with the template, node and field, and leaves the state empty.
void RegisterAnimTemplateReaders(ComponentRegistry& registry, Resources& resources);

}  // namespace engine
