/*
 * Sizes a piece of gold, marks where it will land, and counts its coins when it is picked up. The
 * coins go to the screen and, unless a boss dropped them, to the run's coin count.
 */
#include "battle/drops/DropGold.h"

#include "app/audio/Sound.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/RunScreens.h"
#include "battle/npcs/MapLuckyBagManager.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"

namespace game {

REGISTER(DropGold, goEffect);

namespace {

constexpr float kGoldScale = 0.5f;

} // namespace

void DropGold::OnCreate() {
    Owner().SetLocalScale(Vec3::One * (RunRecord::IsSurvival() ? kSurvivalScale : kGoldScale));
    EffectManager::Play(goEffect, endPos);
}

void DropGold::OnItemGet() {
    // The result must not show coins that the settlement never paid.
    if (RunRecord::IsOver()) return;
    GameManager::PlayFX("Eff_get_soul");
    RunScreens::Get().AddCoins(cnt);
    // The sum stops at the type's limit instead of overflowing.
    if (!isBoss) BattleRewards::SetCoinCount(Math::SaturatingAdd(BattleRewards::GetCoinCount(), cnt));
    const Ref<MapZone> zone = MapZoneManager::PlayZone();
    // There may be no zone in play, or one without a lucky bag manager; the coins are counted all
    // the same.
    if (isFromLuckyBag && zone && zone->LuckyBagManager()) zone->LuckyBagManager()->SaveTotalGold(false);
}

} // namespace game
