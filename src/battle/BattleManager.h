#pragma once

#include "account/Selection.h"
#include "app/navigation/PANEL.h"
#include "battle/BattleState.h"
#include "units/RunRecord.h"

namespace game {

struct Data_StageRow;

/// Leads a run from the lobby's start button, through its zones, back to the lobby. BattleState.h has its states and
/// revives, BattleRewards.h what it earns, units/RunRecord.h its record and state; docs/battle.md tells the whole road.
namespace BattleManager {

/// Starts a new run at the zone `nStage`. `isCount` counts it as a try, `isContinue` takes up the missions and lucky
/// bags where they stood, and `addExp` grants the experience of the zones left out. The caller has checked the energy.
void StartBattle(int chapterTableIndex, bool isCount, int nStage, bool isContinue, bool isUseEnergy, bool addExp);
/// Builds the run from the record and loads its map. Returns false, having logged why, if the tables do not allow it.
bool RunBattle(bool isContinue, bool isUseEnergy);
/// The answer to the lobby's question about an interrupted run.
void ContinueBattle(bool tf);
/// A zone's fight begins.
void StartBattle();
/// Moves on to the next stage and saves. False if there is none.
bool NextBattle();
/// Leaves for the lobby, which opens on `panel`, or on its main panel after a dungeon or survival.
void ExitBattle(PANEL panel);

/// Fills `list` with the run's stages. The order is drawn anew unless the run is continued and has one.
void SetStageList(std::vector<const Data_StageRow*>& list, bool isContinue);
/// Where the rows of one random group, from `start` on, end.
int GetSameGroup(std::span<const Data_StageRow* const> rows, int group, int start);
void InitEventObjectNum(bool isContinue);

/// Has the missions judged at a zone's start or end.
void MissionCheck(bool isStart);

// How often a chapter was tried, as `Selection` keeps it. `level` is 1 for normal and 2 for hard.
void AddStageCount(int chapter, int level);
int GetStageCount(int chapter, int level);

} // namespace BattleManager
} // namespace game
