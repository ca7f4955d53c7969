/*
 * Looks at the run's state in each frame and does what has to happen over time: it counts the
 * clock, turns a death into `REVIVE` or `DIE`, waits out the free revive and has an ended run
 * paid. `OnFrame` handles pause and time, and `OnAfterFrame` acts on the state, which is shared
 * through `RunRecord`.
 */
#include "battle/BattleReferee.h"

#include "account/Account.h"
#include "account/GameManager.h"
#include "account/missions/MissionManager.h"
#include "app/SaveGuard.h"
#include "app/audio/Sound.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "engine/content/Register.h"
#include "engine/input/Input.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

using namespace BattleManager;
using enum eBATTLE_STATE;

constexpr float kFreeReviveDelay = 2;
constexpr float kKillInterval = 0.35f;

} // namespace

REGISTER(BattleReferee);

void BattleReferee::OnFrame() {
    // Comes before the early return, so that the pause follows the focus in every state of the
    // run.
    HoldWhileAway();
    if (RunRecord::BattleState() != BATTLE || !RunRecord::Run().isCheck) return;
    RunRecord::BattleData().fClearTime += Time::Delta();
    if (RunRecord::Run().m_isMisisonCount) MissionManager::battleData().AddTime(Time::Delta());
}

// Gives back a pause it still holds; the exchange makes sure that it is lifted only once.
void BattleReferee::OnDestroyed() {
    Singleton<BattleReferee>::OnDestroyed();
    if (std::exchange(m_away, false)) GameManager::Pause(GameManager::ePauseType::Background, false);
}

// Calls `Pause` only on a change. Leaving the battle scene also ends `away`, so the pause does not
// follow into the lobby.
void BattleReferee::HoldWhileAway() {
    const bool away = !Input::HasFocus() && Scenes::IsLoaded(GameManager::SCENE_BATTLE);
    if (away == m_away) return;
    m_away = away;
    GameManager::Pause(GameManager::ePauseType::Background, away);
}

void BattleReferee::OnAfterFrame() {
    if (!PlayerBase::Main()) return;
    // Read once, so a `REVIVE` set by `WatchPlayer` starts its wait in the next frame.
    const eBATTLE_STATE state = RunRecord::BattleState();
    if (state == BATTLE) WatchPlayer();
    if (state == REVIVE) AwaitFreeRevive();
    // A run that ends while the save cannot be written waits for it, so that nothing is paid that a closed window
    // would lose; the stored run then offers to go on, as after a kill.
    if ((state == DEFEAT || state == DEFEAT2 || state == CLEAR) && SaveGuard::Ready()) BattleRewards::Settle();
}

void BattleReferee::WatchPlayer() {
    // Reset throughout the fight, so each wait for a revive starts from zero.
    m_reviveDelayTime = 0;
    const PlayerBase& player = *PlayerBase::Main();
    if (!player.isReady) return;
    if (!player.IsAlive())
        return BattleState::SetState(
            AbilityManager::IsLearned(eABILITY_TYPE::REVIVE) && BattleState::HasFreeRevive() ? REVIVE : DIE);
    if (AbilityManager::IsLearned(eABILITY_TYPE::PET_DOUBLE) && !BattleState::HasSummonsPet())
        BattleState::SummonsPet();
}

void BattleReferee::AwaitFreeRevive() {
    m_reviveDelayTime += Time::Delta();
    if (m_reviveDelayTime <= kFreeReviveDelay) return;
    GameManager::PlayFX("Eff_skill_revive");
    BattleState::UseFreeRevive();
    BattleState::Revive(eREVIVE_TYPE::ABILITY);
    m_reviveDelayTime = 0;
}

void BattleReferee::KillLateMonsters() {
    StartTask(coKillMonster());
}

Task BattleReferee::coKillMonster() {
    while (Scenes::IsLoaded(GameManager::SCENE_BATTLE)) {
        co_await Wait::Seconds(kKillInterval);
        // Walks over a copy, because a kill may change the monster list during the loop.
        for (const Ref<MonsterBase>& monster : std::vector(MonsterBase::MonsterList())) {
            if (monster && monster->IsAlive()) monster->JustKilled();
        }
    }
}

} // namespace game
