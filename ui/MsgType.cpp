/*
 * Names a message key for logs by using its number as an index into a fixed table.
 */
#include "ui/MsgType.h"

#include <array>

namespace zentrapix {

namespace {
// The order must match the enum, since the position is the number: GAME_PLAY_STATE is 13 and reads
// kNames[13].
constexpr std::array<std::string_view, MsgTypeCount> kNames = {
    "CLOUD_FADE_OVER",
    "COIN_FLY_END",
    "REMOVE_ADS_UPDATE",
    "ADS_STATE_CHANGE",
    "PASS_NORMAL_LEVEL",
    "ADS_WATCH_CHANGE",
    "PURCHASE_START",
    "APP_RESUME",
    "CLAIM_REWARD",
    "CLAIM_REWARD_SHOW",
    "EXCHANGE_ITEM",
    "CLOSE_LOADING_TIP",
    "GAME_INITIALIZED",
    "GAME_PLAY_STATE",
    "GAME_REVIVAL",
    "BACK_HOME",
    "LEVEL_INITIALIZED",
    "ITEM_COLLECT",
    "ITEM_USE",
    "ITEM_CHANGE",
    "VIP_STATE_CHANGE",
    "FAKE_GAME_PAD_KEY_DOWN",
    "FAKE_GAME_PAD_KEY_UP",
    "GAME_PAD_KEY_DOUBLE",
    "GAME_PAD_KEY_DOWN",
    "GAME_PAD_KEY_UP",
    "GAME_PAD_STATUS",
    "GAME_PAD_CLICK",
    "CAMERA_ACTION",
    "OPEN_UI",
    "CLOSE_UI",
    "GAME_UI_ACTION",
    "AD_CLICK",
    "CLICK_PUSH",
    "CHANGE_LANGUAGE",
    "SCORE_UPDATE",
    "ON_CIRCLE_COMBINE",
    "ON_TRIGGER_RED",
    "TUTORIAL_FINISH",
    "TUTORIAL_START",
    "ShowScoreEffect",
    "USE_ITEM",
    "ON_ITEM_GET",
    "RESTART_GAME",
    "REVIVE_GAME",
    "BATTLE_REFRESH_UI",
    "TOMORROW_COMMING",
    "BATTLE_NOTIFY",
};
// Inserting a value before BATTLE_NOTIFY breaks the build until the count is raised. The names are
// not checked: a shorter list still compiles and leaves empty names at its end.
static_assert(static_cast<size_t>(MsgType::BATTLE_NOTIFY) + 1 == MsgTypeCount);
}  // namespace

std::string_view ToString(MsgType type) {
    // Negative numbers become huge here and fail the same bound check.
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace zentrapix
