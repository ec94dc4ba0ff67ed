#pragma once

#include <string_view>

namespace zentrapix {

// Ids of EventManager's events. MAX_Tag is the count of ids, not an event.
enum class EventID {
    None,
    UI_OnLoad_GameScene,
    UI_Game_Reset,
    UI_Game_Undo,
    UI_Game_Hint,
    UI_Game_HintStatus,
    UI_Set_GameHintButtonInteractable,
    UI_Game_Skip,
    UI_Skip_NewbieGuide,
    UI_Game_Completed,
    Data_PlayerItem_Changed,
    TASK_GAME_TIME_UPDATE,
    TASK_GAME_VIDEO_UPDATE,
    TASK_NEW_REWARD,
    TASK_NEXT_REWARD_ITEM,
    UI_UPDATE_CUTOUT,
    UI_PAUSE_RED_DOT,
    MAX_Tag,
};

// The id's name ("UI_UPDATE_CUTOUT"); empty for a number outside the enum.
std::string_view ToString(EventID id);

}  // namespace zentrapix
