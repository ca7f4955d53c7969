/*
 * Holds the rules of talent purchases: the price, the choice of talent, and the value and wording
 * of each level. A purchase first hands out certain talents in a fixed order, and only then draws
 * among those that can still rise. It also decides when the panel's badges light up. Nothing is
 * changed here: the caller raises the level and takes the gold.
 */
#include "equipment/talents/Training.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Chapter.h"
#include "account/Talent.h"
#include "app/CChanceData.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "data/text/ShownNumber.h"

namespace game {
namespace {

using namespace GameManager;

/// Attack is not left to chance until it has a level for every so many account levels, up to this level.
constexpr int kAccountLevelsPerAttack = 8, kAssuredAttack = 8;
constexpr int kEnhanceChapter = 3;
/// With this many cores, and more than this much gold, an enhancement is worth pointing at.
constexpr int kCoreItem = 1005, kEnhanceCores = 2, kEnhanceGold = 5000;
constexpr float kPerMilleInPerCent = 10;

const Data_TalentAbilityRow* LevelRow(int talent, int lv) {
    // Two steps: the talent's row links to a group of ability rows, and the level picks one of
    // them. Null if either is missing.
    const Data_TalentRow* row = TableManager::_DATA_TALENT().GetRow(talent);
    return row ? TableExtensions::GetRow(TableManager::_DATA_TALENTABILITY(), row->m_LinkAbility, lv) : nullptr;
}

std::optional<int> DrawTalent() {
    CChanceData<int> draw;
    for (int talent = 1; talent <= TALENT::kCount; ++talent) {
        const Data_TalentRow* row = TableManager::_DATA_TALENT().GetRow(talent);
        const int level = TALENT::GetLevel(talent);
        if (!row || level >= row->m_MaxLv) continue;
        const Data_TalentAbilityRow* next = LevelRow(talent, level + 1);
        // A talent enters the draw with the chance of its next level, so its odds can change as it
        // rises. One with no next row or no chance is left out.
        if (next && next->m_Percent > 0) draw.AddData(talent, next->m_Percent);
    }
    // None when every talent is left out, which the caller must check before it charges.
    return draw.Count() > 0 ? std::optional(draw.GetRandom()) : std::nullopt;
}

} // namespace

const Data_TalentAcountRow* Training::NextCost() {
    // The price depends on the overall talent level, not on which talent will come up.
    return TableManager::_DATA_TALENTACOUNT().GetRow(TALENT::Lv());
}

std::optional<int> Training::ChooseTalent() {
    // The first two purchases go to these, in this order, as long as they are at level 0.
    for (const eTALENT_TYPE first : {eTALENT_TYPE::HONOR, eTALENT_TYPE::MOVIN_SHOT}) {
        if (TALENT::GetLevel(first) == 0) return static_cast<int>(first);
    }
    // Whole division: at account level 20 attack is assured 2 levels, and from level 64 on the
    // limit of 8 holds.
    const int assured = std::min(ACCOUNT::Lv() / kAccountLevelsPerAttack, kAssuredAttack);
    if (TALENT::GetLevel(eTALENT_TYPE::ATK) < assured) return static_cast<int>(eTALENT_TYPE::ATK);
    return DrawTalent();
}

std::optional<float> Training::TalentValue(int talent, int lv) {
    const Data_TalentAbilityRow* row = LevelRow(talent, lv);
    return row ? std::optional(row->m_Value) : std::nullopt;
}

std::string Training::Describe(int talent, float value) {
    const auto type = static_cast<eTALENT_TYPE>(talent);
    // The table holds only the part above 1, so 0.2 is shown as 1.2.
    if (type == eTALENT_TYPE::SKILL_MILEAGE) value += 1;
    // A value of 25 is shown as 2.5.
    if (type == eTALENT_TYPE::LUCKY) value /= kPerMilleInPerCent;
    return Format(STR::To("TXT_TALENT_INFO_TEXT_", talent), KroString::ShownNumber(value));
}

bool Training::CanAffordTalent() {
    const Data_TalentAcountRow* cost = NextCost();
    // The account must not be behind the talent level, the same test that makes
    // `EventClickLevelUp` refuse.
    return cost && ACCOUNT::Coin() >= cost->m_UseGoods && ACCOUNT::Lv() >= TALENT::Lv();
}

bool Training::IsEnhancementOpen() {
    return CHAPTER::IsClearNormal(kEnhanceChapter);
}

bool Training::CanAffordEnhancement() {
    // The cores may be exactly 2, but gold of exactly 5000 is not enough.
    return IsEnhancementOpen() && CDBItem::GetItemCount(kCoreItem) >= kEnhanceCores && ACCOUNT::Coin() > kEnhanceGold;
}

} // namespace game
