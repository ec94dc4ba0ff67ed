/*
 * Turns a UI event id into its text name by using the id's numeric value as an index into a fixed
 * table.
 */
#include "ui/enUIEventID.h"

#include <array>
#include <cstddef>

namespace zentrapix {

namespace {
// Rows must follow the enum's order. With the size written out, a forgotten row still compiles and
// leaves an empty name at the end.
constexpr std::array<std::string_view, 35> kNames = {
    "None",
    "UI_Game_Reset",
    "UI_Game_Hint",
    "UI_Game_HintStatus",
    "UI_Game_Undo",
    "UI_Game_Completed",
    "UI_Set_GameHitButtonInteractable",
    "UI_Set_GameHintButtonEnable",
    "UI_Set_UndoButtonInteractable",
    "UI_Game_Skip",
    "UI_OnLoad_GameScene",
    "UI_Skip_NewbieGuide",
    "UI_Disable_GameViewButtons",
    "UI_Enable_GameViewUndoButton",
    "UI_Close_Shop",
    "Data_PlayerExp_Changed",
    "Data_PlayerExp_ChangeLog",
    "Data_PlayerCoin_Changed",
    "Data_PlayerVit_Changed",
    "Data_PlayerStar_Changed",
    "Data_PlayerLevel_Changed",
    "Data_HalfOverTime_Changed",
    "Data_UnLockNewGame",
    "UI_Refresh_UnLockGame",
    "UI_Refresh_UnLockDailyMatch",
    "Time_SingleGamePlayTime",
    "Time_GamePlayTime",
    "TASK_GAME_TIME_UPDATE",
    "TASK_GAME_VIDEO_UPDATE",
    "TASK_NEW_REWARD",
    "TASK_NEXT_REWARD_ITEM",
    "UI_UPDATE_CUTOUT",
    "UI_PAUSE_RED_DOT",
    "Data_UnLockSection",
    "MAX_Tag",
};
// Ties the enum's last value to the table size (34 + 1 == 35); it does not detect swapped rows.
static_assert(static_cast<size_t>(enUIEventID::MAX_Tag) + 1 == kNames.size());
}  // namespace

std::string_view ToString(enUIEventID id) {
    const auto index = static_cast<size_t>(id);
    // A value past the table, such as 35 cast to the enum, gives an empty view.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace zentrapix
