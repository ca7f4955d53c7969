#pragma once

#include "data/BaseTableRow.h"
#include "data/TableEnums.h"

// What a run is made of: chapters, their zones, waves and rewards.

namespace game {

/// One zone of a run. The rows of a group, in file order, are the run.
struct Data_StageRow : BaseTableRow<Data_StageRow> {
    int m_UniqueIndex = 0;
    int m_TableGroup = 0; ///< a chapter's normal or hard group
    std::string m_SceneName;
    std::string m_BGM; ///< a sound key; "0" keeps the music
    int m_StageNum = 0;
    int m_RandomGroup = 0; ///< neighbours with the same value are shuffled, unless it is 0
    eFLOOR_TYPE m_ZoneType{};
    std::string m_ZoneName;      ///< an object of the scene
    std::string m_LinkWaveGroup; ///< "0" for no monsters
    float m_RespawnTime = 0;     ///< seconds
    int m_RespawnType = 0;       ///< 1 waits until the floor is empty
    int m_MaxMonsterCount = 0;
    float m_MonHpFow = 0;  ///< extra fraction: 0.5 gives 150 %
    float m_MonAtkFow = 0; ///< the same
    int m_ClearExp = 0;
    int m_ClearCrystalMin = 0; ///< gold for the clear
    int m_ClearCrystalMax = 0; ///< exclusive
    int m_AccountExp = 0;
    int m_LinkReward1 = 0; ///< elite floors: groups of Data_Stage_Reward
    int m_LinkReward2 = 0;
    int m_LinkReward3 = 0;
    int m_NoMissReward = 0;
    int m_AdsReward = 0;     ///< a group of Data_Stage_Ads_Reward
    int m_DroneShopRate = 0; ///< per mille
    int m_DroneShopGroup = 0;

    static constexpr auto kGroup = &Data_StageRow::m_TableGroup;
};

/// Leads from a stage group to its missions and star boxes.
struct Data_StageGroupRow : BaseTableRow<Data_StageGroupRow> {
    int m_UniqueIndex = 0;
    int m_stageMissionGroup = 0;  ///< a group of Data_Stage_Mission
    int m_stageMissionReward = 0; ///< a row of Data_Stage_Mission_Reward
};

/// Something that an elite floor or a monster may give.
struct Data_Stage_RewardRow : BaseTableRow<Data_Stage_RewardRow> {
    int m_UniqueIndex = 0;
    int m_Group = 0;
    int m_ItemIndex = 0;   ///< a grant
    int m_Chance = 0;      ///< a weight for floors, per mille for monsters
    int m_TalentBonus = 0; ///< 1 adds the player's luck to a monster's chance
    int m_Count = 0;

    static constexpr auto kGroup = &Data_Stage_RewardRow::m_Group;
};

/// Something that the supply drop's ad may give.
struct Data_Stage_Ads_RewardRow : BaseTableRow<Data_Stage_Ads_RewardRow> {
    int m_UniqueIndex = 0;
    int m_Group = 0;
    int m_itemtype = 0; ///< 1 a grant, 2 an ability
    int m_ItemIndex = 0;
    int m_Chance = 0; ///< weight
    int m_Count = 0;

    static constexpr auto kGroup = &Data_Stage_Ads_RewardRow::m_Group;
};

/// A page of the story. Keys run from 1.
struct Data_Stage_Chapter_StoryRow : BaseTableRow<Data_Stage_Chapter_StoryRow> {
    int m_UniqueIndex = 0;
    int m_ChapterIndex = 0;
    int m_IsIntro = 0;
    int m_PageType = 0; ///< which frame shows it
    std::string m_Intro_Date;
    std::string m_Intro_Desc; ///< a text key
};

/// A chapter, a dungeon or, with key 1000, survival.
struct Data_ChapterRow : BaseTableRow<Data_ChapterRow> {
    int m_UniqueIndex = 0;
    int m_LinkStageGroup = 0;
    int m_HardModGroup = 0;
    int m_Unlock = 0;      ///< the chapter to clear first, or 0
    int m_LinkChapter = 0; ///< the next one, or 0
    int m_EnergyUse = 0;
    int m_LinkCharLv = 0;        ///< a group of Data_Char_Level
    std::string m_ImageResource; ///< the name of its picture object
    std::string m_icon;
    int m_ChapterType = 0; ///< 0 ordinary; 1 is not listed and costs no energy
};

/// One of the sets of monsters that a zone draws from.
struct Data_Wave_GroupRow : BaseTableRow<Data_Wave_GroupRow> {
    int m_UniqueIndex = 0;
    std::string m_Group;
    std::string m_LinkWaveMon;        ///< a group of Data_Wave_Mon
    std::string m_WaveObjectResource; ///< a template placed with it, or empty
    int m_Chance = 0;                 ///< weight

    static constexpr auto kGroup = &Data_Wave_GroupRow::m_Group;
};

/// One monster of a set.
struct Data_Wave_MonRow : BaseTableRow<Data_Wave_MonRow> {
    int m_UniqueIndex = 0;
    std::string m_Group;
    std::string m_RespawnGroup; ///< the wave it enters with, from "1"
    std::string m_MonsterIndex;
    std::string m_SpawnPoint;
    int m_Chance = 0;         ///< per mille
    int m_HealDropChance = 0; ///< per mille
    int m_HealChance = 0;     ///< hit points healed; 0 for the player's own figure
    int m_ItemDropChance = 0; ///< per cent
    int m_ItemLinkTable = 0;  ///< a group of Data_Stage_Reward

    static constexpr auto kGroup = &Data_Wave_MonRow::m_Group;
};

/// Settings of every fight, in row 1.
struct Data_BattleRow : BaseTableRow<Data_BattleRow> {
    int m_UniqueIndex = 0;
    float m_ExpBonus = 0; ///< extra fraction for a bonus kill
};

/// A card of the dungeon list.
struct Data_DailyDungeonRow : BaseTableRow<Data_DailyDungeonRow> {
    int m_UniqueIndex = 0;
    int m_LinkChapter = 0;
    std::string m_Name;    ///< a text key
    std::string m_Content; ///< a text key
    int m_Reward1 = 0;     ///< grants, only shown
    int m_Reward2 = 0;
    int m_Reward3 = 0;
    std::string m_ActiveDay; ///< 0 for Sunday to 6, or -1 for every day
    int m_EnterLimit = 0;    ///< entries a day
    int m_Enter_Type1 = 0;   ///< the grant that pays the day's first entry
    int m_Enter_Count1 = 0;
    int m_Enter_Type2 = 0; ///< and the later ones
    int m_Enter_Count2 = 0;
    int m_Enter_CountUp = 0; ///< added for each further entry
    int m_StgCount = 0;
};

/// Something that the drone may sell after a zone.
struct Data_Drone_StageShopRow : BaseTableRow<Data_Drone_StageShopRow> {
    int m_UniqueIndex = 0;
    int m_DroneShopGroup = 0;
    int m_itemtype = 0; ///< 2 an ability, else an item
    int m_ItemIndex = 0;
    int m_ItemBGIndex = 0;
    int m_Chance = 0; ///< share of 100000
    int m_Count = 0;
    int m_PriceRuby = 0;

    static constexpr auto kGroup = &Data_Drone_StageShopRow::m_DroneShopGroup;
};

} // namespace game
