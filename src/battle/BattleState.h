#pragma once

#include "units/RunRecord.h"

namespace game {

enum class eREVIVE_TYPE { ABILITY, CASH, ADS };

/// Where the run stands, which units/RunRecord.h reads. BattleManager.h has the rest of the run.
namespace BattleState {

/// Opens the popup that goes with the state. A run that is over accepts only `EXIT` and `READY`, so that it can be
/// neither taken up again nor settled twice.
void SetState(eBATTLE_STATE state);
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

} // namespace BattleState
} // namespace game
