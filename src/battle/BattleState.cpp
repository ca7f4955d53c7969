#include "battle/BattleState.h"

#include "battle/BattleManager.h"
#include "battle/BattleReferee.h"

namespace game::BattleManager {
namespace {

using enum eBATTLE_STATE;

struct Standing : ProfileState {
    eBATTLE_STATE m_battleState = READY;
};

void Spend(bool CDBBattle::* flag) {
    BattleData().*flag = true;
    BattleData().Save();
}

} // namespace

eBATTLE_STATE BattleState() {
    return State<Standing>().m_battleState;
}

bool IsOver() {
    const eBATTLE_STATE state = BattleState();
    return state == DEFEAT || state == DEFEAT2 || state == CLEAR || state == EXIT;
}

void SetState(eBATTLE_STATE state) {
    if (state == BattleState() || (IsOver() && state != EXIT && state != READY)) return;
    if (state == DIE && !HasRevive() && !HasAdRevive()) state = DEFEAT;
    State<Standing>().m_battleState = state;
    if (state != READY) BattleReferee::Instance();

    // TODO(UIPopupBattleResurrection): open it when state == DIE.
    // TODO(UIPopupBattleResult): open it with Params.state when state == DEFEAT or DEFEAT2.
    // TODO(UIPopupBattleClear): open it when state == CLEAR.
}

void ClearData() {
    SetState(READY);
}

void Revive(eREVIVE_TYPE type) {
    if (IsOver()) return;
    if (type == eREVIVE_TYPE::ADS) UseAdRevive();
    if (type == eREVIVE_TYPE::CASH) UseRevive();
    // TODO(PlayerBase): with a player, ++BattleData().fContinue and its OnRevive().
    SetState(BATTLE);
}

bool HasFreeRevive() {
    return !BattleData().freeRevive;
}

bool HasRevive() {
    return !BattleData().useRevive;
}

bool HasAdRevive() {
    return !BattleData().adRevive;
}

void UseFreeRevive() {
    Spend(&CDBBattle::freeRevive);
}

void UseRevive() {
    Spend(&CDBBattle::useRevive);
}

void UseAdRevive() {
    Spend(&CDBBattle::adRevive);
}

void SummonsPet() {
    Spend(&CDBBattle::summonsPet);
    // TODO(PetBase): with a pet equipped and the scene's first pet isCreate, make "Prefabs/Pet/PetBase" at the player
    // and play "Prefabs/Effect/common/ef_spawn_monster" there.
}

bool HasSummonsPet() {
    return BattleData().summonsPet;
}

void KillMonsterProcess() {
    BattleReferee::Instance().KillLateMonsters();
}

} // namespace game::BattleManager
