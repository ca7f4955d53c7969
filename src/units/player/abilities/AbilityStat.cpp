/*
 * Turns the row of one learned level into lasting totals. UpStatus files the rate and amount under
 * the ability's type, where GetRValue and GetAValue find them, and for some types also feeds the
 * named fields.
 */
#include "units/player/abilities/AbilityStat.h"

#include "data/rows/BattleRows.h"
#include "engine/math/Math.h"

namespace game {

float AbilityStat::GetRValue(eABILITY_TYPE type) const {
    const auto found = m_RValue.find(type);
    return found == m_RValue.end() ? 0 : found->second;
}

int AbilityStat::GetAValue(eABILITY_TYPE type) const {
    const auto found = m_AValue.find(type);
    return found == m_AValue.end() ? 0 : found->second;
}

void AbilityStat::UpStatus(eABILITY_TYPE type, const Data_SkillAbilityRow& row, int tableAttack, int tableMaxHp) {
    const int amount = row.m_Avalue;
    const float rate = row.m_Rvalue;
    // Each level is rounded down by itself: amount 3 and rate 5 on a base of 50 give 3 + 2 = 5,
    // and two such levels 10, not 11.
    const auto gain = [&](int base) {
        return amount + engine::Math::FloorToInt(rate * static_cast<float>(base) * 0.01f);
    };
    // Outside the switch, so a row of any type can raise it.
    dmgFow += static_cast<float>(row.m_ATK) * 0.01f;
    AddAValue(type, amount);
    AddRValue(type, rate);

    using enum eABILITY_TYPE;
    switch (type) {
        case ATK_UP_S:
        case ATK_UP_L: atk += gain(tableAttack); break;
        case HP_UP_S:
        case HP_UP_L: hp += gain(tableMaxHp); break;
        case CRI_UP_S:
        case CRI_UP_L:
            cri_c += static_cast<float>(amount);
            cri_p += rate;
            break;
        case ATK_SPD_S:
        case ATK_SPD_L: reload += rate; break;
        // Replaced and not summed, as is evasion: the latest level's row counts alone.
        case STACK_SHOT:
            stackCount = amount;
            stackDamagePow = rate;
            break;
        case EVASION_MASTER: evasion = rate; break;
        case PET_ATK: pet.dmgFow += rate * 0.01f; break;
        case PET_A_SPD: pet.atkSpeed += rate; break;
        case PET_CRI:
            pet.cri_c += static_cast<float>(amount);
            pet.cri_p += rate;
            break;
        // Other types are found only through the two maps.
        default: break;
    }
}

} // namespace game
