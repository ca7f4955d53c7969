#pragma once

#include "units/projectiles/BaseBullet.h"

namespace game {

/// A plain shot that its shooter can first carry to a point.
class BulletFlower final : public BaseBullet {
    COMPONENT(BulletFlower, BaseBullet);

public:
    /// Takes it to `endPoint` in `time` seconds, from where it flies on. For the shooter to start.
    Task coGatherToCenterAndShot(float time, Vec3 endPoint);
};

} // namespace game
