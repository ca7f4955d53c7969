/*
 * Sizes an experience crystal when it is laid down, at random outside survival, and plays an
 * effect when it is picked up.
 */
#include "battle/drops/DropCrystal.h"

#include "app/audio/Sound.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(DropCrystal);

namespace {

constexpr float kSurvivalExp = 10;
constexpr float kSmallestCrystal = 0.5f, kLargestCrystal = 2;

} // namespace

void DropCrystal::OnCreate() {
    const float scale = RunRecord::IsSurvival() ? kSurvivalScale : Random::Range(kSmallestCrystal, kLargestCrystal);
    Owner().SetLocalScale(Vec3::One * scale);
}

void DropCrystal::OnItemGet() {
    GameManager::PlayFX("Eff_get_soul");
    // The payment is the same for each crystal, whatever its fValue. Outside survival nothing is
    // added here.
    if (RunRecord::IsSurvival()) BattleRewards::AddExp(kSurvivalExp);
}

} // namespace game
