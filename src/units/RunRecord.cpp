/*
 * Answers questions about the run from its profile state and its battle record, and holds the one
 * RunNotes that units report to.
 */
#include "units/RunRecord.h"

#include "data/TableEnums.h"
#include "data/rows/StageRows.h"

namespace game::RunRecord {

eBATTLE_STATE BattleState() {
    return State<Standing>().m_battleState;
}

bool IsOver() {
    using enum eBATTLE_STATE;
    const eBATTLE_STATE state = BattleState();
    return state == DEFEAT || state == DEFEAT2 || state == CLEAR || state == EXIT;
}

bool IsCleared() {
    return State<Standing>().m_isCleared;
}

bool IsSurvival() {
    // Before the first run the chapter is null, which counts as not survival.
    return Run().dataChapter && Run().dataChapter->m_UniqueIndex == kSurvivalChapter;
}

void AddAbility(eABILITY_TYPE type) {
    // Duplicates are kept: an ability learned three times leaves three entries, and
    // GetLearnAbility returns all three.
    BattleData().learn_Ability.push_back({static_cast<int>(type)});
}

std::vector<eABILITY_TYPE> GetLearnAbility() {
    std::vector<eABILITY_TYPE> learned;
    for (const auto& entry : BattleData().learn_Ability)
        learned.push_back(static_cast<eABILITY_TYPE>(entry.abilityType));
    return learned;
}

RunNotes& RunNotes::Get() {
    static RunNotes notes;
    return notes;
}

} // namespace game::RunRecord
