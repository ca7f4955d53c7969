/*
 * Flies a shot by distance covered and shows its progress on a mark at the target. Reaching the
 * full distance calls `Destroy`, which also serves an earlier end. There the mark is hidden and,
 * if a puddle template was given, the explosion plays and the puddle is placed.
 */
#include "units/projectiles/monsters/BulletHumanoidRe.h"

#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "engine/physics/Physics.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/MonsterBase.h"

namespace game {

REGISTER(BulletHumanoidRe, indicator, indicatorRadius, templateExplosionEffect, templateSwamp, swampDotDamageScale);

void BulletHumanoidRe::OnSetData(const BulletParam& p) {
    startPoint = Position();
    moveDistance = Vec3::Distance(startPoint, targetPoint);
    currentMove = 0;
    // A wall in the way draws the target to itself, at the target's old height.
    if (const auto wall = Physics::Raycast(startPoint, p.dir, {moveDistance, Layers::Mask({"Map"})}))
        targetPoint = wall->point.WithY(targetPoint.y);
    m_indicator.Show(indicator, targetPoint, indicatorRadius);
}

void BulletHumanoidRe::UpdateMove() {
    currentMove += Time::Delta() * BulletSpeed();
    // Returning here also keeps a distance of 0 from reaching the division below.
    if (currentMove >= moveDistance) {
        Destroy();
        return;
    }
    SetPosition(startPoint + Direction() * currentMove);
    m_indicator.SetProgress(currentMove / moveDistance);
}

void BulletHumanoidRe::Destroy() {
    Super::Destroy();
    m_indicator.Hide();
    if (templateSwamp) LeaveSwamp();
}

void BulletHumanoidRe::LeaveSwamp() {
    EffectManager::Play(templateExplosionEffect, Position());
    const Ref<MonsterBase> mon = Shooter().As<MonsterBase>();
    if (!mon) return;
    // The last step is never applied to the position, so a full flight uses the target itself; an
    // early end uses the spot below or above the shot.
    const Vec3 spot = currentMove >= moveDistance ? targetPoint : Position().WithY(targetPoint.y);
    // At a scale of 0.1, a shot of 50 damage leaves a puddle of 5.
    Get(templateSwamp, spot)
        ->SetData({.owner = mon,
                   .dmg = Math::ToInt(swampDotDamageScale * static_cast<float>(AttackDamage())),
                   .dir = Forward(),
                   .speed = static_cast<float>(mon->DataRow()->m_BulletSpd)});
}

} // namespace game
