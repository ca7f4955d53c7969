/*
 * Provides the arc, the landing mark and the splitting for lobs. A subclass calls `Fly` each frame
 * until it returns true, and then `Burst`. Pieces are lobs too, set up through the same `SetData`,
 * and carry one split fewer, which ends the chain.
 */
#include "units/projectiles/monsters/BulletLob.h"

#include "engine/content/Register.h"
#include "engine/nav/Navigation.h"
#include "stage/effects/EffectManager.h"

namespace game {
namespace {

constexpr float kMarkScale = 3;

} // namespace

REGISTER(BulletLob, indicator, floorHitEffect, yCurve, yMax, minMoveDistance, splitObject, splitCount, splitDistanceMin,
         splitDistanceMax);

void BulletLob::OnSetData(const BulletParam& p) {
    splitRemain = splitCount;
    startPoint = Position();
    // `dir` holds a point here, not a direction.
    targetPoint = Navigation::NearestPoint(p.dir, 1).value_or(p.dir);
    // With a minimum of 10, a throw of 4 units at speed 5 takes 2 seconds.
    moveDistance = std::max(minMoveDistance, Vec3::Distance(startPoint, targetPoint));
    moveElapsed = 0;
    m_indicator.Show(indicator, targetPoint, kMarkScale);
}

bool BulletLob::Fly() {
    moveElapsed += Time::Delta() * BulletSpeed();
    // A throw without length counts as landed at once.
    const float share = moveDistance > 0 ? moveElapsed / moveDistance : 1;
    SetPosition(Vec3::Lerp(startPoint, targetPoint, curve.Evaluate(share)) + Vec3::Up * yCurve.Evaluate(share) * yMax);
    m_indicator.SetProgress(share);
    if (share >= 1) m_indicator.Hide();
    return share >= 1;
}

void BulletLob::Burst() {
    if (splitRemain > 0) Splits();
    Destroy();
}

void BulletLob::Splits() {
    constexpr int kPieces = 5;
    // The division drops the remainder: 52 damage gives five pieces of 10.
    Scatter(kPieces, 360.0f / kPieces, AttackDamage() / kPieces);
}

void BulletLob::Scatter(int pieces, float degreesBetween, int dmg) {
    const Vec3 axis = (targetPoint - startPoint).Normalized();
    for (int i = 0; i < pieces; ++i) {
        const auto distance = static_cast<float>(Random::Range(splitDistanceMin, splitDistanceMax));
        // The first piece keeps the heading of the throw, and each further one is turned by one
        // more step about the vertical.
        const Vec3 way = Quat::Euler(0, static_cast<float>(i) * degreesBetween, 0) * axis;
        const Ref<BulletLob> piece = Get<BulletLob>(splitObject, Position(), Rotation());
        if (!piece) return;
        piece->SetData({.owner = Shooter(), .dmg = dmg, .dir = (Position() + way * distance).WithY(targetPoint.y)});
        // Must follow `SetData`, which resets the count to the piece's own `splitCount`.
        piece->splitRemain = splitRemain - 1;
    }
}

void BulletLob::Destroy() {
    Super::Destroy();
    EffectManager::Play(floorHitEffect, Position());
    m_indicator.Hide();
}

} // namespace game
