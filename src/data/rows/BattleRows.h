#pragma once

#include "data/BaseTableRow.h"
#include "data/TableEnums.h"

// Monsters, abilities and sounds.

namespace game {

/// A kind of monster, before the stage's factors.
struct Data_MonsterRow : BaseTableRow<Data_MonsterRow> {
    std::string m_UniqueIndex;
    int m_Hp = 0;
    int m_Atk = 0;
    int m_Atk2 = 0;
    int m_Atk3 = 0;
    int m_Atk4 = 0;
    int m_Cdmg = 0; ///< contact damage
    float m_MoveSpd = 0;
    float m_Weight = 0; ///< resists knock-back; wholly from 100 on
    int m_BulletSpd = 0;
    eMONSTR_TYPE m_Type{};
    int m_DamageType = 0;
    std::string m_Resource; ///< a row of Data_Mon_Resource

    using Key = std::string_view;
};

/// One step of a monster's attack cycle. Steps run in the text order of their keys.
struct Data_Monster_AIRow : BaseTableRow<Data_Monster_AIRow> {
    std::string m_UniqueIndex;
    std::string m_group; ///< the graph's "AIKey"
    int m_pattern_group = 0;
    int m_phase_type = 0; ///< 1: the phase applies below m_phase_value hit points
    int m_phase_value = 0;
    int m_pattern = 0;  ///< six times in ten
    int m_pattern2 = 0; ///< otherwise
    int m_phase_pattern = 0;

    using Key = std::string_view;
    static constexpr auto kGroup = &Data_Monster_AIRow::m_group;
};

/// A monster's template and sound keys.
struct Data_Mon_ResourceRow : BaseTableRow<Data_Mon_ResourceRow> {
    std::string m_UniqueIndex;
    std::string m_Resource;
    std::string m_FX_Mov;
    std::string m_FX_Dmg;
    std::string m_FX_Atk1;
    std::string m_FX_Atk2;
    std::string m_FX_Atk3;
    std::string m_FX_Dead;
    std::string m_FX_Opening;

    using Key = std::string_view;
};

/// Something to learn during a run.
struct Data_AbilityRow : BaseTableRow<Data_AbilityRow> {
    int m_UniqueIndex = 0; ///< an eABILITY_TYPE
    int m_UnlockLv = 0;    ///< the chapter to clear first; 1000 and 1001 are the heal floor's offers
    int m_MaxLv = 0;
    std::string m_Name;
    std::string m_Info;
    std::string m_Icon;
    int m_LinkAbility = 0; ///< a group of Data_SkillAbility
    int m_Percent = 0;     ///< weight
};

/// What one level of an ability adds to the levels before it.
struct Data_SkillAbilityRow : BaseTableRow<Data_SkillAbilityRow> {
    int m_UniqueIndex = 0;
    int m_Group = 0;
    int m_Lv = 0;       ///< from 1
    int m_ATK = 0;      ///< per cent of shot damage
    int m_Avalue = 0;   ///< an amount, and
    float m_Rvalue = 0; ///< a rate, which each ability reads in its own way
};

/// A piece of music or an effect.
struct Data_SoundRow : BaseTableRow<Data_SoundRow> {
    std::string m_UniqueIndex;
    std::string m_Path;
    int m_Type = 0;
    int m_Loop = 0; ///< 1 loops music
    float m_Volume = 0;
    float m_Delay = 0; ///< seconds before an effect starts

    using Key = std::string_view;
};

} // namespace game
