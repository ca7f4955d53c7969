#pragma once

#include "data/BaseTableRow.h"

// Characters, and how the player grows between runs.

namespace game {

/// A playable character's base stats.
struct Data_CharacterRow : BaseTableRow<Data_CharacterRow> {
    int m_UniqueIndex = 0;
    std::string m_Name;
    std::string m_Resource; ///< its model in the lobby; a run adds "_ingame"
    std::string m_Icon;
    int m_MaxHp = 0;
    int m_DefaultAtk = 0;
    float m_Cri_p = 0; ///< critical power
    float m_Cri_c = 0; ///< critical chance
    float m_MoveSpeed = 0;
    int m_def_near = 0; ///< against shots
    int m_def_collision = 0;
    float m_dodge = 0;          ///< per cent
    float m_dodge_Recovery = 0; ///< per cent of full health, healed by a dodge
    float m_Lucky = 0;
    float m_ImmuneTime = 0; ///< seconds after a hit
    int m_knock_back = 0;
    int m_lv_recovery = 0; ///< healed by a level-up
    int m_heal_recovery = 0;
    std::string m_FX_Hit;
    std::string m_FX_Die;
};

/// A stat that enhancement rolls. Keys run from 1 in file order, since saves go by position.
struct Data_Char_EnhanceRow : BaseTableRow<Data_Char_EnhanceRow> {
    int m_UniqueIndex = 0;
    std::string m_Name;
    int m_Group = 0;
    int m_Order = 0;
    int m_OpenChapter = 0; ///< counts once this is cleared
    std::string m_Enhance_Char;
    std::string m_Enhance_Equip;
    std::string m_Enhance_Talent;
    std::string m_Enhance_Stage;
    float m_MinValue = 0;
    float m_MaxValue = 0;
    int m_isInt = 0;
    int m_isShow = 0;
    std::string m_Unit;  ///< shown after the value; "0" for none
    int m_isPercent = 0; ///< 1: stored as ten times what is shown

    static constexpr auto kGroup = &Data_Char_EnhanceRow::m_Group;
};

/// A page of the enhancement screen, and the two grants that a roll costs.
struct Data_Char_EnhanceGroupRow : BaseTableRow<Data_Char_EnhanceGroupRow> {
    int m_UniqueIndex = 0;
    std::string m_Name;
    int m_CategoryGroup = 0; ///< a group of Data_Char_Enhance
    int m_SpendItem1ID = 0;
    int m_SpendItem1Count = 0;
    int m_SpendItem2ID = 0;
    int m_SpendItem2Count = 0;
};

/// The experience to leave a level within a run. A row's position is its level, so a group's first is a dummy.
struct Data_Char_LevelRow : BaseTableRow<Data_Char_LevelRow> {
    int m_UniqueIndex = 0;
    int m_LinkLv = 0;
    int m_Lv = 0;
    int m_Exp = 0;

    static constexpr auto kGroup = &Data_Char_LevelRow::m_LinkLv;
};

/// The energy rules, in row 1.
struct Data_AccountRow : BaseTableRow<Data_AccountRow> {
    int m_UniqueIndex = 0;
    int m_energy_max = 0;
    int m_energy_time = 0; ///< seconds for a point
};

/// The experience to leave the account level that is its key.
struct Data_AccountExpRow : BaseTableRow<Data_AccountExpRow> {
    int m_UniqueIndex = 0;
    int m_NeedExp = 0;
    int m_TotalExp = 0;
};

/// A permanent bonus, raised by a random draw.
struct Data_TalentRow : BaseTableRow<Data_TalentRow> {
    int m_UniqueIndex = 0; ///< an eTALENT_TYPE
    int m_Type = 0;
    int m_MaxLv = 0;
    std::string m_Name;
    std::string m_Info;
    std::string m_Icon;
    int m_LinkAbility = 0; ///< equals the key
};

/// A talent's whole value at one level.
struct Data_TalentAbilityRow : BaseTableRow<Data_TalentAbilityRow> {
    int m_UniqueIndex = 0;
    int m_Group = 0;
    int m_Level = 0; ///< from 1
    float m_Value = 0;
    int m_Percent = 0; ///< the weight of drawing this level next
    int m_minLV = 0;

    static constexpr auto kGroup = &Data_TalentAbilityRow::m_Group;
};

/// The price of the talent upgrade whose number is its key.
struct Data_TalentAcountRow : BaseTableRow<Data_TalentAcountRow> {
    int m_UniqueIndex = 0;
    int m_LimitLevel = 0; ///< the account level needed
    int m_UseGoods = 0;   ///< gold
};

} // namespace game
