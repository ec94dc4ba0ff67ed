/*
 * Turns event ids into their names through a table indexed by the enum's number.
 */
#include "ui/EventID.h"

#include <array>
#include <cstddef>

namespace zentrapix {

namespace {
// The order must follow the enum, since position alone ties a name to its id.
constexpr std::array<std::string_view, 18> kNames = {
    "None",
    "UI_OnLoad_GameScene",
    "UI_Game_Reset",
    "UI_Game_Undo",
    "UI_Game_Hint",
    "UI_Game_HintStatus",
    "UI_Set_GameHintButtonInteractable",
    "UI_Game_Skip",
    "UI_Skip_NewbieGuide",
    "UI_Game_Completed",
    "Data_PlayerItem_Changed",
    "TASK_GAME_TIME_UPDATE",
    "TASK_GAME_VIDEO_UPDATE",
    "TASK_NEW_REWARD",
    "TASK_NEXT_REWARD_ITEM",
    "UI_UPDATE_CUTOUT",
    "UI_PAUSE_RED_DOT",
    "MAX_Tag",
};
// Catches a missing or extra name at compile time, but not two swapped ones.
static_assert(static_cast<size_t>(EventID::MAX_Tag) + 1 == kNames.size());
}  // namespace

std::string_view ToString(EventID id) {
    // A negative number becomes a huge index here, so the one upper bound check covers it too.
    const auto index = static_cast<size_t>(id);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace zentrapix
