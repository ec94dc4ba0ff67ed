#pragma once

namespace zentrapix {

// Every key the app keeps in its two persistent stores, with the section or type and the owner.
// A key is written in one place only; others read it through these names.
struct PrefsKeys {
    // Entries of the save file "prefsData.txt" (PrefsManager).
    struct SaveFile {
        // StringData, GameData::SaveData: the JSON text of the player record PrefsInfo.
        static constexpr char USER_GAME_PREFS[] = "user_GamePrefs";
        // StringData, the language switch of the text store: the chosen language's name.
        static constexpr char LANG[] = "lang";
        // IntData, the game-sound manager: 1 = sound effects muted, 0 = on.
        static constexpr char SOUND_EFFECT[] = "sound_effect";
        // IntData, the game-sound manager: 1 = music muted, 0 = on.
        static constexpr char SOUND_MUSIC[] = "sound_music";
        // IntData (written as a bool through PrefsManager::SetValue), the settings screen's notification
        // toggle: 1 = notifications off, 0 = on; read with default 0.
        static constexpr char ENABLE_PUSH[] = "enable_push";
        // BoolData, the ad facade: true once ads are unlocked (after the first-run guide); default false.
        static constexpr char APP_IS_AD_UNLOCK[] = "app_is_ad_unlock";
    };

    // Entries of the engine's settings store (engine::PlayerPrefs). The game-data manager's own
    // entries (scores, speeds, skins, progress flags, the saved board) are listed with it.
    struct Store {
        // int, GameData: set to 100 when the first-run guide is finished; nothing reads it.
        static constexpr char IS_TUTORIAL[] = "IsTutorial";
        // int, LogUtil, read only: 1 switches the detailed error log on.
        static constexpr char TEST_LOG[] = "test_log";
        // int, the vibration switch.
        static constexpr char KEY_SHAKE_SWITCH[] = "KEY_SHAKE_SWITCH";
        // text, the reward account: its saved copy.
        static constexpr char KEY_KORVEXUSERINFO[] = "KEY_KORVEXUSERINFO";
        // text, the reward account: the session token (never logged).
        static constexpr char KEY_USER_TOKEN[] = "KEY_USER_TOKEN";
        // text, the reward account: the device record sent at log-in.
        static constexpr char KEY_POSTUSERINFO[] = "KEY_POSTUSERINFO";
        // text, the battle mode: its state.
        static constexpr char KEY_KORVEXBATTLEINFO[] = "KEY_KORVEXBATTLEINFO";
    };
};

}  // namespace zentrapix
