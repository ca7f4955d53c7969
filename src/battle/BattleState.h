#pragma once

namespace game {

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

enum class eREVIVE_TYPE { ABILITY, CASH, ADS };

/// Where the run stands. BattleManager.h has the rest of the run.
namespace BattleManager {

eBATTLE_STATE BattleState();
/// Opens the popup that goes with the state. A run that is over accepts only `EXIT` and `READY`, so that it can be
/// neither taken up again nor settled twice.
void SetState(eBATTLE_STATE state);
/// Lost, given up, cleared or settled.
bool IsOver();
/// The run was won: it is cleared, or settled after that, until the next `READY`.
bool IsCleared();
/// Back to `READY`, for the start of the lobby.
void ClearData();

/// Brings the player back, unless the run is over. The caller has taken the price.
void Revive(eREVIVE_TYPE type);
// Each kind can be used once in a run. Using one saves the record.
bool HasFreeRevive();
bool HasRevive();
bool HasAdRevive();
void UseFreeRevive();
void UseRevive();
void UseAdRevive();

/// The second pet of `PET_DOUBLE`, once in a run.
void SummonsPet();
bool HasSummonsPet();

/// From now until the battle is left, monsters die as they appear.
void KillMonsterProcess();

} // namespace BattleManager
} // namespace game
