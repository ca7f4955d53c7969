#pragma once

#include "units/projectiles/BaseBullet.h"

namespace game {

class MonsterBase;

/// A spit that turns into a monster where it ends: the row of its shooter's key with "_summon". Its `curve` is the
/// share of the way covered over its life.
class BulletBossWormAtk2 final : public BaseBullet {
    COMPONENT(BulletBossWormAtk2, BaseBullet);

public:
    /// After `SetData`: it lands `n` times 30 to 48 units ahead.
    void SetEndPosition(int n);
    void Destroy() override;

protected:
    void UpdateMove() override;

private:
    Template<MonsterBase> spawnMonster;
    Template<> templateHitEffect;
    Vec3 startPosition, endPosition;
};

} // namespace game
