/*
 * Keeps the run's learned abilities in one profile state: a list of levels by type, and an
 * AbilityStat with what those levels give. Lvup changes both in one go and ClearData replaces them
 * together, so they stay in step. The level queries read the list and take the ceiling from the
 * ability table, while GetRow finds the numbers of a group and level in a second table.
 */
#include "units/player/abilities/AbilityManager.h"

#include "data/TableManager.h"
#include "data/text/STR.h"
#include "units/RunRecord.h"
#include "units/player/PlayerBase.h"

namespace game::AbilityManager {
namespace {

using namespace TableManager;

struct Learned : ProfileState {
    struct Entry {
        eABILITY_TYPE type;
        int level;
    };

    /// In the order they were first learned.
    std::vector<Entry> m_learn;
    // Built up by Lvup and not worked out on demand, since the shares depend on the player's table
    // values at the moment of each level.
    AbilityStat stat;
};

struct LvupEvent : Event<eABILITY_TYPE> {};

// Points into the vector, so the result holds only until the next push_back or ClearData.
Learned::Entry* Find(eABILITY_TYPE type) {
    auto& entries = State<Learned>().m_learn;
    const auto found = std::ranges::find(entries, type, &Learned::Entry::type);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const AbilityStat& Stat() {
    return State<Learned>().stat;
}

void ClearData() {
    State<Learned>() = {};
}

int Lvup(eABILITY_TYPE type, bool isLoaded) {
    // Enters at level 0, so that the increment makes it 1. Find runs again afterwards because the
    // push may have moved the entries.
    if (!Find(type)) State<Learned>().m_learn.push_back({type, 0});
    const int level = ++Find(type)->level;
    const Data_SkillAbilityRow row = GetRow(type, level);
    const Ref<PlayerBase> player = PlayerBase::Main();
    State<Learned>().stat.UpStatus(type, row, player ? player->TableAttack() : 0, player ? player->TableMaxHp() : 0);
    if (player) player->LearnAbility(type, row, level);
    if (!isLoaded) {
        RunRecord::AddAbility(type);
        // Fired last, so that listeners already see the new level and sums.
        _EventLvupAbility().Fire(type);
    }
    return level;
}

Event<eABILITY_TYPE>& _EventLvupAbility() {
    return State<LvupEvent>();
}

int GetLv(eABILITY_TYPE type) {
    const Learned::Entry* entry = Find(type);
    return entry ? entry->level : 0;
}

int GetMaxLevel(eABILITY_TYPE type) {
    const Data_AbilityRow* row = _DATA_ABILITY().GetRow(type);
    return row ? row->m_MaxLv : 0;
}

bool IsMaxLv(eABILITY_TYPE type) {
    // A missing row has a ceiling of 0, which every level would reach, so the row is checked
    // first.
    return _DATA_ABILITY().GetRow(type) && GetLv(type) >= GetMaxLevel(type);
}

int GetNextLevel(eABILITY_TYPE type) {
    return std::min(GetLv(type) + 1, GetMaxLevel(type));
}

// Falls below 0 when Lvup went past the ceiling: level 6 of 5 gives -1.
int RemainLv(eABILITY_TYPE type) {
    return _DATA_ABILITY().GetRow(type) ? GetMaxLevel(type) - GetLv(type) : 0;
}

int LearnedLvCount() {
    int sum = 0;
    for (const auto& entry : State<Learned>().m_learn) sum += entry.level;
    return sum;
}

std::vector<eABILITY_TYPE> GetLearnList() {
    std::vector<eABILITY_TYPE> types;
    for (const auto& entry : State<Learned>().m_learn) types.push_back(entry.type);
    return types;
}

Rows<Data_AbilityRow> GetUnlearned(int unlock) {
    const bool isHealFloor = unlock == HEAL_ZONE_UNLOCK_ID || unlock == HEAL_ZONE_UNLOCK_HEAL;
    Rows<Data_AbilityRow> offers;
    for (const Data_AbilityRow& row : _DATA_ABILITY()) {
        // The heal floor's ids must match exactly, as "up to 1000" would let in the chapters'
        // abilities too. Chapter 3 opens 1, 2 and 3.
        const bool isOpen = isHealFloor ? row.m_UnlockLv == unlock : row.m_UnlockLv <= unlock;
        if (isOpen && !IsMaxLv(static_cast<eABILITY_TYPE>(row.m_UniqueIndex))) offers.push_back(&row);
    }
    return offers;
}

Data_SkillAbilityRow GetRow(int group, int lv) {
    for (const Data_SkillAbilityRow& row : _DATA_SKILLABILITY()) {
        if (row.m_Group == group && row.m_Lv == lv) return row;
    }
    return {};
}

Data_SkillAbilityRow GetRow(eABILITY_TYPE type, int lv) {
    const Data_AbilityRow* ability = _DATA_ABILITY().GetRow(type);
    return ability ? GetRow(ability->m_LinkAbility, lv) : Data_SkillAbilityRow();
}

void Heal(eABILITY_TYPE type, int lv) {
    if (const Ref<PlayerBase> player = PlayerBase::Main())
        player->Heal(Math::FloorToInt(GetRow(type, lv).m_Rvalue * static_cast<float>(player->TableMaxHp()) * 0.01f));
}

bool IsHeadShot() {
    // An ability not learned has a rate of 0, below the lowest roll of 1, so it never succeeds.
    return Stat().GetRValue(eABILITY_TYPE::HEAD_SHOT) >= static_cast<float>(Random::Range(1, 100));
}

std::string GetAbilityName(int number) {
    return STR::To("TXT_UI_SKILLNAME_", number);
}

std::string GetAbilityComment(int number) {
    return STR::To("TXT_UI_SKILLCOMMENT_", number);
}

} // namespace game::AbilityManager
