#pragma once

#include "data/BaseTableRow.h"

// Quests, stage missions and bounties.

namespace game {

/// One step of a daily quest or an achievement.
struct Data_QuestRow : BaseTableRow<Data_QuestRow> {
    int m_UniqueIndex = 0;
    std::string m_name; ///< a text key
    int m_group = 0;    ///< one step of a group is active at a time
    int m_step = 0;
    int m_type = 0;    ///< 1 daily, 2 achievement
    int m_trigger = 0; ///< an eQUEST_TRIGGER
    int m_targetCount = 0;
    int m_value_1 = 0; ///< conditions; 0 matches anything
    int m_value_2 = 0;
    int m_value_3 = 0;
    int m_reward_type1 = 0;
    int m_reward_id_1 = 0;
    int m_reward_count_1 = 0; ///< for a daily quest, its points
    std::string m_move;       ///< the panel that its button opens
    int m_openChapter = 0;
};

/// One of the five daily boxes. A count of 0 leaves a slot empty.
struct Data_Quest_BoxRow : BaseTableRow<Data_Quest_BoxRow> {
    int m_UniqueIndex = 0;
    int m_QuestPoint = 0;
    int m_reward_type1 = 0;
    int m_reward_id_1 = 0;
    int m_reward_count_1 = 0;
    int m_reward_type2 = 0;
    int m_reward_id_2 = 0;
    int m_reward_count_2 = 0;
    int m_reward_type3 = 0;
    int m_reward_id_3 = 0;
    int m_reward_count_3 = 0;
};

/// The three missions of a span of floors.
struct Data_Stage_MissionRow : BaseTableRow<Data_Stage_MissionRow> {
    int m_UniqueIndex = 0;
    int m_group = 0;
    int m_missionIndex = 0; ///< from 1, in file order
    int m_startfloor = 0;
    int m_endfloor = 0;
    int m_linkBoxReward = 0; ///< a group of Data_Reward
    int m_missionType01 = 0;
    int m_missionValue01 = 0;
    int m_missionType02 = 0;
    int m_missionValue02 = 0;
    int m_missionType03 = 0;
    int m_missionValue03 = 0;

    static constexpr auto kGroup = &Data_Stage_MissionRow::m_group;
};

/// The reward groups of the boxes at 10, 20 and 30 stars.
struct Data_Stage_Mission_RewardRow : BaseTableRow<Data_Stage_Mission_RewardRow> {
    int m_UniqueIndex = 0;
    int m_rewardIndex01 = 0;
    int m_rewardIndex02 = 0;
    int m_rewardIndex03 = 0;
};

/// A bounty on the boss of the chapter that is its key.
struct Data_Stage_WantedRow : BaseTableRow<Data_Stage_WantedRow> {
    int m_UniqueIndex = 0;
    int m_wantedChapter = 0;
    std::string m_wantedStageName; ///< a text key
    std::string m_wantedTargetImage;
    std::string m_wantedTargetName; ///< a text key
    int m_rewardItem01 = 0;
    int m_rewardChance01 = 0; ///< per mille
    int m_rewardItem02 = 0;
    int m_rewardChance02 = 0;
    int m_rewardItem03 = 0;
    int m_rewardChance03 = 0;
    std::string m_event_id;
};

} // namespace game
