#include "app/audio/Sound.h"
#include "app/popups/PopupManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/effects/EffectManager.h"
#include "battle/zones/DroneProducts.h"
#include "battle/zones/MapZone.h"
#include "data/rows/StageRows.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"

namespace game {
namespace {

using namespace BattleManager;

/// In flights a second.
constexpr float kArrivingPace = 0.6f, kLeavingPace = 2;
constexpr float kGateSeconds = 0.5f;

void PullDrops() {
    // TODO(IngameDropManager): isCheckDropItem = true.
}

} // namespace

Task MapZone::coPayOut() {
    MissionCheck(false);
    co_await Wait::PhysicsStep();
    PullDrops();
    co_await coUpdateExp();
    co_await coUpdateDroneShop();
}

Task MapZone::coUpdateExp() {
    // TODO(IngameDropManager): the larger of this and the sum of fValue of the active crystals of StageIndex().
    const auto gained = static_cast<float>(GetExp(m_stageRow));
    if (gained == 0) co_return;
    const int prevLv = BattleData().playerLevel;
    float shown = BattleData().currentExp / static_cast<float>(std::max(NeedExp(), 1));
    AddExp(gained);
    const int nextLv = BattleData().playerLevel;
    // TODO(PanelBattleHud): ShowBossHp(false), ShowExpBar(true).

    for (int level = prevLv + 1; level <= nextLv; ++level) {
        co_await coFillExpBar(shown, 1, 1, (1 - shown) / levelUpExpSpeed);
        shown = 0;
        // TODO(PanelBattleHud): SetLv(level), SetExpValue(0).
        const Ref<PlayerBase> player = PlayerBase::Main();
        if (player) EffectManager::Play(player->templateLevelUpEffect, &player->Owner(), true);
        co_await Wait::Seconds(0.6f);
        if (player) player->OnLevelUp();
        co_await Wait::Seconds(0.5f);
        if (IsOver()) co_return;
        co_await coLevelUpChoice(true);
    }

    const auto need = static_cast<float>(NeedExp());
    co_await coFillExpBar(shown * need, BattleData().currentExp, need, need > 0 ? gained / need : 0);
    co_await Wait::Seconds(0.2f);
}

Task MapZone::coFillExpBar(float from, float to, float max, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        // TODO(PanelBattleHud): SetExpValue(0, max, Math::Lerp(from, to, elapsed / seconds)).
        co_await Wait::Frame();
    }
    // TODO(PanelBattleHud): SetExpValue(0, max, to).
}

Task MapZone::coLevelUpChoice(bool offerReroll) {
    // TODO(UIPopupLvup): open it, UpdateCashReset() if offerReroll, co_await coAwait(it), then coAwait the
    // UIPopupSkillMileage that PopupManager::Get finds.
    co_return;
}

Task MapZone::coAwait(Ref<UIPopupBase> popup) {
    co_await Wait::EndOfFrame();
    while (popup && popup->IsShow()) co_await Wait::Frame();
}

Task MapZone::coUpdateDroneShop() {
    std::vector<int> products;
    if (const int rate = m_stageRow->m_DroneShopRate; rate > 0 && !IsOver()) {
        const int roll = Random::Range(0, 1000);
        Log::Info(fmt::format("coUpdateDroneShop -> {} : {}", roll, rate));
        if (roll <= rate) products = DrawDroneProducts(m_stageRow->m_DroneShopGroup);
    }
    if (!products.empty()) {
        co_await coDroneArrives(false);
        // TODO(UIPopupDroneShop): unless IsOver(), open it with the products and co_await coAwait(it).
        co_await coDroneLeaves();
    }
    co_await Wait::Seconds(0.2f);
}

Task MapZone::coClearReward(bool nomiss) {
    co_await Wait::Frame();
    co_await coDroneArrives(nomiss);
    KillAllMonster();
    if (IsReward() && !IsOver()) {
        [[maybe_unused]] const auto* rowNoMiss = nomiss ? GetgStageRewardRow(NomissReward()) : nullptr;
        [[maybe_unused]] const auto rowRewardList = GetgStageRewardRowList();
        // TODO(UIPopupBattleSupplies): open it with nomiss and these two, and co_await coAwait(it).
    }
    co_await coDroneLeaves();
}

Task MapZone::coDroneArrives(bool withGold) {
    // TODO(DronObject): ActiveDron(m_dronRewardStartPos, turned 180 degrees), AnimatorMove().
    co_await coFlyDrone(m_dronRewardStartPos, m_dronRewardEndPos, kArrivingPace);
    // TODO(DronObject): AnimatorIdle(), ShowBox(false), and on the ground below it the white reward effect; withGold,
    // the white one 5 to the left and the gold one 5 to the right.
    co_await Wait::Seconds(1.2f);
}

Task MapZone::coDroneLeaves() {
    // TODO(DronObject): no rotation, AnimatorMove(); Hide() after the flight.
    co_await coFlyDrone(m_dronRewardEndPos, m_dronRewardStartPos, kLeavingPace);
}

Task MapZone::coFlyDrone(Vec3 from, Vec3 to, float pace) {
    for (float flown = 0; flown <= 1;) {
        flown += Time::Delta() * pace;
        // TODO(DronObject): its local position = Vec3::Lerp(from, to, flown).
        co_await Wait::Frame();
    }
}

void MapZone::ParkHealDrone() {
    // TODO(DronObject): with a dronPoint, ActiveDron(dronPoint) and ReadyBattleHeal().
}

Task MapZone::coHealDrone() {
    // TODO(DronObject): SetMove(true), wait while it moves, ExitBattleHeal(), SetMove(false), wait while it moves.
    co_return;
}

Task MapZone::coClearChapter() {
    MissionCheck(false);
    const auto found = std::ranges::find_if(MonsterList(), [](auto monster) { return monster && monster->IsBoss(); });
    const Ref<MonsterBase> boss = found == MonsterList().end() ? nullptr : *found;
    const int coin = DrawClearCoins();
    // TODO(IngameDropManager): with a boss, DropGold(its position, 50 pieces, its stageTableIdx, coin, as a boss's).
    while (boss && boss->IsColorDeath()) co_await Wait::Frame();
    co_await Wait::PhysicsStep();
    PullDrops();
    // TODO(IngameDropManager): wait frame by frame until IsGetCompleteAll().
    if (IsOver()) co_return;
    ZoneClear(coin);
    ClearBattle();
}

void MapZone::OpenWay() {
    if (IsOver()) return;
    ZoneClear();
    StartTask(coHidePotal());
}

Task MapZone::coHidePotal() {
    GameManager::PlayFX("Eff_stage_next_door");
    if (goPortal && templateGateOpenEffect) {
        co_await Wait::Seconds(0.2f);
        EffectManager::Play(templateGateOpenEffect, goPortal->Position());
        for (float gone = 0; gone < 1; gone += Time::Delta() / kGateSeconds) {
            SetPortalDissolveValue(gone);
            co_await Wait::Frame();
        }
    }
    SetPortalDissolveOnOff(false);
    SetNextCollider(true);
}

} // namespace game
