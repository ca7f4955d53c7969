/*
 * Holds the script of each kind of floor, which Begin starts through FloorRoutine. A fight shows
 * its monsters, lets coCatchUp offer missed abilities where the floor has that step, readies the
 * monsters and waits until they or the bosses are dead and the player stands. Then the steps of
 * MapZoneEnd.cpp pay out and open the way. Each routine is one task whose steps are awaited in
 * turn, so the order of lines is the order of play.
 */
#include "account/Talent.h"
#include "app/NetworkBase.h"
#include "app/audio/Sound.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/RunScreens.h"
#include "battle/hazards/GimmickBase.h"
#include "battle/npcs/MapNPC.h"
#include "battle/zones/MapZone.h"
#include "data/rows/StageRows.h"
#include "engine/animation/Timeline.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

using namespace BattleManager;
using enum eFLOOR_TYPE;

void HoldHazards(const Object& zone, bool hold) {
    for (const auto& hazard : zone.GetComponentsInChildren<GimmickBase>(Search::All)) hazard->isWait = hold;
}

/// The drone heals on the last floor of every ten, before the elite or the boss.
bool IsHealDroneFloor() {
    // True on floors 9, 19, 29 and so on.
    return RunRecord::BattleData().playZoneIndex % 10 == 9;
}

int HitsTaken() {
    // Only the difference between two readings counts, so a missing player can simply read as 0.
    return PlayerBase::Main() ? PlayerBase::Main()->damagedCount : 0;
}

void BlockMovement(bool blocked) {
    if (const Ref<PlayerBase> player = PlayerBase::Main()) player->SetMoveBlock(blocked);
}

void AllowPause(bool allowed) {
    RunScreens::Get().AllowPause(allowed);
}

void HideBossBar() {
    RunScreens::Get().HideBossBar();
}

} // namespace

// The healing respawn floor shares its routine with the plain one, which checks the type again at
// the end. Types not named here are played as ordinary fights.
Task MapZone::FloorRoutine() {
    switch (m_stageRow->m_ZoneType) {
        case BATTLE_START: return coBattleStart();
        case BATTLE_RESPAWN:
        case BATTLE_RESPAWN_HEAL: return coUpdateBattleRespawn();
        case BATTLE_ELITE: return coUpdateEliteZone();
        case BATTLE_BOSS: return coUpdateBossZone();
        case EVENT_HEAL: return coUpdateHealFloor();
        default: return coUpdateBattle();
    }
}

Task MapZone::coBattleStart() {
    co_await Wait::Seconds(1);
    co_await coCatchUp();
    if (RunRecord::IsOver()) co_return;
    if (GameManager::TALENT::GetLevel(eTALENT_TYPE::HONOR) > 0) {
        // The reroll is paid for with an ad, so it is offered only while connected.
        co_await coAwait(RunScreens::Get().OfferLevelUp(NetworkBase::isConnect() ? RunScreens::Reroll::ForAd
                                                                                 : RunScreens::Reroll::None));
        co_await coAwait(RunScreens::Get().MileageOffer());
        co_await Wait::Seconds(0.2f);
    }
    BattleRewards::ZoneClear();
    // Awaited here instead of started through OpenWay, so that the start sign appears once the
    // gate is gone.
    co_await coHidePotal();
    if (!RunRecord::IsOver()) RunScreens::Get().ShowStart();
}

Task MapZone::coUpdateBattle() {
    co_await Wait::EndOfFrame();
    // Shown now but readied only after the pause and the catch-up, so the player can look at the
    // monsters and choose abilities before they act.
    ActiveMonster(true);
    HideBossBar();
    co_await coOpeningPause();
    co_await coCatchUp();
    ReadyMonster();
    if (IsHealDroneFloor()) ParkHealDrone();
    co_await Wait::Seconds(1);

    co_await coCheckAliveMonster();
    co_await coCheckAlivePlayer();
    co_await coPayOut();
    // The drone parked before the fight heals only after the payout, in which a shop may have
    // flown it away; coHealDrone then parks it again.
    if (IsHealDroneFloor()) co_await coHealDrone();
    OpenWay();
}

Task MapZone::coUpdateBattleRespawn() {
    HideBossBar();
    co_await Wait::EndOfFrame();
    co_await coOpeningPause();
    co_await coReleaseWave(1);
    const int last = LastWave();
    RunScreens::Get().ShowWaves(true);
    RunScreens::Get().SetWave(1, last);
    RunScreens::Get().SetWaveTime(static_cast<float>(m_stageRow->m_RespawnTime));
    co_await coWaveTimer();
    // The first wave is released above, before the counter shows. With three waves this loop runs
    // for 2 and 3, and the last one gets its timer too before the final check.
    for (int wave = 2; wave <= last; ++wave) {
        RunScreens::Get().SetWave(wave, last);
        co_await coReleaseWave(wave);
        co_await coWaveTimer();
    }

    co_await coCheckAliveMonster();
    co_await coCheckAlivePlayer();
    co_await coPayOut();
    if (m_stageRow->m_ZoneType == BATTLE_RESPAWN_HEAL) {
        ParkHealDrone();
        co_await coHealDrone();
    }
    RunScreens::Get().ShowWaves(false);
    OpenWay();
}

Task MapZone::coUpdateEliteZone() {
    HideBossBar();
    RunScreens::Get().ShowBossAlert(true);
    co_await Wait::EndOfFrame();
    ActiveMonster(true);
    co_await Wait::Seconds(1);
    UpdateEliteMonsterHP();
    co_await Wait::Seconds(1);
    RunScreens::Get().ShowBossAlert(false);
    co_await coCatchUp();
    // Read after the catch-up and just before the monsters are readied, so only hits taken in this
    // fight spoil the no-miss reward.
    const int hitsBefore = HitsTaken();
    ReadyMonster();
    co_await Wait::Seconds(1);

    // Respawning goes on until coCheckAliveBoss stops it; this floor is won by the bosses' death,
    // not by an empty field.
    RespawnMonster();
    co_await coCheckAliveBoss();
    co_await coCheckAlivePlayer();
    co_await coClearReward(HitsTaken() == hitsBefore);
    co_await coPayOut();
    OpenWay();
}

Task MapZone::coUpdateBossZone() {
    HideBossBar();
    co_await coStartCutScene();
    ActiveMonster(true);
    co_await Wait::Seconds(0.5f);
    // A copy, because the filter below would otherwise throw the ordinary monsters out of the list
    // that all zones share.
    Monsters listMon = MonsterList();
    std::erase_if(listMon, [](const Ref<MonsterBase>& monster) { return !monster || !monster->IsBoss(); });
    if (!listMon.empty()) RunScreens::Get().ShowBossBar(listMon);
    co_await Wait::Seconds(1);
    // Hazards wait while the ability popups are open, or they could hit a player who cannot move.
    HoldHazards(Owner(), true);
    co_await coCatchUp();
    HoldHazards(Owner(), false);
    ReadyMonster();
    co_await Wait::Seconds(1);

    RespawnMonster();
    co_await coCheckAliveBoss();
    co_await coCheckAlivePlayer();
    BattleState::KillMonsterProcess();
    co_await coEndCutScene();
    co_await coClearChapter();
}

Task MapZone::coUpdateHealFloor() {
    // Pausing stays off for the whole visit. coCatchUp leaves it off on this floor type, and it
    // comes back below, just before the way opens.
    AllowPause(false);
    co_await coCatchUp();
    co_await Wait::Seconds(0.3f);
    GameManager::PlayFX("Eff_vending_machine");
    co_await coCheckNPC();
    MissionCheck(false);
    co_await Wait::Frame();
    AllowPause(true);
    OpenWay();
}

Task MapZone::coCheckNPC() {
    const Ref<MapNPC> drone = MapNPC::NpcDron();
    const Ref<MapNPC> vendor = MapNPC::NpcVending();
    // Without the drone the vendor is not shown either, and the floor just opens.
    if (!drone) co_return;
    // The vendor appears only while connected; its visibility then decides below whether a new
    // ability is offered.
    if (vendor) vendor->Show(NetworkBase::isConnect());
    co_await drone->coMove(true);
    co_await Wait::Seconds(0.5f);
    GameManager::PlayFX("Eff_stage_npc");
    co_await coAwait(RunScreens::Get().OfferHeal());
    drone->SetMove(false);

    if (!vendor || !vendor->IsShow()) co_return;
    co_await Wait::Seconds(0.5f);
    co_await coAwait(RunScreens::Get().OfferNewAbility());
    vendor->Show(false);
}

Task MapZone::coOpeningPause() {
    // Three seconds on the first zone after a scene load, one on later zones.
    co_await Wait::Seconds(m_firstSceneLoad ? 3 : 1);
    co_await Wait::EndOfFrame();
}

// Ends in one of two ways: time runs out and the next wave comes at once, or the field is empty
// and it comes after a short breather. With 20 s on the clock and the field found empty at 8 s,
// the next wave starts at about 9.5 s.
Task MapZone::coWaveTimer() {
    co_await Wait::EndOfFrame();
    // On real time: a pause does not hold the next wave back.
    const double timeUp = Time::Real() + m_stageRow->m_RespawnTime;
    while (true) {
        const auto left = static_cast<float>(timeUp - Time::Real());
        RunScreens::Get().SetWaveTime(std::max(left, 0.0f));
        if (left < 0) co_return;
        if (!IsAliveMonster(false)) break;
        co_await Wait::Seconds(1);
    }
    co_await Wait::Seconds(1.5f);
}

Task MapZone::coCatchUp() {
    // A run starts at level 1 with no choice, so level 6 stands for five choices.
    const int levelUpCount = RunRecord::BattleData().playerLevel - 1;
    if (Selection::SelectStage() <= 0 || levelUpCount < 1 || RunRecord::IsOver()) co_return;
    const eFLOOR_TYPE type = m_stageRow->m_ZoneType;
    BlockMovement(true);
    AllowPause(false);

    const int learned = AbilityManager::LearnedLvCount();
    Log::Info(fmt::format("levelUpCount :: {} LearnedLvCount :: {}", levelUpCount, learned));
    // Nothing is offered once the learned levels match the level-ups. Level 6 with nothing learned
    // gives five rounds.
    for (int left = learned < levelUpCount ? levelUpCount : 0; left > 0; --left) {
        // On the start floor the choices come without a reroll.
        co_await coLevelUpChoice(type != BATTLE_START);
        co_await Wait::Seconds(0.2f);
    }

    if (type != EVENT_HEAL) AllowPause(true);
    // Clearing the selected stage makes this happen once; later floors return at the top.
    Selection::SetSelectStage(0);
    BlockMovement(false);
}

Task MapZone::coCheckAliveMonster() {
    // A monster that splits as it dies leaves the floor empty for a moment, so the list must also have stopped growing.
    size_t startCount = 0;
    // The list keeps the dead, so a changed size means newcomers. If the last of three splits in
    // two, the size goes from 3 to 5 and the loop runs again even if neither is alive yet.
    do {
        startCount = MonsterList().size();
        co_await Wait::EndOfFrame();
        co_await Wait::Frame();
    } while (MonsterList().size() != startCount || IsAliveMonster(false));
    SetState(ZoneState::BATTLE_END);
}

Task MapZone::coCheckAliveBoss() {
    while (IsAliveMonster(true)) co_await Wait::Seconds(0.2f);
    co_await Wait::EndOfFrame();
    // Respawning is stopped before the sweep, or new monsters could follow the ones just killed.
    StopRespawn();
    co_await Wait::EndOfFrame();
    KillAllMonster();
    co_await Wait::Seconds(1);
    // The second sweep catches monsters that appeared during the second in between.
    KillAllMonster();
    SetState(ZoneState::BATTLE_END);
}

// Also holds the routine while the player is down in a run that is not over, and goes on once the
// player lives again.
Task MapZone::coCheckAlivePlayer() {
    co_await Wait::EndOfFrame();
    // A run that is over never gets past this, so nothing is added to a record that has been paid out.
    while (RunRecord::IsOver() || (PlayerBase::Main() && !PlayerBase::Main()->IsAlive())) co_await Wait::Frame();
}

Task MapZone::coStartCutScene() {
    if (!templateCutsceneIn) co_return;
    // Switched off only after the early return, and the scene's own early exit comes back here, so
    // each path that turns it off turns it on again.
    RunRecord::CheckTime(false);
    GameManager::PlayFX(playCutInFX);
    const Ref<MonsterBase> boss = FirstBoss();
    // Without a boss the intro plays at the zone's own position.
    const Ref<Object> intro = templateCutsceneIn.Instantiate(boss ? boss->Position() : Position());
    co_await coPlayCutScene(intro, std::nullopt);
    if (intro) intro->Destroy();
    RunRecord::CheckTime(true);
}

Task MapZone::coEndCutScene() {
    if (!templateCutsceneOut) co_return;
    const Ref<Object> outro = templateCutsceneOut.Instantiate(Position());
    co_await coPlayCutScene(outro, exitCutsceneTime);
    if (outro) outro->SetActive(false);
}

// The skip popup sets the length: it is given the seconds, or the timeline's own duration if there
// are none, and the wait ends when it closes.
Task MapZone::coPlayCutScene(Ref<Object> instance, std::optional<float> seconds) {
    const Ref<Timeline> timeline = instance ? instance->GetComponent<Timeline>() : nullptr;
    if (!timeline) co_return;
    co_await coAwait(RunScreens::Get().OfferSkip(timeline, seconds.value_or(timeline->Duration())));
    // Skipped or not, the timeline is put at its end, so what it animates finishes in the same
    // pose.
    timeline->SeekToEnd();
}

} // namespace game
