#pragma once

#include "account/CDBBattle.h"
#include "app/navigation/PANEL.h"
#include "battle/BattleState.h"
#include "battle/Selection.h"

namespace game {

enum class eABILITY_TYPE;
struct Data_ChapterRow;
struct Data_Char_LevelRow;
struct Data_EventRow;
struct Data_StageRow;

/// Leads a run from the lobby's start button, through its zones, back to the lobby. BattleState.h has its states and
/// revives, BattleRewards.h what it earns; docs/battle.md tells the whole road.
namespace BattleManager {

inline constexpr int kSurvivalChapter = 1000;

/// What is known of the run beyond its saved record. Rows are null before the first run.
struct RunData : ProfileState {
    const Data_ChapterRow* dataChapter = nullptr;
    const Data_StageRow* dataStage = nullptr;
    /// In the order they are played.
    std::vector<const Data_StageRow*> dataStageList;
    std::vector<const Data_Char_LevelRow*> dataCharLevelList;
    /// The events whose items may drop.
    std::vector<const Data_EventRow*> listEventRow;
    /// Lucky bags still to place.
    int eventObjectNum = 0;
    /// The run's clock goes only while this holds. Cut scenes and some popups clear it.
    bool isCheck = false;
    /// The missions' clock also needs this. The level-up popups clear it.
    bool m_isMisisonCount = true;
    /// The run is being continued: the map's loader must learn its abilities again.
    bool needAbilityLoad = false;
    int prevChapter = 0;
};

inline RunData& Run() {
    return State<RunData>();
}
/// The saved record: zone, level, experience, coins, revives and rewards.
inline CDBBattle& BattleData() {
    return CDBBattle::Current();
}
bool IsSurvival();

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
inline void CheckTime(bool isCheck) {
    Run().isCheck = isCheck;
}

/// Notes a learned level in the record, without saving.
void AddAbility(eABILITY_TYPE type);
/// One entry for each learned level, in order.
std::vector<eABILITY_TYPE> GetLearnAbility();

// How often a chapter was tried. `level` is 1 for normal and 2 for hard.
void AddStageCount(int chapter, int level);
int GetStageCount(int chapter, int level);

} // namespace BattleManager
} // namespace game
