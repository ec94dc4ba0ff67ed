#pragma once

namespace zentrapix {

// A part of an animated view that plays its own enter and exit (a coin that spins in, a glow). The
// view calls it after starting its own enter or exit animation.
class IAnim {
  public:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

  protected:
    ~IAnim() = default;
};

}  // namespace zentrapix
