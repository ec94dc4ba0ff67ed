#pragma once

#include <functional>
#include <string>

namespace zentrapix {

// Where the sound managers read and write the player's sound switches.
//
// The interface sound switches ("sound_effect", "sound_music") are integer entries of the save file.
// Until the app points this at the save file they live in the engine's settings store under the
// same keys. The game sounds follow the game-data manager's sound switch, which is on until the app
// connects it. Tests replace either source to watch what is read and written. Main thread only.
class SoundSettings {
  public:
    struct SavedInts {
        std::function<int(const std::string& key, int fallback)> get;
        std::function<void(const std::string& key, int value)> set;
    };

    // Either function left empty falls back to the engine's settings store.
    static void SetSavedInts(SavedInts source);
    static int GetSavedInt(const std::string& key, int fallback);
    static void SetSavedInt(const std::string& key, int value);

    // Empty: the game sounds are on.
    static void SetGameAudioSwitch(std::function<bool()> isOn);
    static bool GameAudioOn();

    // Back to the defaults above.
    static void Reset();

  private:
    struct Sources {
        SavedInts saved;
        std::function<bool()> gameAudio;
    };
    static Sources& Current();
};

}  // namespace zentrapix
