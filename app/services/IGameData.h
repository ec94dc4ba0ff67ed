#pragma once

namespace zentrapix {

// The player data (GameData): what the app shell reads and changes of it.
class IGameData {
  public:
    // Kinds of items the player owns (ItemType).
    enum class ItemType { Magnetic = 0, Heart = 1 };

    virtual ~IGameData() = default;
    // Loads the player data; counts this start of the app.
    virtual void Init() = 0;
    // Writes the player data to the save file.
    virtual void SaveData(bool force) = 0;
    // The first-run guide and the tutorial are done.
    virtual bool HasFinishTutorial() const = 0;
    virtual void SetHasFinishTutorial(bool finished) = 0;
    // How many times the app has been started, this start included (GameData.Prefs.startAppCnt).
    virtual int startAppCnt() const = 0;
    virtual void ChangeItemCnt(ItemType type, int change) = 0;
    virtual int GetItemCnt(ItemType type) const = 0;
    // The item's explanation is still due before its first use; without a record, it never is.
    virtual bool HasUseItemHint() const { return false; }
    virtual void SetHasUseItemHint(bool /*pending*/) {}
};

}  // namespace zentrapix
