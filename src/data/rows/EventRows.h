#pragma once

#include "data/BaseTableRow.h"

// The pass, attendance, drone expeditions and dated events.

namespace game {

/// The reward group of the login day that is its key.
struct Data_AttendanceRow : BaseTableRow<Data_AttendanceRow> {
    int m_UniqueIndex = 0;
    int m_RewardGroupIndex = 0;
};

/// The pass as a product, in row 1.
struct Data_BattlePassRow : BaseTableRow<Data_BattlePassRow> {
    int m_UniqueIndex = 0;
    int m_Price = 0;
    int m_Timer = 0;
    std::string m_shopKey; ///< a row of Data_Shop_Ruby
};

/// A tier of the pass: one reward for all, two for its holders.
struct Data_BattlePass_GroupRow : BaseTableRow<Data_BattlePass_GroupRow> {
    int m_UniqueIndex = 0;
    int m_NeedPoint = 0; ///< a running total
    int m_ItemType1 = 0;
    int m_ItemIndex1 = 0;
    int m_ItemValue1 = 0;
    int m_ItemType2 = 0;
    int m_ItemIndex2 = 0;
    int m_ItemValue2 = 0;
    int m_ItemType3 = 0;
    int m_ItemIndex3 = 0;
    int m_ItemValue3 = 0;
};

/// The drone's expedition to the chapter that is its key.
struct Data_DronRow : BaseTableRow<Data_DronRow> {
    int m_UniqueIndex = 0;
    int m_time = 0; ///< minutes
    int m_rewardFixedGroup = 0;
    int m_rewardAdditionalGroup = 0;
    int m_useEnergy = 0;
    int m_returnTicketCount = 0; ///< tickets that end it at once
};

/// Something that an expedition always brings.
struct Data_Dron_RewardFixedRow : BaseTableRow<Data_Dron_RewardFixedRow> {
    int m_UniqueIndex = 0;
    int m_group = 0;
    int m_itemId = 0;
    int m_min = 0;
    int m_max = 0; ///< exclusive

    static constexpr auto kGroup = &Data_Dron_RewardFixedRow::m_group;
};

/// Something that an expedition may bring.
struct Data_Dron_RewardAdditionalRow : BaseTableRow<Data_Dron_RewardAdditionalRow> {
    int m_UniqueIndex = 0;
    int m_group = 0;
    int m_itemId = 0;
    int m_value = 0;
    int m_rate = 0; ///< out of 10000

    static constexpr auto kGroup = &Data_Dron_RewardAdditionalRow::m_group;
};

/// A dated event.
struct Data_EventRow : BaseTableRow<Data_EventRow> {
    int m_UniqueIndex = 0;
    int m_type = 0;  ///< 1, 3 and 4 collect an item, 2 sets missions, 5 hides lucky bags
    int m_group = 0; ///< of Data_Event_RewardGroup, or of Data_Event_Growup
    std::string m_dateStart;
    std::string m_dateEnd;
    std::string m_title;
    std::string m_desc;
    int m_eventItemIndex = 0;
    int m_exchangeItemIndex = 0; ///< what leftover event items turn into
    int m_exchangeRate = 0;
    std::string m_iconImg;
    float m_dropRate = 0;       ///< per cent
    int m_stageRewardIndex = 0; ///< the row of Data_Stage_Reward that a drop records
    int m_eventDataType = 0;    ///< 0: nothing drops
    std::string m_LobbyObject;
    std::string m_EventObject;
    int m_ObjectMax = 0; ///< lucky bags in a run
};

/// A mission of the growth event.
struct Data_Event_GrowupRow : BaseTableRow<Data_Event_GrowupRow> {
    int m_UniqueIndex = 0;
    int m_Group = 0;
    int m_Type = 0;   ///< counts 1 enchants, 2 runs, 3 completed missions
    int m_Number = 0; ///< its slot
    int m_targetCount = 0;
    int m_reward = 0;
    int m_count = 0;
    std::string m_Name; ///< a text key

    static constexpr auto kGroup = &Data_Event_GrowupRow::m_Group;
};

/// Something that a lucky bag may hold. Row 1 is the fallback.
struct Data_Event_LuckyBag_RewardRow : BaseTableRow<Data_Event_LuckyBag_RewardRow> {
    int m_UniqueIndex = 0;
    int m_Group = 0;
    int m_Reward = 0;
    int m_Count = 0;
    int m_Chance = 0; ///< per mille
};

/// A tier of a collecting event. A group's keys are consecutive.
struct Data_Event_RewardGroupRow : BaseTableRow<Data_Event_RewardGroupRow> {
    int m_UniqueIndex = 0;
    int m_group = 0;
    int m_order = 0; ///< its ornament on the lobby's tree
    int m_targetCount = 0;
    int m_reward = 0;
    int m_count = 0;

    static constexpr auto kGroup = &Data_Event_RewardGroupRow::m_group;
};

} // namespace game
