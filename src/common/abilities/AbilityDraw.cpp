/*
 * Draws abilities by weight without repeating one, and supplies the candidates for a level-up from
 * those not yet learned at the chapter's unlock level.
 */
#include "common/abilities/AbilityDraw.h"

#include "account/Chapter.h"
#include "app/CChanceData.h"
#include "data/TableManager.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {

AbilityRows DrawAbilities(const AbilityRows& candidates, size_t count, int leastWeight) {
    AbilityRows drawn;
    while (drawn.size() < count) {
        // Built anew for each draw from what is left. With weights 50, 30 and 20, once the first
        // is drawn the others stand at 30 to 20.
        CChanceData<const Data_AbilityRow*> picker;
        for (const Data_AbilityRow* row : candidates) {
            const int weight = std::max(row->m_Percent, leastWeight);
            if (weight > 0 && std::ranges::count(drawn, row) == 0) picker.AddData(row, weight);
        }
        // Ends the loop when fewer can be drawn than were asked for.
        if (picker.Count() == 0) break;
        drawn.push_back(picker.GetRandom());
    }
    return drawn;
}

AbilityRows LevelUpCandidates() {
    return AbilityManager::GetUnlearned(GameManager::CHAPTER::UNLOCK_LV());
}

eABILITY_TYPE TypeOf(const Data_AbilityRow& row) {
    return static_cast<eABILITY_TYPE>(row.m_UniqueIndex);
}

} // namespace game
