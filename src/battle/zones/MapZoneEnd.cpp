/*
 * Covers what follows a won fight: missions, drops, experience, the drone's visits and the opening
 * of the gate. An ordinary floor goes through coPayOut and then OpenWay; an elite floor has
 * coClearReward first, and a boss floor ends in coClearChapter instead of both. All drone scenes
 * share the one m_dron, which ActiveDron makes and moves between parents. Popups are waited for
 * through coAwait, and the run is checked again after long waits because it can end during them.
 */
#include "app/audio/Sound.h"
#include "app/popups/UIPopupBase.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/RunScreens.h"
#include "battle/drops/IngameDropManager.h"
#include "battle/npcs/DronObject.h"
#include "battle/zones/DroneProducts.h"
#include "battle/zones/MapZone.h"
#include "data/rows/StageRows.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"

namespace game {
namespace {

using namespace BattleManager;

/// In flights a second.
constexpr float kArrivingPace = 0.6f, kLeavingPace = 2;
/// From the middle, when the drone drops two boxes.
constexpr Vec3 kBoxApart = {5, 0, 0};
constexpr float kBossGoldPieces = 50;
constexpr float kGateSeconds = 0.5f;

void PullDrops() {
    if (const auto drops = IngameDropManager::Instance()) drops->CheckDropItem(true);
}

} // namespace

Task MapZone::coPayOut() {
    MissionCheck(false);
    // Lets a physics step pass before the drops are pulled in, so that those just spawned take
    // part.
    co_await Wait::PhysicsStep();
    PullDrops();
    co_await coUpdateExp();
    co_await coUpdateDroneShop();
}

Task MapZone::coUpdateExp() {
    float dropped = 0;
    for (const auto& crystal : IngameDropManager::GetItem<DropCrystal>(StageIndex())) dropped += crystal->fValue;
    // The larger of the two counts, not their sum: a floor worth 120 with crystals worth 90 gives
    // 120.
    const float gained = std::max(static_cast<float>(GetExp(m_stageRow)), dropped);
    if (gained != 0) co_await coGainExp(gained, levelUpExpSpeed);
}

Task MapZone::coGainExp(float gained, float barsPerSecond) {
    const int prevLv = RunRecord::BattleData().playerLevel;
    // Level and bar are read before AddExp, which changes both; they are where the animation
    // starts. The floor of 1 keeps a need of zero from dividing by zero.
    float shown = RunRecord::BattleData().currentExp / static_cast<float>(std::max(BattleRewards::NeedExp(), 1));
    BattleRewards::AddExp(gained);
    const int nextLv = RunRecord::BattleData().playerLevel;
    RunScreens::Get().HideBossBar();

    // The levels are already in the record, and this only plays them back. From level 3 to 5 with
    // the bar at 0.4 and two bars a second, the first fill takes 0.3 s and the second 0.5 s.
    for (int level = prevLv + 1; level <= nextLv; ++level) {
        co_await coFillExpBar(shown, 1, 1, (1 - shown) / barsPerSecond);
        shown = 0;
        RunScreens::Get().SetLevel(level);
        RunScreens::Get().SetExp(0);
        const Ref<PlayerBase> player = PlayerBase::Main();
        if (player) EffectManager::Play(player->templateLevelUpEffect, &player->Owner(), true);
        co_await Wait::Seconds(0.6f);
        // Survival has made its offer as the level was gained, and does not heal for it.
        if (RunRecord::IsSurvival()) continue;
        if (player) player->OnLevelUp();
        co_await Wait::Seconds(0.5f);
        // Ending here skips the remaining choices, but the experience has already been added.
        if (RunRecord::IsOver()) co_return;
        co_await coLevelUpChoice(true);
    }

    // Read again because the need now belongs to the new level. After a level gained, shown is 0
    // and the bar fills from empty; otherwise it goes on from the old fraction.
    const auto need = static_cast<float>(BattleRewards::NeedExp());
    // This last fill lasts as many seconds as the gain is bars: 50 of 200 takes a quarter of a
    // second.
    co_await coFillExpBar(shown * need, RunRecord::BattleData().currentExp, need, need > 0 ? gained / need : 0);
    co_await Wait::Seconds(0.2f);
}

// With no time to fill, the loop is skipped, nothing is divided and the bar jumps straight to its
// end value.
Task MapZone::coFillExpBar(float from, float to, float max, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        RunScreens::Get().SetExp(0, max, Math::Lerp(from, to, elapsed / seconds));
        co_await Wait::Frame();
    }
    RunScreens::Get().SetExp(0, max, to);
}

Task MapZone::coLevelUpChoice(bool offerReroll) {
    co_await coAwait(
        RunScreens::Get().OfferLevelUp(offerReroll ? RunScreens::Reroll::ForRubies : RunScreens::Reroll::None));
    co_await coAwait(RunScreens::Get().MileageOffer());
}

Task MapZone::coAwait(Ref<UIPopupBase> popup) {
    // The popup gets the rest of this frame to come up before it is asked whether it shows; asked
    // too early, it could look closed already.
    co_await Wait::EndOfFrame();
    while (popup && popup->IsShow()) co_await Wait::Frame();
}

Task MapZone::coUpdateDroneShop() {
    std::vector<int> products;
    // A rate of 0 turns the shop off without a roll.
    if (const int rate = m_stageRow->m_DroneShopRate; rate > 0 && !RunRecord::IsOver()) {
        const int roll = Random::Range(0, 1000);
        Log::Info(fmt::format("coUpdateDroneShop -> {} : {}", roll, rate));
        if (roll <= rate) products = DrawDroneProducts(m_stageRow->m_DroneShopGroup);
    }
    // Nothing on offer means no flight at all, only the short pause below.
    if (!products.empty()) {
        co_await coDroneArrives(false);
        if (!RunRecord::IsOver()) co_await coAwait(RunScreens::Get().OpenDroneShop(products));
        // Outside the check, so a drone that has arrived flies off even if the run ended
        // meanwhile.
        co_await coDroneLeaves();
    }
    co_await Wait::Seconds(0.2f);
}

// A floor cleared without a hit brings a second, golden box and adds the no-miss row to the
// supplies. The remaining monsters are killed before the popup opens.
Task MapZone::coClearReward(bool nomiss) {
    co_await Wait::Frame();
    co_await coDroneArrives(nomiss);
    KillAllMonster();
    if (BattleRewards::IsReward() && !RunRecord::IsOver()) {
        const Data_Stage_RewardRow* noMissRow =
            nomiss ? BattleRewards::GetgStageRewardRow(BattleRewards::NomissReward()) : nullptr;
        co_await coAwait(RunScreens::Get().OpenSupplies(nomiss, noMissRow, BattleRewards::GetgStageRewardRowList()));
    }
    co_await coDroneLeaves();
}

void MapZone::ActiveDron(Object& parent, Vec3 localPosition, Quat rot) {
    if (!m_dron) m_dron = Template<DronObject>(std::string(DronObject::kTemplate)).Instantiate(&Owner());
    // The parent is set on every use, because the same drone serves the zone's flights and the
    // healing point.
    m_dron->SetParent(&parent);
    // Show takes a world position, hence the conversion from the parent's space.
    m_dron->Show(parent.LocalToWorld(localPosition), rot);
    m_dron->ShowBox(true);
}

Task MapZone::coDroneArrives(bool withGold) {
    ActiveDron(Owner(), m_dronRewardStartPos, Quat::Euler(0, 180, 0));
    m_dron->AnimatorMove();
    // At 0.6 flights a second the way in takes about 1.7 s; the way out, at 2, takes half a
    // second.
    co_await coFlyDrone(m_dronRewardStartPos, m_dronRewardEndPos, kArrivingPace);
    m_dron->AnimatorIdle();
    m_dron->ShowBox(false);
    const Vec3 ground = m_dron->Position().WithY(0);
    // With gold, the white box lands 5 to one side and the gold one 5 to the other; alone, the
    // white box lands in the middle.
    const Vec3 aside = withGold ? kBoxApart : Vec3::Zero;
    EffectManager::Play(m_dron->templateRewardEff_White, ground - aside);
    if (withGold) EffectManager::Play(m_dron->templateRewardEff_Gold, ground + aside);
    co_await Wait::Seconds(1.2f);
}

// Relies on coDroneArrives having made the drone and put it under the zone, since the flight is in
// the zone's local space. The turn to identity faces it back the way it came.
Task MapZone::coDroneLeaves() {
    m_dron->SetRotation(Quat::Identity);
    m_dron->AnimatorMove();
    co_await coFlyDrone(m_dronRewardEndPos, m_dronRewardStartPos, kLeavingPace);
    m_dron->Hide();
}

Task MapZone::coFlyDrone(Vec3 from, Vec3 to, float pace) {
    for (float flown = 0; flown <= 1;) {
        flown += Time::Delta() * pace;
        m_dron->Owner().SetLocalPosition(Vec3::Lerp(from, to, flown));
        co_await Wait::Frame();
    }
}

void MapZone::ParkHealDrone() {
    if (!dronPoint) return;
    ActiveDron(*dronPoint, Vec3::Zero, Quat::Identity);
    m_dron->ReadyBattleHeal();
}

Task MapZone::coHealDrone() {
    // Empty when the floor has no drone point and no shop has made a drone; there is then nothing
    // to heal with.
    if (!m_dron) co_return;
    // The shop's flight may have left it at the far end of the zone.
    if (!m_dron->IsShow()) ParkHealDrone();
    co_await m_dron->coMove(true);
    m_dron->ExitBattleHeal();
    co_await m_dron->coMove(false);
}

// Stands in for coPayOut and OpenWay on a boss floor: no experience, no shop and no exit, as
// ClearBattle closes the battle.
Task MapZone::coClearChapter() {
    MissionCheck(false);
    const Ref<MonsterBase> boss = FirstBoss();
    // Drawn once and used twice, for the gold that falls and for the clear's record, so the two
    // agree. Without a boss nothing falls, but the coins are still recorded.
    const int coin = BattleRewards::DrawClearCoins();
    if (boss) IngameDropManager::DropGold(boss->Position(), kBossGoldPieces, boss->stageTableIdx, coin, true);
    while (boss && boss->IsColorDeath()) co_await Wait::Frame();
    co_await Wait::PhysicsStep();
    PullDrops();
    const Ref<IngameDropManager> drops = IngameDropManager::Instance();
    while (drops && !drops->IsGetCompleteAll()) co_await Wait::Frame();
    if (RunRecord::IsOver()) co_return;
    BattleRewards::ZoneClear(coin);
    BattleRewards::ClearBattle();
}

void MapZone::OpenWay() {
    if (RunRecord::IsOver()) return;
    // Recorded before the gate starts to open, so the player cannot leave a floor that does not
    // yet count as cleared.
    BattleRewards::ZoneClear();
    StartTask(coHidePotal());
}

Task MapZone::coHidePotal() {
    GameManager::PlayFX("Eff_stage_next_door");
    if (goPortal && templateGateOpenEffect) {
        co_await Wait::Seconds(0.2f);
        EffectManager::Play(templateGateOpenEffect, goPortal->Position());
        co_await coHideDissolve(goPortal, kGateSeconds);
    }
    // Runs with or without the effect. Without one the gate vanishes at once; with one this sets
    // the dissolve fully to 1. The exit comes on last, when nothing bars it any more.
    SetPortalDissolveOnOff(false);
    SetNextCollider(true);
}

} // namespace game
