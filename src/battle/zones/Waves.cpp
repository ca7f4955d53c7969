/*
 * Draws a stage's set of monsters by weight, and holds the shared tests for chance and presence.
 */
#include "battle/zones/Waves.h"

#include "app/CChanceData.h"
#include "data/TableExtensions.h"
#include "units/monsters/MonsterBase.h"

namespace game {

const Data_Wave_GroupRow* DrawWave(const Data_StageRow& stage) {
    // A link of "0" means the stage has no waves, so the table is not searched.
    if (stage.m_LinkWaveGroup == "0") return nullptr;
    CChanceData<const Data_Wave_GroupRow*> picker;
    for (const auto* row : TableExtensions::GetRows(TableManager::_DATA_WAVE_GROUP(), stage.m_LinkWaveGroup))
        picker.AddData(row, row->m_Chance);
    return picker.GetRandom();
}

const Rows<Data_Wave_MonRow>& MonstersOf(const Data_Wave_GroupRow& wave) {
    return TableExtensions::GetRows(TableManager::_DATA_WAVE_MON(), wave.m_LinkWaveMon);
}

bool PassesChance(const Data_Wave_MonRow& row) {
    // Chances are in thousandths: 250 lets rolls up to 250 pass, about a quarter.
    return Random::Range(0, 1000) <= row.m_Chance;
}

bool IsPresent(const Ref<MonsterBase>& monster) {
    // A dead monster counts until IsExit is true.
    return monster && (monster->IsAlive() || !monster->IsExit());
}

} // namespace game
