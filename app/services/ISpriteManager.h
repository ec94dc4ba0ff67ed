#pragma once

namespace engine {
class Button;
}

namespace zentrapix {

// The red-packet controller (SpriteManager): logs the reward account in and runs the home screen's
// red-packet button.
class ISpriteManager {
  public:
    virtual ~ISpriteManager() = default;
    virtual void Init() = 0;
    // The red-packet feature is on and its account logged in; until the controller is built it is not.
    virtual bool IsRedPacketWorking() const { return false; }
    // Takes over the home screen's red-packet button as the home screen shows it: the controller
    // wires its click, stops its animation and clears the account's unopened-reward flag.
    virtual void OnRedPacketResumeUi(engine::Button& /*button*/) {}
    // A game has started on the game screen (the controller paces its offers per game).
    virtual void OnStageStart() {}
};

}  // namespace zentrapix
