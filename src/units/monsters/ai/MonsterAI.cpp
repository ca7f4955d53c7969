/*
 * Turns a monster's rows of the AI table into a list of pattern numbers. Set fetches and sorts the
 * rows once; GetPattern then draws one number per row, with PhaseCheck choosing the phase pattern
 * over the random pair.
 */
#include "units/monsters/ai/MonsterAI.h"

#include "data/TableManager.h"
#include "data/rows/BattleRows.h"
#include "units/monsters/MonsterBase.h"

namespace game {
namespace {

/// Six times in ten.
bool DrawsFirstPattern() {
    return Random::Range(0.0f, 10.0f) > 4;
}

} // namespace

void MonsterAI::Set(Ref<MonsterBase> monBase, std::string_view key) {
    m_monBase = monBase;
    m_listAI.clear();
    if (!monBase || key.empty()) return;
    m_listAI = TableManager::_DATA_MONSTER_AI().Group(std::string(key));
    std::ranges::sort(m_listAI, {}, &Data_Monster_AIRow::m_UniqueIndex);
}

const std::vector<int>& MonsterAI::GetPattern() {
    m_listPattern.clear();
    for (const Data_Monster_AIRow* row : m_listAI) {
        if (PhaseCheck(*row))
            m_listPattern.push_back(row->m_phase_pattern);
        else
            m_listPattern.push_back(DrawsFirstPattern() ? row->m_pattern : row->m_pattern2);
    }
    // The list is a member, so the next call rewrites what a caller holds by reference.
    return m_listPattern;
}

bool MonsterAI::PhaseCheck(const Data_Monster_AIRow& row) const {
    return static_cast<PHASE_TYPE>(row.m_phase_type) == PHASE_TYPE::HP_LESS && m_monBase->Hp() < row.m_phase_value;
}

} // namespace game
