/*
 * Moves a shot along a line fixed in advance and hatches a monster where it is destroyed. The move
 * only interpolates between the two stored points by the share of life spent, so `SetEndPosition`
 * must run once the shot is placed and aimed.
 */
#include "units/projectiles/monsters/BulletBossWormAtk2.h"

#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "engine/nav/Navigation.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/MonsterBase.h"

namespace game {
namespace {

constexpr float kShortest = 30, kLongest = 48;
constexpr float kSecondsToHatch = 0.5f;

} // namespace

REGISTER(BulletBossWormAtk2, spawnMonster, templateHitEffect);

void BulletBossWormAtk2::SetEndPosition(int n) {
    startPosition = Position();
    const float distance = Random::Range(kShortest, kLongest) * static_cast<float>(n);
    const Vec3 end = (startPosition + Direction() * distance).WithY(0);
    // With `n` = 2 and a roll of 40, `end` lies 80 units ahead at height 0; it is kept if the
    // search finds nothing.
    endPosition = Navigation::NearestPoint(end, 1).value_or(end);
}

void BulletBossWormAtk2::UpdateMove() {
    SetPosition(Vec3::Lerp(startPosition, endPosition, curve.Evaluate(elapsed / LifeTime())));
}

void BulletBossWormAtk2::Destroy() {
    // The summoned row's key is built from the shooter's, so without a monster as shooter nothing
    // hatches.
    if (const Ref<MonsterBase> worm = Shooter().As<MonsterBase>(); worm && spawnMonster) {
        const Ref<MonsterBase> summoned = spawnMonster.Instantiate(Position(), Rotation());
        summoned->SetData(worm->DataRow()->m_UniqueIndex + "_summon", 0, 0);
        summoned->Ready(kSecondsToHatch);
        EffectManager::Play(templateHitEffect, Position());
    }
    Super::Destroy();
}

} // namespace game
