/*
 * Gives four kinds of drop their behaviour: how large crystals and gold lie on the ground, what an
 * item shows, and what each kind does when picked up. The base class calls OnCreate and OnItemGet.
 * Crystals pay here only in survival, gold goes to the coin count, items are only for show, and
 * heal crystals heal the player.
 */
#include "battle/drops/Drops.h"

#include "app/audio/Sound.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/RunScreens.h"
#include "battle/effects/EffectManager.h"
#include "battle/npcs/MapLuckyBagManager.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "data/TableExtensions.h"
#include "engine/content/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(DropCrystal);
REGISTER(DropGold, goEffect);
REGISTER(DropItem, txtName, icon);
REGISTER(HealCrystal);

namespace {

/// Survival's camera shows more, so its drops are larger.
constexpr float kSurvivalScale = 1.5f;
constexpr float kSurvivalExp = 10;
constexpr float kSmallestCrystal = 0.5f, kLargestCrystal = 2;
constexpr float kGoldScale = 0.5f;

} // namespace

void DropCrystal::OnCreate() {
    // In survival the size is fixed; elsewhere each crystal draws one between half and double.
    const float scale = BattleManager::IsSurvival() ? kSurvivalScale : Random::Range(kSmallestCrystal, kLargestCrystal);
    Owner().SetLocalScale(Vec3::One * scale);
}

void DropCrystal::OnItemGet() {
    GameManager::PlayFX("Eff_get_soul");
    // A flat 10 for each crystal; its own fValue plays no part in this payment.
    if (BattleManager::IsSurvival()) BattleManager::AddExp(kSurvivalExp);
}

void DropGold::OnCreate() {
    Owner().SetLocalScale(Vec3::One * (BattleManager::IsSurvival() ? kSurvivalScale : kGoldScale));
    EffectManager::Play(goEffect, endPos);
}

void DropGold::OnItemGet() {
    // The result must not show coins that the settlement never paid.
    if (BattleManager::IsOver()) return;
    GameManager::PlayFX("Eff_get_soul");
    RunScreens::Get().AddCoins(cnt);
    // A boss's coins reach the screen above but not the count. For other gold, the saturating sum
    // holds at the limit rather than wrapping round.
    if (!isBoss) BattleManager::SetCoinCount(Math::SaturatingAdd(BattleManager::GetCoinCount(), cnt));
    const Ref<MapZone> zone = MapZoneManager::PlayZone();
    // Both the zone and its manager can be absent, so each is tested before the lucky bag's gold
    // is saved.
    if (isFromLuckyBag && zone && zone->LuckyBagManager()) zone->LuckyBagManager()->SaveTotalGold(false);
}

void DropItem::Set(const Data_ItemRow* row) {
    IngameDropObject::Set(row);
    SetName(TableExtensions::GetName(row));
    // The row is tested here because the icon's path is read from it.
    if (icon && row) icon->SetSprite(Asset<Sprite>(row->m_Icon));
}

void DropItem::SetName(std::string text) {
    if (txtName) txtName->SetText(std::move(text));
}

void DropItem::OnItemGet() {
    GameManager::PlayFX("Eff_get_item");
}

void HealCrystal::OnItemGet() {
    if (const Ref<PlayerBase> player = PlayerBase::Main()) {
        // An fValue of 25 heals 25; an fValue of 0 heals the player's heal_recovery. Without a
        // player only the effect below plays.
        player->Heal(fValue != 0 ? Math::ToInt(fValue) : player->DataChar().heal_recovery);
    }
    GameManager::PlayFX("Eff_heal");
}

} // namespace game
