#pragma once

#include <cstddef>
#include <string_view>

namespace zentrapix {

// Secondary codes carried as a message's payload. The numbers are part of the contract: keep the order.
enum class MsgSubType {
    LEFT_KEY,
    RIGHT_KEY,
    JUMP_KEY,
    ATTACK_KEY,
    ACTIVE,
    INACTIVE,
    CLICK_CORRECT,
    CLICK_ERROR,
    CAMERA_NO_OFFSET,
    CAMERA_HAS_OFFSET,
    CAMERA_FREEZE,
    CAMERA_ACTIVE,
    CAMERA_LOADING_OPEN,
    CAMERA_LOADING_CLOSE,
    CAMERA_FOCUS_ON,
    CAMERA_FOCUS_OFF,
    CAMERA_SHAKE,
    AD_Native,
    GAME_PAUSE,
    GAME_RESUME,
    GAME_STOP,
    LUCKLY_SPIN_OPEN,
    UI_HOME,
    REFRESH_SCORE,
    REFRESH_MAX_SCORE,
};

inline constexpr size_t MsgSubTypeCount = 25;

// The value's name ("GAME_PAUSE"); empty for a number outside the enum.
std::string_view ToString(MsgSubType type);

}  // namespace zentrapix
