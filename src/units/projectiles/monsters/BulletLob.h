#pragma once

#include "units/projectiles/BaseBullet.h"
#include "units/projectiles/monsters/LandingMark.h"

namespace game {

/// The base of the shots that arc to the marked point in their `dir`, and split there into further lobs. Their `curve`
/// is the share of the way covered, not a speed.
class BulletLob : public BaseBullet {
    COMPONENT(BulletLob, BaseBullet);

public:
    void Destroy() override;

protected:
    void OnSetData(const BulletParam& p) override;
    void OnDestroyed() override { m_indicator.Destroy(); }

    /// One frame of the arc. Returns whether it has landed.
    bool Fly();
    /// Splits, if it has a split left, and ends.
    void Burst();
    /// Five pieces all round, which share its damage.
    virtual void Splits();
    void Scatter(int pieces, float degreesBetween, int dmg);

private:
    Template<> indicator, floorHitEffect;
    /// Over the flight, from 0 to 1: the share of `yMax` that it is above the straight line.
    Curve yCurve;
    float yMax = 0;
    /// A shorter throw takes as long as one of this length.
    float minMoveDistance = 0;
    Template<BulletLob> splitObject;
    int splitCount = 1;
    int splitDistanceMin = 0, splitDistanceMax = 0;

    LandingMark m_indicator;
    Vec3 startPoint, targetPoint;
    float moveDistance = 0, moveElapsed = 0;
    int splitRemain = 0;
};

} // namespace game
