/*
 * Adds up a character's stats in layers: the table row, talents, enhancements and last the worn
 * equipment. Equipment takes two passes, first the flat values of all items and then percentages
 * of the totals so far, which is why it has to come after everything else. Almost every step adds
 * to what is there, so running one twice on the same block would count its layer twice. Only the
 * weapon's firing values are replaced.
 */
#include "account/CDBChar.h"

#include "account/CDBCharEnhance.h"
#include "account/CDBItem.h"
#include "account/Talent.h"
#include "data/TableExtensions.h"

namespace game {
namespace {

using Enhancement = CDBCharEnhance::eType;

constexpr float kPercent = 0.01f;

// For stats kept as whole numbers, and for luck.
int WholePart(Enhancement type) {
    return Math::ToInt(CDBCharEnhance::GetValue(type));
}

} // namespace

void CDBChar::Init(int charIndex) {
    playbleCha = charIndex;
    charRow = TableManager::_DATA_CHARACTER().GetRow(charIndex);
    // An unknown character gets no base values, but talents, enhancements and equipment are still
    // added.
    if (charRow) AddBaseValues(*charRow);
    AddTalents();
    AddEnhancements();
    InitEquip();
}

void CDBChar::InitEquip() {
    float factor = 1;
    // The enhancement counts only on top of the talent: a talent of 10 and an enhancement of 5
    // give 1 + 15 * 0.01 = 1.15. Without the talent the factor stays 1, whatever the enhancement.
    if (const auto bonus = TalentValue(eTALENT_TYPE::PART_UP)) {
        factor += (*bonus + CDBCharEnhance::GetValue(Enhancement::PARTS_ABILITY)) * kPercent;
    }

    // The rows are kept for the second pass, which cannot start until every flat value is in.
    Rows<Data_ItemAbilityRow> worn;
    for (const ItemPtr& item : CDBItem::GetEquipItems()) {
        const auto* row = TableExtensions::GetRow(TableManager::_DATA_ITEMABILITY(), item->ItemRow()->m_linkAbility,
                                                  item->EnchantLevel());
        // A pet's row describes the pet.
        if (!row || item->Type() == eITEM_TYPE::PET) continue;
        worn.push_back(row);
        AddFlatValues(*row, factor);
        if (item->Type() == eITEM_TYPE::WEAPON) SetWeapon(*row);
    }

    // Percentages apply to everything flat, and never to each other.
    const CDBChar base = *this;
    for (const auto* row : worn) AddPercentages(*row, factor, base);
}

const Data_TalentAbilityRow* CDBChar::GetRow(eTALENT_TYPE type, int lv) {
    return TableExtensions::GetRow(TableManager::_DATA_TALENTABILITY(), static_cast<int>(type), lv);
}

// Nothing comes back for a level below 1 or one without a row. `InitEquip` relies on telling that
// apart from a talent worth 0.
std::optional<float> CDBChar::TalentValue(eTALENT_TYPE type) {
    const int level = GameManager::TALENT::GetLevel(type);
    const auto* row = level >= 1 ? GetRow(type, level) : nullptr;
    return row ? std::optional(row->m_Value) : std::nullopt;
}

void CDBChar::AddBaseValues(const Data_CharacterRow& row) {
    atkPower += row.m_DefaultAtk;
    maxHp += row.m_MaxHp;
    cri_c += row.m_Cri_c;
    cri_p += row.m_Cri_p;
    moveSpeed += row.m_MoveSpeed;
    def_melee += row.m_def_near;
    def_crash += row.m_def_collision;
    dodge += row.m_dodge;
    dodge_recovery += row.m_dodge_Recovery;
    lucky += row.m_Lucky;
    knock_back += row.m_knock_back;
    lv_recovery += row.m_lv_recovery;
    heal_recovery += row.m_heal_recovery;
    ImmuneTime += row.m_ImmuneTime;
}

// `UpdateValue` adds whole parts even to the float stats here, dodge and luck.
void CDBChar::AddTalents() {
    UpdateValue(maxHp, eTALENT_TYPE::HP);
    UpdateValue(atkPower, eTALENT_TYPE::ATK);
    UpdateValue(heal_recovery, eTALENT_TYPE::HEAL);
    UpdateValue(def_crash, eTALENT_TYPE::DEF);
    UpdateValue(dodge, eTALENT_TYPE::DODGE);
    UpdateValue(lv_recovery, eTALENT_TYPE::EFFICIENCY);
    UpdateValue(lucky, eTALENT_TYPE::LUCKY);
}

// Enhancements that are hidden or locked read as 0 and so add nothing. Float stats other than luck
// keep their fractions.
void CDBChar::AddEnhancements() {
    atkPower += WholePart(Enhancement::DAMAGE);
    cri_c += CDBCharEnhance::GetValue(Enhancement::CRI_PROB);
    cri_p += CDBCharEnhance::GetValue(Enhancement::CRI_DAM);
    knock_back += WholePart(Enhancement::KNOCK_BACK);
    maxHp += WholePart(Enhancement::HEALTH);
    def_melee += WholePart(Enhancement::DEF_NORMAL);
    def_crash += WholePart(Enhancement::DEF_COMBAT);
    dodge += CDBCharEnhance::GetValue(Enhancement::EVASION);
    ImmuneTime += CDBCharEnhance::GetValue(Enhancement::IMMUNE_TIME);
    heal_recovery += WholePart(Enhancement::HEAL_RECOVERY);
    lv_recovery += WholePart(Enhancement::HEAL_LEVELUP);
    dodge_recovery += CDBCharEnhance::GetValue(Enhancement::HEAL_DODGE);
    pet_dmg += WholePart(Enhancement::PET_DAMAGE);
    coin_percent += WholePart(Enhancement::ADD_COIN);
    lucky += WholePart(Enhancement::LUCKY);
}

// Rounding is done for each item, not for the sum: at a factor of 1.15, a damage of 11 gives
// 12.65, so 13, and two such items add 26 rather than 25. Critical chance and dodge keep their
// fractions.
void CDBChar::AddFlatValues(const Data_ItemAbilityRow& row, float factor) {
    const auto scaled = [factor](float value) { return Math::RoundToInt(factor * value); };
    atkPower += scaled(row.m_damage);
    cri_c += factor * row.m_cri;
    cri_p += scaled(row.m_criDamage);
    maxHp += scaled(row.m_health);
    def_crash += scaled(row.m_defCombat);
    def_melee += scaled(row.m_defNomal);
    dodge += factor * row.m_evasion;
    knock_back += scaled(row.m_knockBack);
    def_resist += scaled(row.m_resistPercent);
    coin_percent += scaled(row.m_coinPercent);
    pet_dmg += scaled(row.m_petDamage);
    pet_attspd += scaled(row.m_petAttSpeed);
}

// `base` is the block as the flat pass left it. With an attack of 200 and 10 per cent, `share`
// receives 2000 and returns 20. A second such item adds 20 more, making 240 and not 242.
void CDBChar::AddPercentages(const Data_ItemAbilityRow& row, float factor, const CDBChar& base) {
    const auto share = [factor](float hundredths) { return Math::RoundToInt(hundredths * factor * kPercent); };
    atkPower += share(row.m_damagePercent * base.atkPower);
    // The product is taken in 64 bits because it could pass the int range before the hundredth is
    // applied: 30 million health times 100 is 3 billion.
    maxHp += share(int64_t{base.maxHp} * row.m_healthPercent);
    pet_dmg += share(row.m_petDamagePercent * base.pet_dmg);
    heal_recovery += share(int64_t{base.heal_recovery} * row.m_recoveryPercent);
}

// Assigns instead of adding, so without a weapon the defaults stand: one second between attacks
// and no bursts.
void CDBChar::SetWeapon(const Data_ItemAbilityRow& row) {
    bulletCount = row.m_bulletCount;
    bulletCountDelay = row.m_bulletCountDelay;
    reload = row.m_reload;
    bullet_speed = row.m_BulletSpd;
}

} // namespace game
