#pragma once

#include "ui/SkinType.h"

namespace zentrapix {

// The in-memory game settings (GameDataManager): what the launch and the skins need of it.
class IGameDataManager {
  public:
    virtual ~IGameDataManager() = default;
    virtual void Initialize() = 0;
    // 0 until the first opening of the game has been recorded.
    virtual int m_ProcessOpen() const = 0;
    // Records the first opening of the game.
    virtual void GAOpen() = 0;
    // The skin in use, which the skin lookups draw from. The app runs in NOTEBOOK.
    virtual SkinType UseSkinType() const { return SkinType::NOTEBOOK; }
    // Whether a skin list marks the skin as one the player could buy now (not owned, affordable).
    virtual bool SkinMeetBuyCondition(SkinType /*type*/) const { return false; }
};

}  // namespace zentrapix
