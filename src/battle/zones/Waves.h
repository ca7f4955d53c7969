#pragma once

#include "app/Prelude.h"

// What the chapters' zones and survival's share about placing monsters.

namespace game {

class MonsterBase;
struct Data_StageRow;
struct Data_Wave_GroupRow;
struct Data_Wave_MonRow;

inline constexpr const char* kSpawnEffect = "Prefabs/Effect/common/ef_spawn_monster";

/// One of the stage's sets of monsters, by weight. Null if it has none to draw.
const Data_Wave_GroupRow* DrawWave(const Data_StageRow& stage);
const std::vector<const Data_Wave_MonRow*>& MonstersOf(const Data_Wave_GroupRow& wave);
/// Draws whether that monster of a set comes.
bool PassesChance(const Data_Wave_MonRow& row);
/// Alive, or dead but still holding up its floor.
bool IsPresent(const Ref<MonsterBase>& monster);

} // namespace game
