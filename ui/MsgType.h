#pragma once

#include <cstddef>
#include <string_view>

namespace zentrapix {

// Keys of the app's messages on the bus. The numbers are part of the contract: keep the order.
enum class MsgType {
    CLOUD_FADE_OVER,
    COIN_FLY_END,
    REMOVE_ADS_UPDATE,
    ADS_STATE_CHANGE,  // no payload: the rewarded video's state changed
    PASS_NORMAL_LEVEL,
    ADS_WATCH_CHANGE,  // bool: true when an ad video starts playing, false when it stops
    PURCHASE_START,
    APP_RESUME,
    CLAIM_REWARD,
    CLAIM_REWARD_SHOW,
    EXCHANGE_ITEM,
    CLOSE_LOADING_TIP,
    GAME_INITIALIZED,
    GAME_PLAY_STATE,  // MsgSubType: GAME_PAUSE, GAME_RESUME or GAME_STOP
    GAME_REVIVAL,
    BACK_HOME,  // the string "LaunchHome"
    LEVEL_INITIALIZED,
    ITEM_COLLECT,
    ITEM_USE,
    ITEM_CHANGE,
    VIP_STATE_CHANGE,
    FAKE_GAME_PAD_KEY_DOWN,
    FAKE_GAME_PAD_KEY_UP,
    GAME_PAD_KEY_DOUBLE,
    GAME_PAD_KEY_DOWN,
    GAME_PAD_KEY_UP,
    GAME_PAD_STATUS,
    GAME_PAD_CLICK,
    CAMERA_ACTION,
    OPEN_UI,
    CLOSE_UI,
    GAME_UI_ACTION,
    AD_CLICK,  // MsgSubType::AD_Native
    CLICK_PUSH,
    CHANGE_LANGUAGE,
    SCORE_UPDATE,
    ON_CIRCLE_COMBINE,
    ON_TRIGGER_RED,  // no payload: a merge finished
    TUTORIAL_FINISH,
    TUTORIAL_START,
    ShowScoreEffect,  // const MsgScoreUpdate*
    USE_ITEM,
    ON_ITEM_GET,
    RESTART_GAME,
    REVIVE_GAME,
    BATTLE_REFRESH_UI,
    TOMORROW_COMMING,
    BATTLE_NOTIFY,
};

inline constexpr size_t MsgTypeCount = 48;

// The value's name ("GAME_PLAY_STATE"); empty for a number outside the enum.
std::string_view ToString(MsgType type);

}  // namespace zentrapix
