#pragma once

#include "account/CDBBattle.h"

namespace game {

class MonsterBase;
enum class eABILITY_TYPE;
struct Data_ChapterRow;
struct Data_Char_LevelRow;
struct Data_EventRow;
struct Data_StageRow;

enum class eBATTLE_STATE {
    /// No fight has begun since the lobby.
    READY,
    /// Units deal and take damage only now.
    BATTLE,
    /// The player is down, and the revive ability is about to act.
    REVIVE,
    /// The player is down, and is offered a revive.
    DIE,
    /// Lost with no revive left.
    DEFEAT,
    /// Given up.
    DEFEAT2,
    CLEAR,
    /// Settled, and waiting for the player to leave.
    EXIT
};

/// The run as its units read it and note in it: its saved record and what is known beyond it. The run's leader,
/// `BattleManager.h`, fills them in; they sit here so that the units need not reach up to it.
namespace RunRecord {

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

inline void CheckTime(bool isCheck) {
    Run().isCheck = isCheck;
}

/// Where the run stands. BattleState.h moves it on.
struct Standing : ProfileState {
    eBATTLE_STATE m_battleState = eBATTLE_STATE::READY;
    /// Went through `CLEAR`, since the last `READY`.
    bool m_isCleared = false;
};
eBATTLE_STATE BattleState();
/// Lost, given up, cleared or settled.
bool IsOver();
/// The run was won: it is cleared, or settled after that, until the next `READY`.
bool IsCleared();

/// Notes a learned level in the record, without saving.
void AddAbility(eABILITY_TYPE type);
/// One entry for each learned level, in order.
std::vector<eABILITY_TYPE> GetLearnAbility();

/// What the units tell the run as it happens. The run's rewards listen from the program's start.
struct RunNotes {
    /// A monster has died: its kill is counted and its drops rolled.
    Event<MonsterBase&> monsterKilled;
    /// Experience that the run gains, outside the drops.
    Event<float> expGained;

    static RunNotes& Get();
};

} // namespace RunRecord
} // namespace game
