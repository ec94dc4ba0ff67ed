/*
 * Names a code by using its number as an index into a fixed table.
 */
#include "ui/MsgSubType.h"

#include <array>

namespace zentrapix {

namespace {
// Position is the number, so the order must match the enum: GAME_PAUSE is 18 and reads kNames[18].
constexpr std::array<std::string_view, MsgSubTypeCount> kNames = {
    "LEFT_KEY",
    "RIGHT_KEY",
    "JUMP_KEY",
    "ATTACK_KEY",
    "ACTIVE",
    "INACTIVE",
    "CLICK_CORRECT",
    "CLICK_ERROR",
    "CAMERA_NO_OFFSET",
    "CAMERA_HAS_OFFSET",
    "CAMERA_FREEZE",
    "CAMERA_ACTIVE",
    "CAMERA_LOADING_OPEN",
    "CAMERA_LOADING_CLOSE",
    "CAMERA_FOCUS_ON",
    "CAMERA_FOCUS_OFF",
    "CAMERA_SHAKE",
    "AD_Native",
    "GAME_PAUSE",
    "GAME_RESUME",
    "GAME_STOP",
    "LUCKLY_SPIN_OPEN",
    "UI_HOME",
    "REFRESH_SCORE",
    "REFRESH_MAX_SCORE",
};
static_assert(static_cast<size_t>(MsgSubType::REFRESH_MAX_SCORE) + 1 == MsgSubTypeCount);
}  // namespace

std::string_view ToString(MsgSubType type) {
    // A negative number turns into a huge index here, so the single upper bound check rejects it
    // too.
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace zentrapix
