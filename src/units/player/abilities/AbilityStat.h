#pragma once

#include <map>

#include "data/TableEnums.h"

namespace game {

struct Data_SkillAbilityRow;

/// What the learned abilities add up to.
struct AbilityStat {
    struct PetStat {
        /// A factor.
        float dmgFow = 1;
        /// In per cent.
        float cri_c = 0, cri_p = 0, atkSpeed = 0;
    };

    int atk = 0;
    /// A factor on the damage of shots.
    float dmgFow = 1;
    int hp = 0;
    /// In per cent.
    float cri_c = 0, cri_p = 0, reload = 0, evasion = 0;
    /// The hits between two charged shots, and the per cent that one adds.
    int stackCount = 0;
    float stackDamagePow = 0;
    PetStat pet;

    // The sums of an ability's rates and amounts over its learned levels.
    float GetRValue(eABILITY_TYPE type) const;
    int GetAValue(eABILITY_TYPE type) const;
    void AddRValue(eABILITY_TYPE type, float value) { m_RValue[type] += value; }
    void AddAValue(eABILITY_TYPE type, int value) { m_AValue[type] += value; }

    /// Adds one level. Attack and health grow by shares of the player's own, without abilities.
    void UpStatus(eABILITY_TYPE type, const Data_SkillAbilityRow& row, int tableAttack, int tableMaxHp);

private:
    std::map<eABILITY_TYPE, float> m_RValue;
    std::map<eABILITY_TYPE, int> m_AValue;
};

} // namespace game
