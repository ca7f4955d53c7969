/*
 * Moves the run between its battle states and spends what may be used once in a run. ClearData and
 * Revive change the state through SetState, which filters the request, stores it in the shared
 * Standing and then tells the screens. The allowances are flags in the battle record, which the
 * Use calls and SummonsPet set through Spend.
 */
#include "battle/BattleState.h"

#include "account/CDBItem.h"
#include "battle/BattleManager.h"
#include "battle/BattleReferee.h"
#include "battle/RunScreens.h"
#include "stage/effects/EffectManager.h"
#include "units/pets/PetBase.h"
#include "units/player/PlayerBase.h"

namespace game::BattleState {
namespace {

using enum eBATTLE_STATE;

// Takes a pointer to the flag's member, so that one place both sets a flag and saves the record.
void Spend(bool CDBBattle::* flag) {
    RunRecord::BattleData().*flag = true;
    RunRecord::BattleData().Save();
}

} // namespace

void SetState(eBATTLE_STATE state) {
    // Asking for the present state again does nothing, so its popup does not open twice.
    if (state == RunRecord::BattleState() || (RunRecord::IsOver() && state != EXIT && state != READY)) return;
    // With both useRevive and adRevive spent, a fall is stored and shown as DEFEAT. The free
    // revive has no say here.
    if (state == DIE && !HasRevive() && !HasAdRevive()) state = DEFEAT;
    State<RunRecord::Standing>().m_battleState = state;
    // Other states leave the flag alone, so a run that goes from CLEAR to EXIT still counts as
    // cleared.
    if (state == CLEAR || state == READY) State<RunRecord::Standing>().m_isCleared = state == CLEAR;
    if (state != READY) BattleReferee::Instance();

    RunScreens::Get().ShowOutcome(state);
}

void ClearData() {
    SetState(READY);
}

// ABILITY sets no flag here. The state returns to BATTLE even when there is no player to bring
// back.
void Revive(eREVIVE_TYPE type) {
    if (RunRecord::IsOver()) return;
    if (type == eREVIVE_TYPE::ADS) UseAdRevive();
    if (type == eREVIVE_TYPE::CASH) UseRevive();
    if (const Ref<PlayerBase> player = PlayerBase::Main()) {
        ++RunRecord::BattleData().fContinue;
        player->OnRevive();
    }
    SetState(BATTLE);
}

bool HasFreeRevive() {
    return !RunRecord::BattleData().freeRevive;
}

bool HasRevive() {
    return !RunRecord::BattleData().useRevive;
}

bool HasAdRevive() {
    return !RunRecord::BattleData().adRevive;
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

// The flag is saved before the checks, so the one use is spent even if no pet appears. The new pet
// needs an equipped pet item and a first pet that is already created.
void SummonsPet() {
    Spend(&CDBBattle::summonsPet);
    const Ref<PlayerBase> player = PlayerBase::Main();
    const Ref<PetBase> first = FindComponent<PetBase>();
    if (!player || !CDBItem::GetEquipItem(eITEM_TYPE::PET) || !first || !first->IsCreate()) return;
    Template<>("Prefabs/Pet/PetBase").Instantiate(player->Position(), player->Rotation());
    EffectManager::Play("Prefabs/Effect/common/ef_spawn_monster", player->Position());
}

bool HasSummonsPet() {
    return RunRecord::BattleData().summonsPet;
}

void KillMonsterProcess() {
    BattleReferee::Instance().KillLateMonsters();
}

} // namespace game::BattleState
