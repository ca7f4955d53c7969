#pragma once

#include "units/projectiles/BaseBullet.h"

namespace game {

/// A plain shot that its shooter can turn in flight.
class BulletBat final : public BaseBullet {
    COMPONENT(BulletBat, BaseBullet);

public:
    /// After `delay` seconds it starts its flight anew, that way. For the shooter to start.
    Task SpreadBullet(float delay, Vec3 direction);
};

} // namespace game
