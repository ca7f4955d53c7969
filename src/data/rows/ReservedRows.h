#pragma once

#include "data/BaseTableRow.h"

// Tables that no feature reads. Their files hold only a header.

namespace game {

/// A random login reward.
struct Data_AttendanceGroupRow : BaseTableRow<Data_AttendanceGroupRow> {
    int m_UniqueIndex = 0;
    int m_Group = 0;
    int m_Item = 0;
    float m_prob = 0;
};

/// The booster groups on offer at some account levels.
struct Data_BoosterRow : BaseTableRow<Data_BoosterRow> {
    int m_UniqueIndex = 0;
    int m_MinAccountLevel = 0;
    int m_MaxAccountLevel = 0;
    int m_Group1 = 0;
    int m_Group2 = 0;
    int m_Group3 = 0;
};

/// Three potions offered together.
struct Data_Booster_GroupRow : BaseTableRow<Data_Booster_GroupRow> {
    int m_UniqueIndex = 0;
    int m_Potion1 = 0;
    int m_Potion2 = 0;
    int m_Potion3 = 0;
};

/// A potion for one run.
struct Data_Booster_PotionRow : BaseTableRow<Data_Booster_PotionRow> {
    int m_UniqueIndex = 0;
    int m_PotionType = 0;
    int m_PotionLevel = 0;
    int m_PotionValue = 0;
    int m_Price = 0;
    std::string m_Icon;
    std::string m_Name;
    std::string m_Info;
};

/// Gifts for a returning player.
struct Data_Event_Welcome_BackRow : BaseTableRow<Data_Event_Welcome_BackRow> {
    int m_UniqueIndex = 0;
    int m_reward_type_1 = 0;
    int m_reward_id_1 = 0;
    int m_reward_count_1 = 0;
    int m_reward_type_2 = 0;
    int m_reward_id_2 = 0;
    int m_reward_count_2 = 0;
    int m_reward_type_3 = 0;
    int m_reward_id_3 = 0;
    int m_reward_count_3 = 0;
};

/// A gift sent to players.
struct Data_Push_ItemRow : BaseTableRow<Data_Push_ItemRow> {
    std::string m_key;
    int m_tartget = 0;
    int m_itemGroup = 0;
    int m_playerGroup = 0;
    std::string m_validDate;
    std::string m_title;
    std::string m_body;

    using Key = std::string_view;
};

/// One of such a gift's items.
struct Data_Push_ItemGroupRow : BaseTableRow<Data_Push_ItemGroupRow> {
    int m_UniqueIndex = 0;
    int m_group = 0;
    int m_itemIndex = 0;
    int m_count = 0;
};

/// One of its recipients.
struct Data_Push_PlayerGroupRow : BaseTableRow<Data_Push_PlayerGroupRow> {
    int m_UniqueIndex = 0;
    int m_group = 0;
    std::string m_playerID;
};

/// An offer for a limited time.
struct Data_Shop_ChanceRow : BaseTableRow<Data_Shop_ChanceRow> {
    int m_UniqueIndex = 0;
    std::string m_Name;
    std::string m_Info;
    int m_Price = 0;
    int m_OpenType = 0;
    int m_Timer = 0;
    int m_GoodsType1 = 0;
    int m_GoodsIndex1 = 0;
    int m_GoodsValue1 = 0;
    int m_GoodsType2 = 0;
    int m_GoodsIndex2 = 0;
    int m_GoodsValue2 = 0;
    int m_GoodsType3 = 0;
    int m_GoodsIndex3 = 0;
    int m_GoodsValue3 = 0;
    int m_GoodsType4 = 0;
    int m_GoodsIndex4 = 0;
    int m_GoodsValue4 = 0;
    int m_GoodsType5 = 0;
    int m_GoodsIndex5 = 0;
    int m_GoodsValue5 = 0;
    std::string m_Google;
    std::string m_IOS;
};

/// One of a package's items.
struct Data_Shop_PackageItemRow : BaseTableRow<Data_Shop_PackageItemRow> {
    int m_UniqueIndex = 0;
    int m_GroupIndex = 0;
    int m_type = 0;
    int m_ItemId = 0;
    int m_ItemCount = 0;

    static constexpr auto kGroup = &Data_Shop_PackageItemRow::m_GroupIndex;
};

/// A mission on one floor.
struct Data_Stage_Box_MissionRow : BaseTableRow<Data_Stage_Box_MissionRow> {
    int m_UniqueIndex = 0;
    int m_group = 0;
    int m_missionIndex = 0;
    int m_floor = 0;
    int m_missionType = 0;
    int m_missionValue = 0;
    int m_linkReward = 0;
};

/// A bonus for talent upgrades.
struct Data_TalentMileageRow : BaseTableRow<Data_TalentMileageRow> {
    int m_UniqueIndex = 0;
    int m_UseTalent = 0;
    int m_GetMileage = 0;
};

/// The abilities that a chapter opens.
struct Data_UnlcokChapterRow : BaseTableRow<Data_UnlcokChapterRow> {
    int m_UniqueIndex = 0;
    std::string m_ChapterName;
    int m_UnlockSkill1 = 0;
    int m_UnlockSkill2 = 0;
    int m_UnlockSkill3 = 0;
    int m_UnlockSkill4 = 0;
};

/// One of a list of goods. It has no file.
struct Data_Shop_Item_ListRow : BaseTableRow<Data_Shop_Item_ListRow> {
    int m_UniqueIndex = 0;
    int m_GroupIndex = 0;
    int m_ItemId = 0;
    int m_ItemCount = 0;
    int m_Chance = 0;

    static constexpr char kSeparator = '|';
};

/// A day of the month pass. It has no file.
struct Data_Shop_MonthPassRow : BaseTableRow<Data_Shop_MonthPassRow> {
    int m_UniqueIndex = 0;
    int m_RewardGroupIndex = 0;
};

using Data_Shop_Item_ListList = Table<Data_Shop_Item_ListRow>;
using Data_Shop_MonthPassList = Table<Data_Shop_MonthPassRow>;

} // namespace game
