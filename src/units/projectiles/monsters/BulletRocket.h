#pragma once

#include "units/projectiles/BaseBullet.h"

namespace game {

/// The base of the shots that fly where they point, and steer toward the player.
class BulletRocket : public BaseBullet {
    COMPONENT(BulletRocket, BaseBullet);

protected:
    void UpdateMove() override;
    /// The other way round from a plain shot. Its hit box goes by the direction to tell a wall from a graze.
    void UpdateForward() override { SetDirection(Forward()); }

    /// `rate` is the share of the remaining turn that it makes in a second.
    void Steer(float rate);

    /// What is left of a rotation without its tilt. Not of unit length.
    static Quat Level(Quat rotation) { return {0, rotation.y, 0, rotation.w}; }
};

} // namespace game
